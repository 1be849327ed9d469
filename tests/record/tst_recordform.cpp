/*
 * Tests RecordForm, the window that sums up the answer record: a line per day of games, counts of
 * mistakes by kind, bar charts drawn on a DrawingSurface, a review-sheet button, export through a
 * save dialog, and closing while one of its own dialogs is open. Each case gets a fresh
 * RecordWindowTest whose review and messages the window is built with. play writes games straight
 * into the shared Store before the window is built, and the captions are checked right after
 * construction. File and folder dialogs are replaced through record::setDialogs, so each choice is
 * scripted by the test.
 */
#include "record/dialogs.h"
#include "record/recordform.h"
#include "record/store.h"

#include "support/recorders.h"

#include "recordfile.h"

#include "kernel/widgets/controls.h"
#include "kernel/widgets/layout.h"
#include "kernel/widgets/surface.h"
#include "kernel/zoom/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The base time: play adds whole days to it, so day 0 is 8 April and day 1 is 9 April.
const QDateTime morning(QDate(2026, 4, 8), QTime(9, 0));

} // namespace

class TestRecordForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordWindowTest> fixture;

    // A game of the name on the day after morning, its answers given by kinds.
    static void play(const QString &name, int day, const QList<record::Mistake> &answers)
    {
        // Every answer of one game gets the same game id and the same time.
        const quint64 game = record::newGame();
        const QDateTime started = morning.addDays(day);
        int attempt = 0;
        for (const record::Mistake mistake : answers) {
            // A right answer resets the try to 1, and each wrong one adds one: {ReduceFurther,
            // ReduceFurther, None} gives tries 1, 2, 1.
            attempt = mistake == record::Mistake::None ? 1 : attempt + 1;
            record::Store::shared().add({.game = game, .quiz = record::reductionQuiz, .name = name,
                                         .gameStarted = started, .time = started, .problem = u"6/12"_s,
                                         .typed = u"x"_s, .right = mistake == record::Mistake::None,
                                         .mistake = mistake, .attempt = attempt});
        }
    }

    static QString caption(QWidget *window, const QString &name)
    {
        return kernel::control<kernel::Label>(window, name)->caption();
    }

    // Counts the Box primitives on the window's drawing surface, which the cases below treat as
    // bars.
    static std::size_t boxes(QWidget *window)
    {
        const auto &drawn = window->findChild<kernel::DrawingSurface *>()->primitives();
        return std::ranges::count_if(drawn, [](const tiles::Primitive &p) { return std::holds_alternative<tiles::Box>(p); });
    }

