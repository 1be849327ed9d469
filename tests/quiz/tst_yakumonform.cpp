/*
 * Exercises the fraction-reducing quiz window through Qt Test, clicking its buttons and filling
 * its two answer boxes as a pupil would. Each test then checks captions, focus, drawn diagrams,
 * the timer and the messages raised. Every test starts from init, which seeds the window's draws
 * with a fixed table so the first problem is always 6/12 and the next 3/9, and ends in cleanup.
 * The QuizWindow fixture supplies box, button, caption, drawn, tick, messages, variables and
 * barks. messages->texts records each message in order, and messages->whileOpen lets a test
 * inspect the window while a message is still up.
 */
#include "quiz/yakumonform.h"

#include "quiz/bark.h"

#include "support/recorders.h"

#include "quizwindow.h"

#include "kernel/widgets/layout.h"
#include "kernel/messages.h"
#include "kernel/widgets/surface.h"
#include "kernel/zoom/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <numeric>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {


// Forwards to UniformSequence::drawFor so the draw table below can be written as short calls; the
// three arguments pass through unchanged.
double drawFor(qint64 value, qint64 count, qint64 base)
{
    return UniformSequence::drawFor(value, count, base);
}

// 6/12 (2/4 scaled by 3), then 3/9 (1/3 scaled by 3), then the same again.
const std::vector<double> sixTwelfthsThenThreeNinths{drawFor(4, 8, 2), drawFor(2, 3, 1), drawFor(3, 8, 2),
                                                      drawFor(3, 8, 2), drawFor(1, 2, 1), drawFor(3, 8, 2)};

// The tile diagram of bunsi / bunbo in the quiz's 2500-twip square at kitenx.
tiles::Primitives tile(qint64 bunsi, qint64 bunbo, qint64 kitenx)
{
    // Tests compare drawn() against these primitives, so ookisa and kiteny must match what the
    // form draws or every diagram comparison fails. The square's bottom edge falls at 5000 + 2500
    // = 7500 twips, the value the overflow rows are built on.
    return tiles::tail({.bunbo = bunbo, .bunsi = bunsi, .ookisa = 2500, .kitenx = kitenx, .kiteny = 5000});
}

tiles::Primitives problemTile(qint64 numerator, qint64 denominator)
{
    // The problem's diagram sits at x = 300 twips, left of the answer's at 4000. Expected values
    // are built as problemTile(...) + answerTile(...) in that order, matching the order drawn()
    // reports them.
    return tile(numerator, denominator, 300);
}

tiles::Primitives answerTile(qint64 numerator, qint64 denominator)
{
    // At x = 4000 twips the answer's square spans 4000 to 6500, so x = 5250 in the overflow test
    // is its middle column.
    return tile(numerator, denominator, 4000);
}

QString countdown(qint64 remaining)
{
    // Builds the Label4 caption for a number of seconds left; countdown(179) gives "あと 179秒です",
    // and the space between the two parts is part of the expected text.
    return u"あと"_s + u" "_s + QString::number(remaining) + u"秒です"_s;
}

} // namespace

// Inherits the QuizWindow fixture privately, so its helpers and state are used as plain members.
// Each private slot is one Qt Test case or the _data table feeding the case of the same name.
class TestYakumonForm : public QObject, QuizWindow<YakumonForm>
{
    Q_OBJECT

    void answer(const QString &numerator, const QString &denominator)
    {
        // box(1) takes the numerator and box(0) the denominator, matching the accessible names
        // checked when the window opens; clicking Command5 submits them.
        box(1)->setText(numerator);
        box(0)->setText(denominator);
        button(u"Command5"_s)->click();
    }

    void answerRight(int times = 1)
    {
        // Each pass reads the problem currently shown and answers it in lowest terms. A right
        // answer poses the next problem, so a second pass answers that one: from 6/12 it sends 1/2
        // (gcd 6), then for 3/9 it sends 1/3 (gcd 3).
        for (int i = 0; i < times; ++i) {
            const qint64 numerator = caption(u"Label1(1)"_s).toLongLong();
            const qint64 denominator = caption(u"Label1(0)"_s).toLongLong();
            const qint64 common = std::gcd(numerator, denominator);
            answer(QString::number(numerator / common), QString::number(denominator / common));
        }
    }

private slots:
    // Every test gets the same six draws, so problem numbers can be written as constants in the
    // checks below.
    void init() { setUp(sixTwelfthsThenThreeNinths); }
    void cleanup() { tearDown(); }

    void controlsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size"); // invalid for a label that sizes itself
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");

