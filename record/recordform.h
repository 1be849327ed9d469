#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class ClassForm;
class QLineEdit;

namespace kernel {
class DrawingSurface;
class Label;
} // namespace kernel

// 学習の記録: the games recorded on this computer account, or those of a name typed
// on a shared school PC, day by day, with the right answers of the latest games and
// the mistakes by kind drawn as bars; the record can be written out as CSV, and the
// problems got wrong printed again.
class RecordForm : public QWidget
{
    Q_OBJECT

public:
    // Shows the sheet dialog with the review sheet of a name's wrong problems (of
    // everyone where the name is empty), in place of one shown before, and returns
    // it; null where the record holds no wrong problem. The dialog is a window of its
    // own, which the record window may close before it.
    using ReviewSheet = std::function<QWidget *(const QString &name)>;

    explicit RecordForm(ReviewSheet showReviewSheet);

private slots:
    void Command1_Click(); // 表示する
    void Command2_Click(); // 記録を書き出す…
    void Command3_Click(); // クラスの記録を読む…
    void Command4_Click(); // まちがえた問題でプリントを作る
    void Command5_Click(); // 閉じる

private:
    void showProgress();

    QLineEdit *Text1;          // the name, empty for everyone
    kernel::Label *Label3;     // the games by day
    kernel::Label *Label5;     // the most right answers in a charted game
    kernel::DrawingSurface *surface_;
    QPointer<ClassForm> classForm_;
    ReviewSheet showReviewSheet_;
};