private slots:
    void init()
    {
        fixture = std::make_unique<RecordWindowTest>();
    }

    void cleanup()
    {
        fixture.reset();
    }

    void anEmptyRecordSaysSo()
    {
        RecordForm window(fixture->review);
        QCOMPARE(caption(&window, u"Label3"_s), u"まだ記録がありません。ケスタかヴォリンで問題をといてみましょう。"_s);
        QCOMPARE(boxes(&window), std::size_t(0));
    }

    void gamesByDayAndMistakesByKind()
    {
        using record::Mistake;
        // Day 0 has two games with 2 + 1 = 3 right out of 6 answers, and day 1 has one game with 2
        // right out of 3; the caption lists the later day first.
        play(u"さくら"_s, 0, {Mistake::UpsideDown, Mistake::None, Mistake::None});
        play(u"さくら"_s, 0, {Mistake::ReduceFurther, Mistake::ReduceFurther, Mistake::None});
        play(u"たろう"_s, 1, {Mistake::None, Mistake::SmallerDenominator, Mistake::None});
        RecordForm window(fixture->review);
        QCOMPARE(caption(&window, u"Label3"_s), u"4月9日　ゲーム 1　正解 2問／答え 3回\n"
                                                u"4月8日　ゲーム 2　正解 3問／答え 6回"_s);
        // Kinds come with the most frequent first (ReduceFurther twice), and labels past the last
        // kind are empty.
        QCOMPARE(caption(&window, u"Label7(0)"_s), u"約分のとちゅう　２回"_s);
        QCOMPARE(caption(&window, u"Label7(1)"_s), u"分子と分母の入れかわり　１回"_s);
        QCOMPARE(caption(&window, u"Label7(2)"_s), u"分母をもっと小さくできる　１回"_s);
        QCOMPARE(caption(&window, u"Label7(3)"_s), QString());
        // The tallest game bar stands for 2 right answers, from the first game of day 0 and the
        // game of day 1.
        QCOMPARE(caption(&window, u"Label5"_s), u"いちばん高い棒　正解 2問"_s);
        // A bar for each game and one for each kind.
        QCOMPARE(boxes(&window), std::size_t(3 + 3));

        // Filtering by たろう leaves one game and one kind of mistake, so one bar of each.
        kernel::control<QLineEdit>(&window, u"Text1"_s)->setText(u"たろう"_s);
        kernel::control<QPushButton>(&window, u"Command1"_s)->click();
        QCOMPARE(caption(&window, u"Label3"_s), u"4月9日　ゲーム 1　正解 2問／答え 3回"_s);
        QCOMPARE(caption(&window, u"Label7(0)"_s), u"分母をもっと小さくできる　１回"_s);
        QCOMPARE(caption(&window, u"Label7(1)"_s), QString());
        QCOMPARE(boxes(&window), std::size_t(1 + 1));
    }

    // The bars of right answers keep to the latest games and are as tall as their counts.
    void theLatestGamesAreCharted()
    {
        // Each game a wrong answer, then game % 4 right ones.
        for (int game = 1; game <= 40; ++game)
            play(QString(), game, QList<record::Mistake>{record::Mistake::SizeChanged} + QList<record::Mistake>(game % 4, record::Mistake::None));
        RecordForm window(fixture->review);
        // The bars of the games, above the chart of the kinds of mistake.
        const double kindsTop = kernel::control<kernel::Label>(&window, u"Label6"_s)->geometry().top()
                                * kernel::twipsPerPixel;
        QList<double> heights;
        for (const tiles::Primitive &drawn : window.findChild<kernel::DrawingSurface *>()->primitives()) {
            if (const auto *box = std::get_if<tiles::Box>(&drawn); box && std::max(box->y1, box->y2) < kindsTop)
                heights << std::abs(box->y2 - box->y1);
        }
        // The latest thirty, games 11 to 40; a game without a right answer has no bar.
        int expected = 0;
        // Of games 11 to 40, the multiples of 4 (12, 16, …, 40, eight of them) have no right
        // answer, so 22 bars are expected.
        for (int game = 11; game <= 40; ++game)
            expected += game % 4 != 0;
        QCOMPARE(heights.size(), expected);
        const double tallest = *std::ranges::max_element(heights);
        // Right counts are 1, 2 or 3 and the tallest is 3, so every bar is the tallest, two thirds
        // of it or one third of it.
        for (const double height : heights)
            QVERIFY(height == tallest || qFuzzyCompare(height * 3, tallest * 2) || qFuzzyCompare(height * 3, tallest));
    }

    // まちがえた問題でプリントを作る asks for the review sheet of the name typed, or of
    // everyone, and says when the record holds no wrong problem.
    void theReviewSheetIsAskedForTheNameTyped()
    {
        RecordForm window(fixture->review);
        window.show();
        auto *button = kernel::control<QPushButton>(&window, u"Command4"_s);
        QCOMPARE(button->text(), u"まちがえた問題でプリントを作る"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                 u"まちがえた問題でプリントを作る"_s);
        // Nothing has been played, so both clicks get the no-mistakes message: the first asks for
        // everyone with an empty name, and the second asks for the typed name without its spaces.
        button->click();
        kernel::control<QLineEdit>(&window, u"Text1"_s)->setText(u" さくら "_s);
        button->click();
        QCOMPARE(fixture->reviewsAsked, (QStringList{QString(), u"さくら"_s}));
        QCOMPARE(fixture->messages.texts, (QStringList{u"学習の記録に、まちがえた問題がありません"_s,
                                                       u"「さくら」の学習の記録に、まちがえた問題がありません"_s}));
    }

    // Tab goes from クラスの記録を読む… to the new button and on to 閉じる; the button
    // row keeps apart at every zoom.
    void theReviewButtonIsInTheRowAndTheTabOrder()
    {
        RecordForm window(fixture->review);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList row{u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s};
        kernel::control<QPushButton>(&window, row[0])->setFocus();
        for (const QString &name : row) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // At each zoom, every button must lie strictly right of the one before it, on the same top
        // line and inside the window.
        for (const int percent : {100, 200, 300}) {
            kernel::Zoom::instance().setPercent(percent);
            for (qsizetype i = 1; i < row.size(); ++i) {
                const QRect left = kernel::control<QPushButton>(&window, row[i - 1])->geometry();
                const QRect right = kernel::control<QPushButton>(&window, row[i])->geometry();
                QVERIFY2(left.right() < right.left() && left.top() == right.top(), qPrintable(row[i]));
                QVERIFY(window.rect().contains(right));
            }
        }
        // Zoom is a shared instance, so it is put back to 100 % for the cases that follow.
        kernel::Zoom::instance().setPercent(100);
    }

    void theRecordIsWrittenOutThroughTheDialog()
    {
        play(u"さくら"_s, 0, {record::Mistake::None});
        const QString file = fixture->folder.path() + u"/class/さくら.csv"_s;
        QDir().mkpath(fixture->folder.path() + u"/class"_s);
        // Only the save dialog is used here; it returns the prepared path without asking.
        record::setDialogs({.saveFileName = [&](QWidget *, const QString &) { return file; }, .folder = {}, .print = {}});
        RecordForm window(fixture->review);
        window.show();
        kernel::control<QPushButton>(&window, u"Command2"_s)->click();
        QCOMPARE(fixture->messages.texts, QStringList{u"「"_s + file + u"」に学習の記録を書き出しました"_s});
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().count('\n'), 2);
    }

    // 閉じる pressed while the window's own file or folder dialog is open (a screen
    // reader's press passes the dialog by): nothing is written or said afterwards,
    // and the window is deleted once, after its handler has returned.
    void closedUnderItsOwnDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("記録を書き出す") << u"Command2"_s;
        QTest::newRow("クラスの記録を読む") << u"Command3"_s;
    }

    void closedUnderItsOwnDialog()
    {
        QFETCH(QString, button);
        play(u"さくら"_s, 0, {record::Mistake::None});
        const QString written = fixture->folder.path() + u"/written.csv"_s;
        // A QPointer lets the test see when WA_DeleteOnClose has removed the window.
        const QPointer<RecordForm> window = new RecordForm(fixture->review);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        bool stillThereInItsHandler = false;
        // Opens a modal dialog whose event loop clicks 閉じる and then flushes deferred deletes, so
        // the flag shows whether the window was deleted while its handler was still running.
        const auto closeUnder = [&](QWidget *parent) {
            QDialog dialog(parent);
            QTimer::singleShot(0, &dialog, [&] {
                kernel::control<QPushButton>(window, u"Command5"_s)->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                stillThereInItsHandler = !window.isNull();
            });
            dialog.exec();
        };
        // The two dialogs are replaced so that each one closes the window from inside its own
        // event loop.
        record::setDialogs({.saveFileName = [&](QWidget *parent, const QString &) { closeUnder(parent); return written; },
                            .folder = [&](QWidget *parent) { closeUnder(parent); return fixture->folder.path(); },
                            .print = {}});
        kernel::control<QPushButton>(window, button)->click();
        // The window must still exist inside its handler, and must be gone once the handler
        // returns.
        QVERIFY(stillThereInItsHandler);
        QTRY_VERIFY(window.isNull());
        // Although the save dialog returned a path, nothing is written to it and no message
        // follows.
        QVERIFY(!QFile::exists(written));
        QCOMPARE(fixture->messages.texts, QStringList());
    }
};

QTEST_MAIN(TestRecordForm)
#include "tst_recordform.moc"
