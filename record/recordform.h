#pragma once

#include <QPointer>
#include <QWidget>

class ClassForm;
class QLineEdit;

namespace kernel {
class DrawingSurface;
class Label;
} // namespace kernel

// 学習の記録: the games recorded on this computer account, or those of a name typed
// on a shared school PC, day by day, with the right answers of the latest games and
// the mistakes by kind drawn as bars; the record can be written out as CSV.
class RecordForm : public QWidget
{
    Q_OBJECT

public:
    RecordForm();

private slots:
    void Command1_Click(); // 表示する
    void Command2_Click(); // 記録を書き出す…
    void Command3_Click(); // クラスの記録を読む…
    void Command5_Click(); // 閉じる

private:
    void showProgress();

    QLineEdit *Text1;          // the name, empty for everyone
    kernel::Label *Label3;     // the games by day
    kernel::Label *Label5;     // the most right answers in a charted game
    kernel::DrawingSurface *surface_;
    QPointer<ClassForm> classForm_;
};