        // A default QSize is invalid; it marks labels whose size follows their text, and
        // controlsAsLaidOut skips the size check for them.
        const QSize own;
        QTest::newRow("Label6") << u"Label6"_s << QPoint(24, 8) << QSize(473, 33)
                                << u"「はじめる」または、「３分ゲームにちょう戦」をクリックしてください"_s << 12.0;
        QTest::newRow("Label1(1)") << u"Label1(1)"_s << QPoint(40, 56) << QSize(65, 65) << QString() << 48.0;
        QTest::newRow("Label1(0)") << u"Label1(0)"_s << QPoint(40, 160) << QSize(65, 65) << QString() << 48.0;
        QTest::newRow("Label2(0)") << u"Label2(0)"_s << QPoint(192, 112) << own << u"="_s << 48.0;
        QTest::newRow("Text1(1)") << u"Text1(1)"_s << QPoint(296, 56) << QSize(73, 73) << QString() << 48.0;
        QTest::newRow("Text1(0)") << u"Text1(0)"_s << QPoint(296, 160) << QSize(73, 73) << QString() << 48.0;
        QTest::newRow("Command1(0)") << u"Command1(0)"_s << QPoint(520, 32) << QSize(177, 41) << u"はじめる"_s << 12.0;
        QTest::newRow("Command2") << u"Command2"_s << QPoint(520, 88) << QSize(177, 41) << u"おわる"_s << 12.0;
        QTest::newRow("Command3") << u"Command3"_s << QPoint(520, 144) << QSize(177, 41)
                                  << u"３分ゲームにちょう戦"_s << 12.0;
        QTest::newRow("Command4") << u"Command4"_s << QPoint(520, 200) << QSize(177, 41) << u"やり直し"_s << 12.0;
        QTest::newRow("Command5") << u"Command5"_s << QPoint(520, 256) << QSize(177, 41) << u"答えを確かめる"_s
                                  << 12.0;
        QTest::newRow("Label3") << u"Label3"_s << QPoint(600, 384) << own << QString() << 72.0;
        QTest::newRow("Label2(1)") << u"Label2(1)"_s << QPoint(190, 392) << QSize(74, 64) << QString() << 48.0;
        QTest::newRow("Label5") << u"Label5"_s << QPoint(416, 568) << QSize(273, 41) << QString() << 15.75;
        QTest::newRow("Label7") << u"Label7"_s << QPoint(24, 508) << QSize(384, 124) << QString() << 14.25;
    }

    void controlsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(double, points);
        // Reading "text" as a property lets one row format cover labels, line edits and buttons
        // alike; an empty expected text means the control starts blank.
        auto *widget = kernel::control<QWidget>(window, name);
        QCOMPARE(widget->pos(), place);
        if (size.isValid())
            QCOMPARE(widget->size(), size);
        QCOMPARE(widget->property("text").toString(), text);
        QCOMPARE(widget->font().pointSizeF(), points);
    }

    void opensWithNoProblemAndTheTimerStopped()
    {
        QCOMPARE(window->windowTitle(), u"ケスタ"_s);
        QCOMPARE(window->size(), QSize(712, 640));
        QVERIFY(!timer1()->isActive());
        QCOMPARE(timer1()->interval(), 1000);
        // The picture widget is 177 pixels wide but the picture in it is 172, so its geometry and
        // pictureSize are checked separately.
        QVERIFY(picture()->isHidden());
        QCOMPARE(picture()->geometry(), QRect(520, 344, 177, 193));
        QCOMPARE(picture()->pictureSize(), QSize(172, 193));
        // No diagram is drawn until a problem is posed.
        QVERIFY(drawn().empty());
        QCOMPARE(kernel::control<QWidget>(window, u"Line1(0)"_s)->geometry(), QRect(24, 143, 96, 3));
        QCOMPARE(kernel::control<QWidget>(window, u"Line1(1)"_s)->geometry(), QRect(280, 143, 104, 3));
        QCOMPARE(textColour(label(u"Label4"_s)), blue);
        QCOMPARE(textColour(label(u"Label3"_s)), red);
        QCOMPARE(textColour(label(u"Label5"_s)), blue);
        QCOMPARE(label(u"Label4"_s)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(label(u"Label1(0)"_s)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(box(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(box(0)->accessibleName(), u"答えの分母"_s);
        QCOMPARE(box(1)->accessibleName(), u"答えの分子"_s);
    }

    void focusStartsOnTheDenominatorAndWalksTheLayoutOrder()
    {
        QCOMPARE(window->focusWidget(), box(0));
        QStringList walk;
        QWidget *widget = box(0);
        // Seven stops cover the two answer boxes and the five buttons. The walk's first entry
        // shows box(0) is Text1(0). The inner loop skips any widget in the chain without Tab focus
        // or not visible, so walk lists exactly the widgets Tab visits.
        for (int i = 0; i < 7; ++i) {
            walk << widget->objectName();
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window));
        }
        QCOMPARE(walk, (QStringList{u"Text1(0)"_s, u"Text1(1)"_s, u"Command1(0)"_s, u"Command2"_s, u"Command3"_s,
                                    u"Command4"_s, u"Command5"_s}));
    }

    void startPosesAProblemWithItsDiagram()
    {
        // With the seeded draws the first problem is 6 over 12; Label1(1) shows the numerator and
        // Label1(0) the denominator. Starting this way leaves the timer stopped and raises no
        // message.
        button(u"Command1(0)"_s)->click();
        QCOMPARE(caption(u"Label1(0)"_s), u"12"_s);
        QCOMPARE(caption(u"Label1(1)"_s), u"6"_s);
        QCOMPARE(drawn(), problemTile(6, 12));
        QVERIFY(!timer1()->isActive());
        QVERIFY(messages->texts.isEmpty());
    }

    void rightAnswerShowsThePuppyBarksAndPosesTheNext()
    {
        button(u"Command1(0)"_s)->click();
        // The lambda runs while the nextProblem message is up. It sees the state between the right
        // answer and the next problem: puppy shown, one bark, the count, the answer's diagram
        // beside the problem's, and the boxes still holding 1 and 2.
        messages->whileOpen = [this](const QString &) {
            QVERIFY(picture()->isVisible());
            QCOMPARE(barks, QList<bool>{true});
            QCOMPARE(caption(u"Label5"_s), u" 1問の正解です"_s);
            QCOMPARE(caption(u"Label2(1)"_s), u"="_s);
            QCOMPARE(drawn(), problemTile(6, 12) + answerTile(1, 2));
            QCOMPARE(box(1)->text(), u"1"_s);
            QCOMPARE(box(0)->text(), u"2"_s);
        };
        answer(u"1"_s, u"2"_s);
        // Once the message closes, the boxes, the "=" and the mark are cleared and 3/9 is posed.
        // The count text keeps its value and variables.n holds 1.
        QCOMPARE(messages->texts, QStringList{messages::nextProblem});
        QVERIFY(picture()->isHidden());
        QCOMPARE(box(0)->text(), QString());
        QCOMPARE(box(1)->text(), QString());
        QCOMPARE(caption(u"Label2(1)"_s), QString());
        QCOMPARE(caption(u"Label3"_s), QString());
        QCOMPARE(caption(u"Label1(0)"_s), u"9"_s);
        QCOMPARE(caption(u"Label1(1)"_s), u"3"_s);
        QCOMPARE(drawn(), problemTile(3, 9));
        QCOMPARE(caption(u"Label5"_s), u" 1問の正解です"_s);
        QCOMPARE(variables.n, 1);
    }

    void wrongAnswerMarksItAndKeepsTheProblem()
    {
        button(u"Command1(0)"_s)->click();
        // While answerAgain is up, the boxes are already empty and the × and both diagrams show,
        // with no puppy.
        messages->whileOpen = [this](const QString &) {
            QCOMPARE(caption(u"Label3"_s), u"×"_s);
            QCOMPARE(box(0)->text(), QString());
            QCOMPARE(box(1)->text(), QString());
            QCOMPARE(drawn(), problemTile(6, 12) + answerTile(2, 4));
            QVERIFY(picture()->isHidden());
        };
        // 2/4 equals 6/12 in size but is not in lowest terms, so it is marked wrong and the
        // problem stays.
        answer(u"2"_s, u"4"_s);
        QCOMPARE(messages->texts, QStringList{messages::answerAgain});
        QVERIFY(barks.isEmpty());
        QCOMPARE(caption(u"Label1(0)"_s), u"12"_s);
        QCOMPARE(caption(u"Label1(1)"_s), u"6"_s);
        QCOMPARE(caption(u"Label3"_s), u"×"_s);
        QCOMPARE(caption(u"Label2(1)"_s), u"="_s);
        QCOMPARE(caption(u"Label5"_s), QString());
        QCOMPARE(variables.n, 0);

        // A second try, improper this time, takes the place of the first: the
        // strips of the first never show through it.
        messages->whileOpen = {};
        answer(u"5"_s, u"3"_s);
        // Only the second answer's tile follows the problem's, so a new try replaces the earlier
        // answer tile rather than adding to it.
        QCOMPARE(drawn(), problemTile(6, 12) + answerTile(5, 3));
        QCOMPARE(messages->texts, (QStringList{messages::answerAgain, messages::answerAgain}));
    }

    // An improper answer's blue box runs up out of its square as far as the answer
    // boxes, and a negative one down towards the hint, which it never reaches: the
    // hint stays readable at every zoom.
    void anOverflowingAnswerLeavesTheHintClear_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("top"); // twips: where the box shows from
        // Each answer is tried at three zooms. The 4/3 row's top is 7500 - 2500 * 4 / 3 = 7500 -
        // 3333 = 4167 twips in integer arithmetic, still below the 3495 limit. 5/3 would reach
        // 7500 - 4166 = 3334, so it and the larger answers are cut at 3495.
        for (int zoom : {100, 175, 200})
            for (const auto &[numerator, denominator, top] :
                 {std::tuple{u"4"_s, u"3"_s, 7500 - 2500 * 4 / 3}, {u"5"_s, u"3"_s, 3495}, {u"9"_s, u"2"_s, 3495},
                  {u"32767"_s, u"1"_s, 3495}})
                QTest::addRow("%s/%s at %d %%", qPrintable(numerator), qPrintable(denominator), zoom)
                    << numerator << denominator << zoom << top;
        // A negative answer's box runs downward instead; a top of 0 tells the test to look below
        // the square.
        QTest::newRow("-5/2 at 100 %") << u"-5"_s << u"2"_s << 100 << 0;
        QTest::newRow("-5/2 at 200 %") << u"-5"_s << u"2"_s << 200 << 0;
    }

    void anOverflowingAnswerLeavesTheHintClear()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(int, zoom);
        QFETCH(int, top);
        kernel::Zoom::instance().setAvailableArea(QSize(4000, 3000));
        kernel::Zoom::instance().setPercent(zoom);
        button(u"Command1(0)"_s)->click();
        answer(numerator, denominator);
        QVERIFY(!caption(u"Label7"_s).isEmpty());
        // The hint must have text, and drawnPixelsUnder must find no diagram pixel inside Label7's
        // area at any zoom.
        QCOMPARE(drawnPixelsUnder(u"Label7"_s), 0);
        if (top == 0) {
            // Below the square, down to the hint (from 7620 twips), the box shows.
            QCOMPARE(drawnAt(5250, 7580), blue.rgb());
            return;
        }
        // Between the answer boxes (down to 3495 twips) and the square (from 5000)
        // the box shows, from its own top on.
        QCOMPARE(drawnAt(5250, 4960), blue.rgb());
        QCOMPARE(drawnAt(5250, top + 40), blue.rgb());
        QVERIFY(drawnAt(5250, top - 40) != blue.rgb());
        QVERIFY(!kernel::control<QLineEdit>(window, u"Text1(0)"_s)->isHidden());
    }

    void thePuppyCoversTheMarkOfAnEarlierWrongAnswer()
    {
        button(u"Command1(0)"_s)->click();
        // 6/12 is marked wrong and leaves the ×; the following 1/2 is right and brings the puppy.
        answer(u"6"_s, u"12"_s);
        messages->whileOpen = [this](const QString &) {
            QCOMPARE(caption(u"Label3"_s), u"×"_s);
            QVERIFY(picture()->isVisible());
            // The picture must cover the mark's whole rectangle and come after it among the
            // window's children. Qt stacks later siblings above earlier ones, so the × cannot show
            // through the puppy.
            QVERIFY(picture()->geometry().contains(label(u"Label3"_s)->geometry()));
            QVERIFY(window->children().indexOf(picture()) > window->children().indexOf(label(u"Label3"_s)));
        };
        answer(u"1"_s, u"2"_s);
        QCOMPARE(caption(u"Label3"_s), QString());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("refused"); // the box given back to the pupil, -1 for none

        // Empty boxes give no refused box here; focus after an empty box is covered by
        // focusWaitsWhereTheNextDigitBelongs.
        QTest::newRow("both empty") << QString() << QString() << messages::enterAnswer << -1;
        QTest::newRow("denominator empty") << QString() << u"1"_s << messages::enterAnswer << -1;
        QTest::newRow("numerator empty") << u"2"_s << QString() << messages::enterAnswer << -1;
        // A lone space is not taken as empty; it is refused as not a number, and the denominator
        // box gets focus back.
        QTest::newRow("a blank is not empty") << u" "_s << u"1"_s << messages::notANumber << 0;
        // × is what both boxes show after a game runs out (see threeMinuteGame), so checking them
        // must be refused.
        QTest::newRow("crosses of a finished game") << u"×"_s << u"×"_s << messages::notANumber << 0;
        QTest::newRow("letter") << u"2"_s << u"a"_s << messages::notANumber << 1;
        // 32767 is accepted elsewhere in these tests, so 32768 is the first value refused as out
        // of range.
        QTest::newRow("out of range") << u"32768"_s << u"1"_s << messages::notANumber << 0;
        QTest::newRow("denominator 0") << u"0"_s << u"1"_s << messages::denominatorBelowOne << 0;
        QTest::newRow("negative denominator") << u"-2"_s << u"1"_s << messages::denominatorBelowOne << 0;
    }

    void refusals()
    {
        QFETCH(QString, denominator);
        QFETCH(QString, numerator);
        QFETCH(QString, message);
        QFETCH(int, refused);

        // The setup leaves a busy screen: a running game, one right answer and one bark, a wrong
        // answer's mark, hint and diagram on the second problem, and one tick of countdown. The
        // comparisons below then show that a refused answer touches none of it.
        button(u"Command3"_s)->click();
        answer(u"2"_s, u"4"_s); // wrong: the mark and the answer's diagram are on screen
        answerRight();
        answer(u"3"_s, u"4"_s);
        tick();
        // Only the refusal's own message is compared, so the earlier messages are dropped first.
        messages->texts.clear();
        const QStringList labels{u"Label1(0)"_s, u"Label1(1)"_s, u"Label2(1)"_s, u"Label3"_s, u"Label4"_s,
                                 u"Label5"_s};
        QStringList before;
        for (const QString &name : labels)
            before << caption(name);
        const tiles::Primitives drawnBefore = drawn();
        const auto variablesBefore = variables;

        box(0)->setText(denominator);
        box(1)->setText(numerator);
        button(u"Command5"_s)->click();

        QCOMPARE(messages->texts, QStringList{message});
        QCOMPARE(box(0)->text(), denominator);
        QCOMPARE(box(1)->text(), numerator);
        QStringList after;
        for (const QString &name : labels)
            after << caption(name);
        QCOMPARE(after, before);
        QCOMPARE(drawn(), drawnBefore);
        QCOMPARE(variables.n, variablesBefore.n);
        QCOMPARE(variables.bunbo, variablesBefore.bunbo);
        // The single bark is the one from answerRight in the setup; a refusal adds none.
        QCOMPARE(barks.size(), 1);
        QVERIFY(picture()->isHidden());
        // The refused box gets focus with its whole text selected, so the pupil's next keys
        // replace it.
        if (refused >= 0) {
            QCOMPARE(window->focusWidget(), box(refused));
            QCOMPARE(box(refused)->selectedText(), box(refused)->text());
        }
    }

    void checkingBeforeAnyProblemAsksForAStart_data()
    {
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("numerator");

        QTest::newRow("empty boxes") << QString() << QString();
        QTest::newRow("an answer") << u"2"_s << u"1"_s;
        QTest::newRow("not numbers") << u"×"_s << u"a"_s;
    }

    void checkingBeforeAnyProblemAsksForAStart()
    {
        QFETCH(QString, denominator);
        QFETCH(QString, numerator);
        // With no problem posed, any contents, even non-numbers, bring only pressStart and leave
        // the boxes and screen as they were.
        answer(numerator, denominator);
        QCOMPARE(messages->texts, QStringList{messages::pressStart});
        QCOMPARE(box(0)->text(), denominator);
        QCOMPARE(box(1)->text(), numerator);
        QVERIFY(drawn().empty());
        QCOMPARE(caption(u"Label2(1)"_s), QString());
        QCOMPARE(caption(u"Label3"_s), QString());
        QVERIFY(barks.isEmpty());
    }

    void threeMinuteGame()
    {
        // Command3 starts the one-second timer; Label4 stays empty until the first tick.
        button(u"Command3"_s)->click();
        QVERIFY(timer1()->isActive());
        QCOMPARE(timer1()->interval(), 1000);
        QCOMPARE(caption(u"Label4"_s), QString());
        auto *label4 = label(u"Label4"_s);
        // Only the game-over message is inspected. By then the timer has stopped, both boxes show
        // × and Label4 reads zero seconds.
        messages->whileOpen = [&](const QString &text) {
            if (text != messages::reductionGameOver)
                return;
            QVERIFY(!timer1()->isActive());
            QCOMPARE(box(0)->text(), u"×"_s);
            QCOMPARE(box(1)->text(), u"×"_s);
            QCOMPARE(label4->caption(), countdown(0));
        };
        // 180 one-second ticks make the three minutes; after tick n, 180 - n seconds remain.
        for (int second = 1; second <= 180; ++second) {
            const int remaining = 180 - second;
            tick();
            QCOMPARE(label4->caption(), countdown(remaining));
            // The text grows to the left from a fixed right edge, inside the window.
            QCOMPARE(label4->geometry().right() + 1, kernel::pixels(10455));
            // The end of the game says so, then sums the game up.
            QCOMPARE(messages->texts.size(), remaining == 0 ? 2 : 0);
            // At the twentieth second two right answers are given. Their two nextProblem messages
            // are cleared so the count of messages stays 0 on every tick until the end.
            if (second == 20) {
                answerRight(2);
                messages->texts.clear();
            }
        }
        // The end raises exactly two messages: the game-over message, then the summary
        // faultlessSummary builds from full-width 2s, matching the two right answers.
        QCOMPARE(messages->texts, (QStringList{messages::reductionGameOver, faultlessSummary(u"２"_s, u"２"_s)}));
        QVERIFY(!timer1()->isActive());
        QCOMPARE(variables.tt2, 0);
        QCOMPARE(caption(u"Label5"_s), u" 2問の正解です"_s);
        QCOMPARE(variables.n, 2);
        // The problem stays, and answering it still counts.
        QCOMPARE(caption(u"Label1(0)"_s), u"12"_s);
        messages->whileOpen = {};
        // The seeded draws repeat, so the third problem is 6/12 again, and answering it after the
        // game still raises the count to 3.
        answerRight();
        QCOMPARE(caption(u"Label5"_s), u" 3問の正解です"_s);
    }

    void theCountdownRunsOnWhileAMessageIsOpen()
    {
        button(u"Command3"_s)->click();
        // Each message raised during the game advances the clock one second, showing that the
        // timer still fires under an open message; one right answer's message leaves 179 seconds.
        messages->whileOpen = [this](const QString &) { tick(); };
        answerRight();
        QCOMPARE(caption(u"Label4"_s), countdown(179));

        messages->whileOpen = {};
        // 178 more ticks leave one second on the clock.
        tick(178);
        // The game ends while the puppy's message is open: its own message comes on
        // top, the timer stops, and the right answer then poses the next problem.
        messages->texts.clear();
        // The last second passes while nextProblem is open, so game over and the summary are
        // recorded after it. The right answer still poses the next problem, which leaves the boxes
        // empty; the count of 2 includes the first answer.
        messages->whileOpen = [this](const QString &text) {
            if (text == messages::nextProblem)
                tick();
        };
        answerRight();
        QCOMPARE(messages->texts, (QStringList{messages::nextProblem, messages::reductionGameOver,
                                               faultlessSummary(u"２"_s, u"２"_s)}));
        QVERIFY(!timer1()->isActive());
        QCOMPARE(caption(u"Label4"_s), countdown(0));
        QCOMPARE(box(0)->text(), QString());
        QCOMPARE(caption(u"Label5"_s), u" 2問の正解です"_s);
    }

    void startResetsTheCountAndStopsTheGame()
    {
        button(u"Command1(0)"_s)->click();
        answerRight(2);
        QCOMPARE(caption(u"Label5"_s), u" 2問の正解です"_s);
        // Starting the game clears the count of 2 left from the two answers given outside it.
        button(u"Command3"_s)->click();
        QCOMPARE(caption(u"Label5"_s), QString());
        QCOMPARE(variables.n, 0);
        tick(130);
        // After 130 ticks Label4 is yellow; Command1(0) then stops the timer and empties Label4
        // but leaves the colour, and the count restarts from zero.
        QCOMPARE(textColour(label(u"Label4"_s)), yellow);

        button(u"Command1(0)"_s)->click();
        QVERIFY(!timer1()->isActive());
        QCOMPARE(caption(u"Label4"_s), QString());
        QCOMPARE(caption(u"Label5"_s), QString());
        QCOMPARE(textColour(label(u"Label4"_s)), yellow);
        answerRight();
        QCOMPARE(caption(u"Label5"_s), u" 1問の正解です"_s);
    }

    // Wherever a new problem comes from, or the boxes are emptied, the focus waits
    // in the first answer box, the denominator; an empty box takes it after its
    // message.
    void focusWaitsWhereTheNextDigitBelongs_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("numerator"); // typed before the press
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<int>("focused");
        QTest::newRow("はじめる") << u"Command1(0)"_s << QString() << QString() << 0;
        QTest::newRow("３分ゲームにちょう戦") << u"Command3"_s << QString() << QString() << 0;
        QTest::newRow("やり直し") << u"Command4"_s << u"1"_s << u"2"_s << 0;
        QTest::newRow("right answer") << u"Command5"_s << u"1"_s << u"2"_s << 0;
        QTest::newRow("wrong answer") << u"Command5"_s << u"2"_s << u"4"_s << 0;
        QTest::newRow("empty denominator") << u"Command5"_s << u"1"_s << QString() << 0;
        // An empty numerator is the only case that sends focus to box(1); every other press leaves
        // it on the denominator.
        QTest::newRow("empty numerator") << u"Command5"_s << QString() << u"2"_s << 1;
    }

    void focusWaitsWhereTheNextDigitBelongs()
    {
        QFETCH(QString, pressed);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(int, focused);
        button(u"Command1(0)"_s)->click();
        box(1)->setText(numerator);
        box(0)->setText(denominator);
        // Focus goes to the button first, as a real click would put it, so the check shows the
        // window moves focus on to the box.
        button(pressed)->setFocus();
        button(pressed)->click();
        QCOMPARE(window->focusWidget(), box(focused));
    }

    // Typed from the keyboard alone: digits, Return to the numerator, Return to check.
    void returnTakesThePupilThroughTheAnswer()
    {
        // Key events need an active window, so the test waits for activation before typing.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Space presses the focused button; the new problem leaves focus in box(0), so "2" lands
        // in the denominator.
        QTest::keyClick(button(u"Command1(0)"_s), Qt::Key_Space);
        QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
        // Return in the denominator moves focus to the numerator, and Return there checks 1/2,
        // which is right and poses 3/9.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(1));
        QTest::keyClicks(QApplication::focusWidget(), u"1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(messages->texts, QStringList{messages::nextProblem});
        QCOMPARE(caption(u"Label1(0)"_s), u"9"_s);
        QCOMPARE(QApplication::focusWidget(), box(0));
    }

    void startAgainEmptiesOnlyTheBoxes()
    {
        button(u"Command1(0)"_s)->click();
        answer(u"2"_s, u"4"_s);
        box(0)->setText(u"7"_s);
        box(1)->setText(u"8"_s);
        const tiles::Primitives before = drawn();
        // Command4 after a wrong answer clears only what was typed; the ×, the problem, both
        // diagrams and the hint stay.
        button(u"Command4"_s)->click();
        QCOMPARE(box(0)->text(), QString());
        QCOMPARE(box(1)->text(), QString());
        QCOMPARE(caption(u"Label3"_s), u"×"_s);
        QCOMPARE(caption(u"Label1(0)"_s), u"12"_s);
        QCOMPARE(drawn(), before);
        QCOMPARE(caption(u"Label7"_s), u"大きさは同じです。まだ約分できます。"_s);
    }

    // Each kind of wrong answer to 6/12 gets its own hint, shown with the ×, and
    // the hint stays for the next try.
    void aWrongAnswerGetsAHintThatNamesTheMistake_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("hint");

        // Used by every row whose answer is a different size from 6/12.
        const QString sizeChanged = u"大きさが変わっています。分子と分母を同じ数でわりましょう。"_s;
        QTest::newRow("the problem itself") << u"6"_s << u"12"_s
                                            << u"問題と同じ分数です。分子と分母を同じ数でわりましょう。"_s;
        // 3/6 keeps the size but can still be reduced.
        QTest::newRow("reduced part of the way") << u"3"_s << u"6"_s << u"大きさは同じです。まだ約分できます。"_s;
        QTest::newRow("upside down") << u"2"_s << u"1"_s << u"分子と分母が入れかわっています。"_s;
        QTest::newRow("only the numerator divided") << u"3"_s << u"12"_s
                                                    << u"分子と分母の両方を、同じ数でわります。"_s;
        QTest::newRow("only the denominator divided") << u"6"_s << u"4"_s
                                                      << u"分子と分母の両方を、同じ数でわります。"_s;
        QTest::newRow("another size") << u"5"_s << u"3"_s << sizeChanged;
        // A zero or negative numerator, and 32767/32767 (which equals 1, not 1/2), all fall to the
        // size-changed hint.
        QTest::newRow("numerator 0") << u"0"_s << u"2"_s << sizeChanged;
        QTest::newRow("negative numerator") << u"-1"_s << u"2"_s << sizeChanged;
        QTest::newRow("the largest numbers") << u"32767"_s << u"32767"_s << sizeChanged;
    }

    void aWrongAnswerGetsAHintThatNamesTheMistake()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, hint);
        button(u"Command1(0)"_s)->click();
        QCOMPARE(caption(u"Label7"_s), QString());
        // The hint must already be shown, beside the ×, while answerAgain is up.
        messages->whileOpen = [&](const QString &) {
            QCOMPARE(caption(u"Label3"_s), u"×"_s);
            QCOMPARE(caption(u"Label7"_s), hint);
        };
        answer(numerator, denominator);
        QCOMPARE(messages->texts, QStringList{messages::answerAgain});
        QCOMPARE(caption(u"Label7"_s), hint);
        // The accessible name joins "ヒント、" with the hint, so a screen reader announces both.
        QCOMPARE(label(u"Label7"_s)->accessibleName(), u"ヒント、"_s + hint);
        QCOMPARE(caption(u"Label1(0)"_s), u"12"_s);
    }

    // The second wrong try at one problem adds a step, the third and later ones the answer.
    void theHintGrowsWithTheWrongTries()
    {
        button(u"Command1(0)"_s)->click();
        answer(u"2"_s, u"4"_s);
        QCOMPARE(caption(u"Label7"_s), u"大きさは同じです。まだ約分できます。"_s);
        // The second wrong try adds a line naming the gcd of the problem's numbers, 6 for 6 and
        // 12.
        answer(u"6"_s, u"12"_s);
        QCOMPARE(caption(u"Label7"_s), u"問題と同じ分数です。分子と分母を同じ数でわりましょう。\n"
                                       u"6 と 12 の最大公約数は 6 です。"_s);
        // From the third wrong try on, the added line gives the answer itself after that kind's
        // own hint; all four tries raise answerAgain.
        answer(u"2"_s, u"1"_s);
        QCOMPARE(caption(u"Label7"_s), u"分子と分母が入れかわっています。\n答えは 2分の1 です。"_s);
        answer(u"1"_s, u"3"_s);
        QCOMPARE(caption(u"Label7"_s),
                 u"大きさが変わっています。分子と分母を同じ数でわりましょう。\n答えは 2分の1 です。"_s);
        QCOMPARE(messages->texts, QStringList(4, messages::answerAgain));
    }

    // Once the hint has given the answer away, a right answer still brings the
    // puppy, the bark and the next problem, but not a point.
    void aRightAnswerCountsOnlyUntilTheHintGivesItAway_data()
    {
        QTest::addColumn<int>("wrongTries");
        QTest::addColumn<qint64>("count");
        QTest::newRow("right at once") << 0 << 1LL;
        QTest::newRow("after a step") << 2 << 1LL;
        QTest::newRow("after the answer") << 3 << 0LL;
        QTest::newRow("long after the answer") << 5 << 0LL;
    }

    void aRightAnswerCountsOnlyUntilTheHintGivesItAway()
    {
        QFETCH(int, wrongTries);
        QFETCH(qint64, count);
        button(u"Command3"_s)->click();
        // Each 2/4 is a wrong try at 6/12 before the right 1/2; three or more tries mean the hint
        // gave the answer away, so n stays 0 though the bark and next problem still come.
        for (int i = 0; i < wrongTries; ++i)
            answer(u"2"_s, u"4"_s);
        messages->whileOpen = [this](const QString &) { QVERIFY(picture()->isVisible()); };
        answer(u"1"_s, u"2"_s);
        QCOMPARE(barks.size(), 1);
        QCOMPARE(variables.n, count);
        // The count text keeps its form even at zero: " 0問の正解です".
        QCOMPARE(caption(u"Label5"_s), u" "_s + QString::number(count) + u"問の正解です"_s);
        QCOMPARE(caption(u"Label1(0)"_s), u"9"_s);
        // The next problem starts again from the first hint, and counts.
        messages->whileOpen = {};
        // A wrong 3/9 on the new problem gets the first-level hint again, showing the try count
        // restarts with the problem.
        answer(u"3"_s, u"9"_s);
        QCOMPARE(caption(u"Label7"_s), u"問題と同じ分数です。分子と分母を同じ数でわりましょう。"_s);
        answerRight();
        QCOMPARE(variables.n, count + 1);
    }

    // A right answer empties the hint before its message, and every new problem
    // starts without one, at the first try.
    void theHintGoesWithTheProblem_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("numerator"); // typed before the press
        QTest::addColumn<QString>("denominator");
        QTest::newRow("right answer") << u"Command5"_s << u"1"_s << u"2"_s;
        QTest::newRow("はじめる") << u"Command1(0)"_s << QString() << QString();
        QTest::newRow("３分ゲームにちょう戦") << u"Command3"_s << QString() << QString();
    }

    void theHintGoesWithTheProblem()
    {
        QFETCH(QString, pressed);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        button(u"Command1(0)"_s)->click();
        // Two wrong tries leave a two-line hint to be cleared.
        answer(u"2"_s, u"4"_s);
        answer(u"2"_s, u"4"_s);
        QVERIFY(!caption(u"Label7"_s).isEmpty());
        // If the press raises a message, the hint must already be empty while it is up.
        messages->whileOpen = [this](const QString &) { QCOMPARE(caption(u"Label7"_s), QString()); };
        box(1)->setText(numerator);
        box(0)->setText(denominator);
        button(pressed)->click();
        QCOMPARE(caption(u"Label7"_s), QString());
        QCOMPARE(label(u"Label7"_s)->accessibleName(), u"ヒント"_s);
        messages->whileOpen = {};
        // The next wrong try on the new problem gets only the first-level hint.
        answer(u"5"_s, u"3"_s);
        QCOMPARE(caption(u"Label7"_s), u"大きさが変わっています。分子と分母を同じ数でわりましょう。"_s);
    }

    // A screen reader finds the hint as a text by its name, and its name changes
    // with it (which Qt announces as a change of name).
    void screenReadersReadTheHint()
    {
        // The interface is fetched once and read after each step, so its Name always reflects the
        // label's current accessible name.
        QAccessibleInterface *hint = QAccessible::queryAccessibleInterface(label(u"Label7"_s));
        QCOMPARE(hint->role(), QAccessible::StaticText);
        QCOMPARE(hint->text(QAccessible::Name), u"ヒント"_s);
        button(u"Command1(0)"_s)->click();
        answer(u"2"_s, u"4"_s);
        QCOMPARE(hint->text(QAccessible::Name), u"ヒント、大きさは同じです。まだ約分できます。"_s);
        answerRight();
        QCOMPARE(hint->text(QAccessible::Name), u"ヒント"_s);
    }

    void closingEndsTheGameAndReopeningStartsIdle()
    {
        button(u"Command3"_s)->click();
        tick(5);
        answerRight();
        // The timer is kept in a local because window is nulled once the window is deleted.
        QTimer *timer = timer1();
        button(u"Command2"_s)->click();
        QVERIFY(!timer->isActive());
        // QTRY_VERIFY waits for the closed window to be deleted; variables outlive it, keeping the
        // five ticks in tt1 and the one right answer in n.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(variables.tt1, 5);
        QCOMPARE(variables.n, 1);

        // open() makes a fresh window, which starts idle with no problem, countdown, count, puppy
        // or diagram.
        open();
        QVERIFY(!timer1()->isActive());
        QCOMPARE(caption(u"Label1(0)"_s), QString());
        QCOMPARE(caption(u"Label4"_s), QString());
        QCOMPARE(caption(u"Label5"_s), QString());
        QVERIFY(picture()->isHidden());
        QVERIFY(drawn().empty());
        // おわる summed the game up before the window closed.
        QCOMPARE(messages->texts, (QStringList{messages::nextProblem, faultlessSummary(u"１"_s, u"１"_s)}));
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include provides the
// meta-object code for the Q_OBJECT class defined above.
QTEST_MAIN(TestYakumonForm)
#include "tst_yakumonform.moc"
