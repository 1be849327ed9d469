/*
 * Drives the two-fraction form through its buttons and boxes. はじめる (Command1) poses two fractions,
 * which the pupil brings to their least common denominator in Text1(0) to Text1(2), with Text1(3)
 * copying Text1(1). 答えを確かめる (Command2) judges the answer: if right, it barks, counts and poses the
 * next problem; if wrong, it shows × and a hint. Every test starts from init with a new window fed
 * by twoProblems, so the first problem is 1/4 and 1/6 and the next is 2/3 and 3/8. Messages land
 * in messages->texts, and messages->whileOpen lets a test inspect the window while a message is
 * up. Each tick() is one second of the three-minute game (Command4).
 */
#include "quiz/tuuwanform.h"

#include "quiz/bark.h"

#include "support/recorders.h"

#include "quizwindow.h"

#include "kernel/widgets/layout.h"
#include "kernel/messages.h"
#include "kernel/widgets/surface.h"
#include "kernel/zoom/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {


// Gives the draw that picks value out of count values from base. The denominator 4 is drawFor(4,
// 9, 2), the third of 2 to 10; numerator 1 of 4 is drawFor(1, 3, 1), out of 1 to 3, so numerator
// counts are always the denominator minus one.
double drawFor(qint64 value, qint64 count, qint64 base)
{
    return UniformSequence::drawFor(value, count, base);
}

// 1/4 and 1/6, then 2/3 and 3/8, then the same again.
const std::vector<double> twoProblems{drawFor(4, 9, 2), drawFor(6, 9, 2), drawFor(1, 3, 1), drawFor(1, 5, 1),
                                      drawFor(3, 9, 2), drawFor(8, 9, 2), drawFor(2, 2, 1), drawFor(3, 7, 1)};

// The tile diagram of bunsi / bunbo in the quiz's 1500-twip square at kitenx.
tiles::Primitives tile(qint64 bunsi, qint64 bunbo, qint64 kitenx)
{
    // drawn() is compared with sums of these primitives, so the fields must match the window's
    // exactly. kiteny 3000 takes each square down to 4500 twips.
    return tiles::tail({.bunbo = bunbo, .bunsi = bunsi, .ookisa = 1500, .kitenx = kitenx, .kiteny = 3000});
}

tiles::Primitives problemTiles(qint64 p1, qint64 q1, qint64 p2, qint64 q2)
{
    // The problem's diagrams sit at kitenx 100 and 2200. An answer's diagrams at 4800 and 7500
    // come after them, so firstProblem + answerTiles(...) is the screen after a wrong try.
    return tile(p1, q1, 100) + tile(p2, q2, 2200);
}

tiles::Primitives answerTiles(qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    return tile(x1, y1, 4800) + tile(x2, y2, 7500);
}

// What はじめる draws for the first problem of twoProblems; answer tiles are added after it.
const tiles::Primitives firstProblem = problemTiles(1, 4, 1, 6);

QString countdown(qint64 remaining)
{
    // Label7's text, e.g. あと179秒です one second into the three-minute game.
    return u"あと"_s + QString::number(remaining) + u"秒です"_s;
}

} // namespace

// Each slot runs on the window made in init and closed in cleanup. The box, caption, button, tick
// and drawn helpers, and the message and bark records, come from QuizWindow.
class TestTuuwanForm : public QObject, QuizWindow<TuuwanForm>
{
    Q_OBJECT

    QStringList boxes() const
    {
        // Left numerator, left denominator, right numerator, then the right denominator that
        // copies the left one.
        return {box(0)->text(), box(1)->text(), box(2)->text(), box(3)->text()};
    }
    QStringList problem() const
    {
        // The posed problem as p1, q1, p2, q2; all four are empty before はじめる.
        return {caption(u"Label1(0)"_s), caption(u"Label1(1)"_s), caption(u"Label1(2)"_s), caption(u"Label1(3)"_s)};
    }
    // The right denominator box fills itself from the left one.
    void answer(const QString &x1, const QString &y1, const QString &x2)
    {
        // Text1(3) is not set because it copies Text1(1). Command2 is clicked directly, so no
        // focus or Return handling takes part.
        box(0)->setText(x1);
        box(1)->setText(y1);
        box(2)->setText(x2);
        button(u"Command2"_s)->click();
    }

    // Builds the right answer from the captions: the least common multiple of the denominators,
    // with each numerator scaled to it. 1/4 and 1/6 give 3, 12 and 2. A problem must be on screen,
    // and each pass answers the problem that the previous right answer posed.
    void answerRight(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            const qint64 p1 = caption(u"Label1(0)"_s).toLongLong();
            const qint64 q1 = caption(u"Label1(1)"_s).toLongLong();
            const qint64 p2 = caption(u"Label1(2)"_s).toLongLong();
            const qint64 q2 = caption(u"Label1(3)"_s).toLongLong();
            const qint64 common = std::lcm(q1, q2);
            answer(QString::number(p1 * common / q1), QString::number(common), QString::number(p2 * common / q2));
        }
    }

private slots:
    // Every test begins with these draws, so はじめる poses 1/4 and 1/6 first.
    void init() { setUp(twoProblems); }
    void cleanup() { tearDown(); }

    // An answer of a negative numerator draws its blue box down out of its square,
    // towards the hint: it shows down to the hint and no further, so the hint stays
    // readable.
    void anOverflowingAnswerLeavesTheHintClear_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<int>("zoom");
        for (int zoom : {100, 175})
            for (const QString &numerator : {u"-5"_s, u"-9"_s, u"-32767"_s})
                QTest::addRow("%s/9 at %d %%", qPrintable(numerator), zoom) << numerator << zoom;
    }

    void anOverflowingAnswerLeavesTheHintClear()
    {
        QFETCH(QString, numerator);
        QFETCH(int, zoom);
        // Sets the area and zoom before the problem is posed, so the drawing is made at the row's
        // zoom.
        kernel::Zoom::instance().setAvailableArea(QSize(4000, 3000));
        kernel::Zoom::instance().setPercent(zoom);
        button(u"Command1"_s)->click();
        // Both numerators are negative over 9, which is wrong for 1/4 and 1/6, so both a hint and
        // the answer's tiles appear.
        answer(numerator, u"9"_s, numerator);
        QVERIFY(!caption(u"Label8"_s).isEmpty());
        // No drawn pixel may fall inside Label8, whatever the numerator or zoom.
        QCOMPARE(drawnPixelsUnder(u"Label8"_s), 0);
        // Between the squares (down to 4500 twips) and the hint (from 4800) both boxes show.
        QCOMPARE(drawnAt(5550, 4650), blue.rgb());
        // 5550 and 8250 are 750 twips into the answer squares at kitenx 4800 and 7500, i.e. their
        // middles across.
        QCOMPARE(drawnAt(8250, 4650), blue.rgb());
    }

    void controlsAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size"); // invalid for a label that sizes itself
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");

        // A default QSize is invalid, marking labels whose size follows their text.
        const QSize own;
        QTest::newRow("Label1(0)") << u"Label1(0)"_s << QPoint(32, 24) << own << QString() << 36.0;
        QTest::newRow("Label1(1)") << u"Label1(1)"_s << QPoint(32, 104) << own << QString() << 36.0;
        QTest::newRow("Label2(0)") << u"Label2(0)"_s << QPoint(104, 64) << own << u"・"_s << 36.0;
        QTest::newRow("Label1(2)") << u"Label1(2)"_s << QPoint(184, 24) << own << QString() << 36.0;
        QTest::newRow("Label1(3)") << u"Label1(3)"_s << QPoint(184, 104) << own << QString() << 36.0;
        QTest::newRow("Label3") << u"Label3"_s << QPoint(264, 64) << QSize(33, 57) << u"="_s << 36.0;
        QTest::newRow("Text1(0)") << u"Text1(0)"_s << QPoint(336, 16) << QSize(57, 57) << QString() << 36.0;
        QTest::newRow("Text1(1)") << u"Text1(1)"_s << QPoint(336, 104) << QSize(57, 57) << QString() << 36.0;
        QTest::newRow("Label2(1)") << u"Label2(1)"_s << QPoint(440, 64) << own << u"・"_s << 36.0;
        QTest::newRow("Text1(2)") << u"Text1(2)"_s << QPoint(512, 16) << QSize(57, 57) << QString() << 36.0;
        QTest::newRow("Text1(3)") << u"Text1(3)"_s << QPoint(512, 104) << QSize(57, 57) << QString() << 36.0;
        QTest::newRow("Command1") << u"Command1"_s << QPoint(688, 16) << QSize(129, 33) << u"はじめる"_s << 12.0;
        QTest::newRow("Command3") << u"Command3"_s << QPoint(688, 56) << QSize(129, 33) << u"おわる"_s << 12.0;
        QTest::newRow("Command4") << u"Command4"_s << QPoint(688, 96) << QSize(129, 33) << u"３分ゲームをする"_s
                                  << 12.0;
        QTest::newRow("Command5") << u"Command5"_s << QPoint(688, 136) << QSize(129, 33) << u"やり直し"_s << 12.0;
        QTest::newRow("Command2") << u"Command2"_s << QPoint(688, 176) << QSize(129, 33) << u"答えを確かめる"_s
                                  << 12.0;
        QTest::newRow("Label4") << u"Label4"_s << QPoint(680, 224) << QSize(129, 105) << QString() << 48.0;
        QTest::newRow("Label7") << u"Label7"_s << QPoint(809, 376) << own << QString() << 14.25;
        QTest::newRow("Label5") << u"Label5"_s << QPoint(584, 416) << QSize(49, 49) << QString() << 36.0;
        QTest::newRow("Label6") << u"Label6"_s << QPoint(648, 424) << QSize(161, 41) << QString() << 20.25;
        QTest::newRow("Label8") << u"Label8"_s << QPoint(8, 320) << QSize(568, 88) << QString() << 14.25;
    }

    void controlsAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(double, points);
        auto *widget = kernel::control<QWidget>(window, name);
        QCOMPARE(widget->pos(), place);
        // Self-sizing labels skip the size check.
        if (size.isValid())
            QCOMPARE(widget->size(), size);
        QCOMPARE(widget->property("text").toString(), text);
        // Compared exactly, so fractional sizes such as 14.25 must come through unrounded.
        QCOMPARE(widget->font().pointSizeF(), points);
    }

    void opensWithNoProblemAndTheTimerStopped()
    {
        QCOMPARE(window->windowTitle(), u"ヴォリン"_s);
        // Opening poses no problem: nothing is drawn, the dog's picture is hidden, and the
        // one-second timer waits for ３分ゲームをする.
        QCOMPARE(window->size(), QSize(826, 475));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(!timer1()->isActive());
        QCOMPARE(timer1()->interval(), 1000);
        QVERIFY(picture()->isHidden());
        QCOMPARE(picture()->geometry(), QRect(640, 240, 176, 132));
        QVERIFY(drawn().empty());
        // The four lines at y 87 lie between the numerator row and the denominator row at y 104.
        QCOMPARE(kernel::control<QWidget>(window, u"Line1(0)"_s)->geometry(), QRect(8, 87, 64, 3));
        QCOMPARE(kernel::control<QWidget>(window, u"Line1(1)"_s)->geometry(), QRect(160, 87, 64, 3));
        QCOMPARE(kernel::control<QWidget>(window, u"Line1(2)"_s)->geometry(), QRect(328, 87, 72, 3));
        QCOMPARE(kernel::control<QWidget>(window, u"Line1(3)"_s)->geometry(), QRect(504, 87, 72, 3));
        QCOMPARE(textColour(label(u"Label4"_s)), red);
        QCOMPARE(textColour(label(u"Label5"_s)), blue);
        QCOMPARE(textColour(label(u"Label7"_s)), blue);
        QCOMPARE(label(u"Label7"_s)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(label(u"Label5"_s)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(label(u"Label1(0)"_s)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(box(i)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(box(0)->accessibleName(), u"左の答えの分子"_s);
        QCOMPARE(box(1)->accessibleName(), u"左の答えの分母"_s);
        QCOMPARE(box(2)->accessibleName(), u"右の答えの分子"_s);
    }

    void focusStartsOnTheLeftNumeratorAndWalksTheLayoutOrder()
    {
        // Opening puts the focus in the left numerator, ready for the first digit.
        QCOMPARE(window->focusWidget(), box(0));
        QStringList walk;
        QWidget *widget = box(0);
        // Nine stops: the four boxes, then the five buttons.
        for (int i = 0; i < 9; ++i) {
            walk << widget->objectName();
            // Passes over every widget that Tab would not stop at or that is hidden, such as the
            // labels and the dog's picture.
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window));
        }
        // The buttons follow their numbers, not their heights: Command2 sits lowest on screen yet
        // comes right after Command1.
        QCOMPARE(walk, (QStringList{u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"Text1(3)"_s, u"Command1"_s,
                                    u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s}));
    }

    void theRightDenominatorRepeatsTheLeft()
    {
        QTest::keyClicks(box(1), u"12"_s);
        QCOMPARE(box(3)->text(), u"12"_s);
        // Keys in the right denominator change nothing, whether a digit or Backspace.
        QTest::keyClicks(box(3), u"5"_s);
        QCOMPARE(box(3)->text(), u"12"_s);
        QTest::keyClick(box(3), Qt::Key_Backspace);
        QCOMPARE(box(3)->text(), u"12"_s);
        // Deleting from the left shrinks the copy as well, from 12 to 1.
        QTest::keyClick(box(1), Qt::Key_Backspace);
        QCOMPARE(box(3)->text(), u"1"_s);
        // What the window itself writes into the left box is repeated as well.
        button(u"Command5"_s)->click();
        QCOMPARE(box(3)->text(), QString());
        // Text set by the program is copied too, including crosses.
        box(1)->setText(u"×"_s);
        QCOMPARE(box(3)->text(), u"×"_s);
    }

    // However the right denominator's text changes, it comes back to the left one's
    // at once: a screen reader or an on-screen keyboard sets the text without any
    // typing.
    void theRightDenominatorCannotDisagree_data()
    {
        QTest::addColumn<std::function<void(QLineEdit *)>>("change");
        QTest::newRow("set by the program") << std::function<void(QLineEdit *)>([](QLineEdit *box) {
            box->setText(u"24"_s);
        });
        QTest::newRow("set through accessibility") << std::function<void(QLineEdit *)>([](QLineEdit *box) {
            QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, u"24"_s);
        });
        QTest::newRow("replaced through accessibility") << std::function<void(QLineEdit *)>([](QLineEdit *box) {
            // Replaces the two characters of 12 through the editable-text interface.
            QAccessible::queryAccessibleInterface(box)->editableTextInterface()->replaceText(0, 2, u"24"_s);
        });
        QTest::newRow("pasted") << std::function<void(QLineEdit *)>([](QLineEdit *box) {
            QApplication::clipboard()->setText(u"24"_s);
            box->selectAll();
            // Pastes over the whole selection.
            box->paste();
        });
        QTest::newRow("undone") << std::function<void(QLineEdit *)>([](QLineEdit *box) {
            QTest::keyClicks(box, u"4"_s);
            // A digit typed and then undone must not leave the copy changed either.
            box->undo();
        });
    }

    void theRightDenominatorCannotDisagree()
    {
        QFETCH(std::function<void(QLineEdit *)>, change);
        button(u"Command1"_s)->click();
        // Sets the left denominator first, so the copy already holds 12 when the change is tried.
        box(1)->setText(u"12"_s);
        change(box(3));
        QCOMPARE(box(3)->text(), u"12"_s);

        // The problem 1/4 and 1/6 answered right, whatever was tried on the right box.
        box(0)->setText(u"3"_s);
        box(2)->setText(u"2"_s);
        // The change is tried once more just before the check, which still reads the copied 12;
        // 3/12 with 2/12 then passes.
        change(box(3));
        button(u"Command2"_s)->click();
        QCOMPARE(messages->texts, QStringList{messages::tryNextProblem});
    }

    // Wherever a new problem comes from, or the boxes are emptied, the focus waits
    // in the first answer box; an empty box takes it after its message.
    void focusWaitsWhereTheNextDigitBelongs_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QStringList>("typed"); // Text1(0) to Text1(2) before the press
        QTest::addColumn<int>("focused");
        QTest::newRow("はじめる") << u"Command1"_s << QStringList{{}, {}, {}} << 0;
        QTest::newRow("３分ゲームをする") << u"Command4"_s << QStringList{{}, {}, {}} << 0;
        QTest::newRow("やり直し") << u"Command5"_s << QStringList{u"3"_s, u"12"_s, u"2"_s} << 0;
        QTest::newRow("right answer") << u"Command2"_s << QStringList{u"3"_s, u"12"_s, u"2"_s} << 0;
        QTest::newRow("wrong answer") << u"Command2"_s << QStringList{u"6"_s, u"24"_s, u"4"_s} << 0;
        QTest::newRow("empty left numerator") << u"Command2"_s << QStringList{{}, u"12"_s, u"2"_s} << 0;
        QTest::newRow("empty denominators") << u"Command2"_s << QStringList{u"3"_s, {}, u"2"_s} << 1;
        QTest::newRow("empty right numerator") << u"Command2"_s << QStringList{u"3"_s, u"12"_s, {}} << 2;
    }

    void focusWaitsWhereTheNextDigitBelongs()
    {
        QFETCH(QString, pressed);
        QFETCH(QStringList, typed);
        QFETCH(int, focused);
        button(u"Command1"_s)->click();
        for (int i = 0; i < 3; ++i)
            box(i)->setText(typed[i]);
        // Moves the focus to the button first, as a real press would, so the test sees where the
        // window sends it.
        button(pressed)->setFocus();
        button(pressed)->click();
        // Right, wrong and emptying presses all return to the left numerator; an empty answer box
        // takes the focus itself.
        QCOMPARE(window->focusWidget(), box(focused));
    }

    // Typed from the keyboard alone: Return goes from box to box, and in the last,
    // the right denominator that fills itself, it checks the answer.
    void returnTakesThePupilThroughTheAnswer()
    {
        // Key clicks go to QApplication::focusWidget, which needs the window to be active.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Space presses はじめる from the keyboard.
        QTest::keyClick(button(u"Command1"_s), Qt::Key_Space);
        for (const QString &typed : {u"3"_s, u"12"_s, u"2"_s}) {
            QTest::keyClicks(QApplication::focusWidget(), typed);
            // Return in each typed box moves on; none of these checks the answer yet.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // After three boxes the focus rests in the self-filling right denominator.
        QCOMPARE(QApplication::focusWidget(), box(3));
        QCOMPARE(box(3)->text(), u"12"_s);
        QVERIFY(messages->texts.isEmpty());
        // Return there checks the answer; 3/12 and 2/12 are right, so 2/3 and 3/8 come next.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(messages->texts, QStringList{messages::tryNextProblem});
        QCOMPARE(problem(), (QStringList{u"2"_s, u"3"_s, u"3"_s, u"8"_s}));
        QCOMPARE(QApplication::focusWidget(), box(0));
    }

    void startPosesTwoFractionsWithTheirDiagrams()
    {
        button(u"Command1"_s)->click();
        QCOMPARE(problem(), (QStringList{u"1"_s, u"4"_s, u"1"_s, u"6"_s}));
        QCOMPARE(drawn(), firstProblem);
        // はじめる poses untimed problems, so Timer1 stays off.
        QVERIFY(!timer1()->isActive());
        QVERIFY(messages->texts.isEmpty());
    }

    void rightAnswerShowsTheDogBarksAndPosesTheNext()
    {
        button(u"Command1"_s)->click();
        // Runs while the right answer's message is open, before the next problem is posed.
        messages->whileOpen = [this](const QString &) {
            QVERIFY(picture()->isVisible());
            QCOMPARE(barks, QList<bool>{true});
            QCOMPARE(caption(u"Label5"_s), u"1"_s);
            QCOMPARE(caption(u"Label6"_s), u"問の正解です"_s);
            QCOMPARE(caption(u"Label4"_s), QString());
            // While the message is up, the answer's diagrams are drawn beside the problem's.
            QCOMPARE(drawn(), firstProblem + answerTiles(3, 12, 2, 12));
            QCOMPARE(boxes(), (QStringList{u"3"_s, u"12"_s, u"2"_s, u"12"_s}));
        };
        answer(u"3"_s, u"12"_s, u"2"_s);
        // Once the message closes, the picture hides, the boxes empty, and only the new problem's
        // diagrams remain.
        QCOMPARE(messages->texts, QStringList{messages::tryNextProblem});
        QVERIFY(picture()->isHidden());
        QCOMPARE(boxes(), QStringList(4, QString()));
        QCOMPARE(problem(), (QStringList{u"2"_s, u"3"_s, u"3"_s, u"8"_s}));
        QCOMPARE(drawn(), problemTiles(2, 3, 3, 8));
        QCOMPARE(caption(u"Label5"_s), u"1"_s);
        QCOMPARE(variables.n, 1);
        QCOMPARE(variables.kasanari, 0);
    }

    void wrongAnswerMarksItThenEmptiesTheBoxes()
    {
        button(u"Command1"_s)->click();
        messages->whileOpen = [this](const QString &) {
            // While the message is open the × shows and the dog stays hidden.
            QCOMPARE(caption(u"Label4"_s), u"×"_s);
            QCOMPARE(boxes(), (QStringList{u"6"_s, u"24"_s, u"4"_s, u"24"_s}));
            QCOMPARE(drawn(), firstProblem + answerTiles(6, 24, 4, 24));
            QVERIFY(picture()->isHidden());
        };
        answer(u"6"_s, u"24"_s, u"4"_s);
        QCOMPARE(messages->texts, QStringList{messages::answersAgain});
        QVERIFY(barks.isEmpty());
        QCOMPARE(caption(u"Label4"_s), QString());
        QCOMPARE(boxes(), QStringList(4, QString()));
        QCOMPARE(problem(), (QStringList{u"1"_s, u"4"_s, u"1"_s, u"6"_s}));
        // The wrong answer's tiles stay after the message, while the × and boxes are cleared.
        QCOMPARE(drawn(), firstProblem + answerTiles(6, 24, 4, 24));
        QCOMPARE(caption(u"Label5"_s), QString());
        QCOMPARE(variables.n, 0);

        // The next try takes the place of the first; the problem stays.
        messages->whileOpen = {};
        // The second try's tiles replace the first's rather than adding to them.
        answer(u"2"_s, u"12"_s, u"3"_s);
        QCOMPARE(drawn(), firstProblem + answerTiles(2, 12, 3, 12));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("x1");
        QTest::addColumn<QString>("y1");
        QTest::addColumn<QString>("x2");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("refused"); // the box given back to the pupil, -1 for none

        QTest::newRow("all empty") << QString() << QString() << QString() << messages::enterAnswers << -1;
        QTest::newRow("left numerator empty") << QString() << u"12"_s << u"2"_s << messages::enterAnswers << -1;
        QTest::newRow("denominators empty") << u"3"_s << QString() << u"2"_s << messages::enterAnswers << -1;
        QTest::newRow("right numerator empty") << u"3"_s << u"12"_s << QString() << messages::enterAnswers << -1;
        // All three boxes hold ×, yet Text1(1) is the one given back, so the denominator is judged
        // before the numerators.
        QTest::newRow("crosses of a finished game") << u"×"_s << u"×"_s << u"×"_s << messages::notANumber << 1;
        // A space is text, so it is refused as not a number rather than as empty.
        QTest::newRow("a blank is not empty") << u" "_s << u"12"_s << u"2"_s << messages::notANumber << 0;
        QTest::newRow("letter on the right") << u"3"_s << u"12"_s << u"b"_s << messages::notANumber << 2;
        // 32768 is one past 32767, the largest value the hint test accepts.
        QTest::newRow("out of range") << u"3"_s << u"32768"_s << u"2"_s << messages::notANumber << 1;
        QTest::newRow("denominator 0") << u"3"_s << u"0"_s << u"2"_s << messages::denominatorBelowOne << 1;
        QTest::newRow("negative denominator") << u"3"_s << u"-12"_s << u"2"_s << messages::denominatorBelowOne
                                              << 1;
    }

    void refusals()
    {
        QFETCH(QString, x1);
        QFETCH(QString, y1);
        QFETCH(QString, x2);
        QFETCH(QString, message);
        QFETCH(int, refused);

        // Sets up a game with one right answer, one bark, a wrong answer's tiles on screen, and a
        // tick so Label7 shows a countdown. Each refusal must leave all of this untouched.
        button(u"Command4"_s)->click();
        answerRight();
        answer(u"1"_s, u"2"_s, u"3"_s); // wrong: its diagrams stay on screen
        tick();
        // Clears the earlier messages so only the refusal's own message is compared.
        messages->texts.clear();
        const QStringList labels{u"Label1(0)"_s, u"Label1(1)"_s, u"Label1(2)"_s, u"Label1(3)"_s,
                                 u"Label4"_s,    u"Label5"_s,    u"Label6"_s,    u"Label7"_s};
        QStringList before;
        for (const QString &name : labels)
            before << caption(name);
        const tiles::Primitives drawnBefore = drawn();

        box(0)->setText(x1);
        box(1)->setText(y1);
        box(2)->setText(x2);
        // Taken after the sets, so it includes Text1(3)'s copy of y1.
        const QStringList typed = boxes();
        button(u"Command2"_s)->click();

        QCOMPARE(messages->texts, QStringList{message});
        QCOMPARE(boxes(), typed);
        QStringList after;
        for (const QString &name : labels)
            after << caption(name);
        QCOMPARE(after, before);
        QCOMPARE(drawn(), drawnBefore);
        // A refusal neither counts, barks nor shows the dog.
        QCOMPARE(variables.n, 1);
        QCOMPARE(barks.size(), 1);
        QVERIFY(picture()->isHidden());
        // A refused box gets the focus with its whole text selected, so the next typing replaces
        // it.
        if (refused >= 0) {
            QCOMPARE(window->focusWidget(), box(refused));
            QCOMPARE(box(refused)->selectedText(), box(refused)->text());
        }
    }

    void checkingBeforeAnyProblemAsksForAStart_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("empty boxes") << QString();
        QTest::newRow("numbers") << u"2"_s;
        QTest::newRow("not numbers") << u"×"_s;
    }

    void checkingBeforeAnyProblemAsksForAStart()
    {
        QFETCH(QString, text);
        // Without はじめる, any answer, empty or not, only asks for a start and leaves the boxes as
        // typed, copy included.
        answer(text, text, text);
        QCOMPARE(messages->texts, QStringList{messages::pressStart});
        QCOMPARE(boxes(), QStringList(4, text));
        QVERIFY(drawn().empty());
        QCOMPARE(caption(u"Label4"_s), QString());
        QVERIFY(barks.isEmpty());
    }

    void threeMinuteGame()
    {
        // ３分ゲームをする starts Timer1 ticking once a second.
        button(u"Command4"_s)->click();
        QVERIFY(timer1()->isActive());
        QCOMPARE(timer1()->interval(), 1000);
        auto *label7 = label(u"Label7"_s);
        // At the game-over message the clock has stopped, the boxes hold ×, the count is back to
        // 0, and Label7 reads あと0秒です.
        messages->whileOpen = [&](const QString &text) {
            if (text != messages::commonGameOver)
                return;
            QVERIFY(!timer1()->isActive());
            QCOMPARE(boxes(), QStringList(4, u"×"_s));
            QCOMPARE(variables.n, 0);
            QCOMPARE(label7->caption(), countdown(0));
        };
        // 180 ticks count Label7 down from 179 to 0.
        for (int second = 1; second <= 180; ++second) {
            const int remaining = 180 - second;
            tick();
            QCOMPARE(label7->caption(), countdown(remaining));
            // The end of the game says so, then sums the game up.
            QCOMPARE(messages->texts.size(), remaining == 0 ? 2 : 0);
            // Two right answers 20 seconds in; their messages are cleared so the per-tick count of
            // messages holds.
            if (second == 20) {
                answerRight(2);
                messages->texts.clear();
            }
        }
        QVERIFY(!timer1()->isActive());
        // The game ends with its over message, then the summary of two right answers and no wrong
        // one.
        QCOMPARE(messages->texts, (QStringList{messages::commonGameOver, faultlessSummary(u"２"_s, u"２"_s)}));
        // The count is 0 while the label shows the game's score until the next right answer.
        QCOMPARE(variables.n, 0);
        QCOMPARE(caption(u"Label5"_s), u"2"_s);
        messages->whileOpen = {};
        answerRight();
        // The first right answer after the game restarts the label at 1.
        QCOMPARE(caption(u"Label5"_s), u"1"_s);
    }

    void theCountdownRunsOnWhileAMessageIsOpen()
    {
        button(u"Command4"_s)->click();
        // A tick while the right answer's message is open still counts down: 180 - 1 = 179.
        messages->whileOpen = [this](const QString &) { tick(); };
        answerRight();
        QCOMPARE(caption(u"Label7"_s), countdown(179));

        messages->whileOpen = {};
        // 178 more ticks leave one second.
        tick(178);
        // The game ends while the dog's message is open: its own message comes on
        // top, the timer stops, and the right answer then poses the next problem.
        messages->texts.clear();
        messages->whileOpen = [this](const QString &text) {
            // That last second runs out during the right answer's message.
            if (text == messages::tryNextProblem)
                tick();
        };
        answerRight();
        QCOMPARE(messages->texts, (QStringList{messages::tryNextProblem, messages::commonGameOver,
                                               faultlessSummary(u"２"_s, u"２"_s)}));
        QVERIFY(!timer1()->isActive());
        QCOMPARE(caption(u"Label7"_s), countdown(0));
        // The boxes end empty rather than filled with ×.
        QCOMPARE(boxes(), QStringList(4, QString()));
        QCOMPARE(caption(u"Label5"_s), u"2"_s);
        QCOMPARE(variables.n, 0);
    }

    void startKeepsTheCount()
    {
        button(u"Command1"_s)->click();
        answerRight(3);
        // A second はじめる keeps the count running: 3 before, and 4 after the next right answer.
        button(u"Command1"_s)->click();
        QCOMPARE(caption(u"Label5"_s), u"3"_s);
        answerRight();
        QCOMPARE(caption(u"Label5"_s), u"4"_s);
        QCOMPARE(variables.n, 4);
    }

    void aNewGameKeepsTheOldScoreUntilItsFirstRightAnswer()
    {
        button(u"Command1"_s)->click();
        answerRight(4);
        // A new game sets the count to 0 at once. Label5 and Label6 keep the last score until the
        // game's first right answer.
        button(u"Command4"_s)->click();
        QCOMPARE(caption(u"Label5"_s), u"4"_s);
        QCOMPARE(caption(u"Label6"_s), u"問の正解です"_s);
        QCOMPARE(variables.n, 0);
        answerRight();
        QCOMPARE(caption(u"Label5"_s), u"1"_s);
    }

    void startDuringAGameStopsItAndEmptiesTheCountdown()
    {
        button(u"Command4"_s)->click();
        tick(130);
        answerRight();
        button(u"Command1"_s)->click();
        QVERIFY(!timer1()->isActive());
        // Label7 empties and turns yellow once the game stops.
        QCOMPARE(caption(u"Label7"_s), QString());
        QCOMPARE(textColour(label(u"Label7"_s)), yellow);
        QCOMPARE(caption(u"Label5"_s), u"1"_s);
        // The draws cycle: the game posed 1/4 and 1/6, the right answer 2/3 and 3/8, and はじめる
        // brings 1/4 and 1/6 back.
        QCOMPARE(drawn(), problemTiles(1, 4, 1, 6));
    }

    void startAgainEmptiesOnlyTheBoxes()
    {
        button(u"Command1"_s)->click();
        // A wrong try over 2 leaves its tiles and the denominator hint, since 2 is no multiple of
        // 4 or 6.
        answer(u"1"_s, u"2"_s, u"3"_s);
        box(0)->setText(u"7"_s);
        box(1)->setText(u"8"_s);
        box(2)->setText(u"9"_s);
        const tiles::Primitives before = drawn();
        // やり直し clears only the boxes; the problem, tiles and hint stay.
        button(u"Command5"_s)->click();
        QCOMPARE(boxes(), QStringList(4, QString()));
        QCOMPARE(problem(), (QStringList{u"1"_s, u"4"_s, u"1"_s, u"6"_s}));
        QCOMPARE(drawn(), before);
        QCOMPARE(caption(u"Label8"_s), u"分母は、4 と 6 の両方でわり切れる数にします。"_s);
    }

    // Each kind of wrong answer to 1/4 and 1/6 gets its own hint, shown with the ×,
    // and the hint stays once the × and the boxes are emptied for the next try.
    void aWrongAnswerGetsAHintThatNamesTheMistake_data()
    {
        QTest::addColumn<QStringList>("typed"); // Text1(0) to Text1(2)
        QTest::addColumn<QString>("hint");

        const QString notCommon = u"分母は、4 と 6 の両方でわり切れる数にします。"_s;
        // 6/24 and 4/24 have the right values, but 24 is not the least common multiple.
        QTest::newRow("another common denominator") << QStringList{u"6"_s, u"24"_s, u"4"_s}
                                                    << u"通分はできています。分母をもっと小さくできます。"_s;
        // 1/12 and 1/12 keep the problem's numerators over the new denominator.
        QTest::newRow("numerators left") << QStringList{u"1"_s, u"12"_s, u"1"_s}
                                         << u"分母にかけた数を、分子にもかけます。"_s;
        // The left numerator should be 3, from 1 × 12 / 4; the right 2 is correct.
        QTest::newRow("left numerator off") << QStringList{u"2"_s, u"12"_s, u"2"_s}
                                            << u"左の分子の計算をたしかめましょう。"_s;
        // The right numerator should be 2, from 1 × 12 / 6.
        QTest::newRow("right numerator off") << QStringList{u"3"_s, u"12"_s, u"3"_s}
                                             << u"右の分子の計算をたしかめましょう。"_s;
        QTest::newRow("both numerators off") << QStringList{u"4"_s, u"12"_s, u"3"_s}
                                             << u"両方の分子の計算をたしかめましょう。"_s;
        // 10 is not divisible by both 4 and 6, so the denominator hint comes first.
        QTest::newRow("no common multiple") << QStringList{u"3"_s, u"10"_s, u"2"_s} << notCommon;
        // Zero and negative numerators are judged as miscalculated, not refused.
        QTest::newRow("numerators 0") << QStringList{u"0"_s, u"12"_s, u"0"_s}
                                      << u"両方の分子の計算をたしかめましょう。"_s;
        QTest::newRow("negative numerators") << QStringList{u"-3"_s, u"12"_s, u"-2"_s}
                                             << u"両方の分子の計算をたしかめましょう。"_s;
        // 32767 is taken as a number but is odd, so it is no multiple of 4.
        QTest::newRow("the largest numbers") << QStringList{u"32767"_s, u"32767"_s, u"32767"_s} << notCommon;
    }

    void aWrongAnswerGetsAHintThatNamesTheMistake()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, hint);
        button(u"Command1"_s)->click();
        // There is no hint before the first try.
        QCOMPARE(caption(u"Label8"_s), QString());
        messages->whileOpen = [&](const QString &) {
            QCOMPARE(caption(u"Label4"_s), u"×"_s);
            QCOMPARE(caption(u"Label8"_s), hint);
        };
        answer(typed[0], typed[1], typed[2]);
        QCOMPARE(messages->texts, QStringList{messages::answersAgain});
        QCOMPARE(caption(u"Label4"_s), QString());
        QCOMPARE(boxes(), QStringList(4, QString()));
        QCOMPARE(caption(u"Label8"_s), hint);
        // The hint's accessible name carries its text after ヒント、.
        QCOMPARE(label(u"Label8"_s)->accessibleName(), u"ヒント、"_s + hint);
    }

    // The second wrong try at one problem adds a step, the third and later ones the answer.
    void theHintGrowsWithTheWrongTries()
    {
        button(u"Command1"_s)->click();
        // On the first try the hint only names the mistake.
        answer(u"6"_s, u"24"_s, u"4"_s);
        QCOMPARE(caption(u"Label8"_s), u"通分はできています。分母をもっと小さくできます。"_s);
        // The second try adds the least common multiple as a step, on a new line.
        answer(u"1"_s, u"12"_s, u"1"_s);
        QCOMPARE(caption(u"Label8"_s),
                 u"分母にかけた数を、分子にもかけます。\n4 と 6 の最小公倍数は 12 です。"_s);
        // The third try gives the whole answer instead.
        answer(u"3"_s, u"10"_s, u"2"_s);
        QCOMPARE(caption(u"Label8"_s),
                 u"分母は、4 と 6 の両方でわり切れる数にします。\n答えは 12分の3 と 12分の2 です。"_s);
        // Later tries keep the answer line, while the first line names the new mistake.
        answer(u"2"_s, u"12"_s, u"2"_s);
        QCOMPARE(caption(u"Label8"_s), u"左の分子の計算をたしかめましょう。\n答えは 12分の3 と 12分の2 です。"_s);
        QCOMPARE(messages->texts, QStringList(4, messages::answersAgain));
    }

    // Once the hint has given the answer away, kasanari counts it as the problem's
    // answer: a right answer still brings the dog, the bark and the next problem,
    // but not a point.
    void aRightAnswerCountsOnlyUntilTheHintGivesItAway_data()
    {
        QTest::addColumn<int>("wrongTries");
        QTest::addColumn<qint64>("kasanari"); // before the right answer
        QTest::addColumn<qint64>("count");
        // kasanari becomes 1 on the third wrong try, when the hint shows the answer.
        QTest::newRow("right at once") << 0 << 0LL << 1LL;
        QTest::newRow("after a step") << 2 << 0LL << 1LL;
        QTest::newRow("after the answer") << 3 << 1LL << 0LL;
        QTest::newRow("long after the answer") << 5 << 1LL << 0LL;
    }

    void aRightAnswerCountsOnlyUntilTheHintGivesItAway()
    {
        QFETCH(int, wrongTries);
        QFETCH(qint64, kasanari);
        QFETCH(qint64, count);
        // Runs in a game, so the count starts from 0.
        button(u"Command4"_s)->click();
        for (int i = 0; i < wrongTries; ++i)
            answer(u"6"_s, u"24"_s, u"4"_s);
        QCOMPARE(variables.kasanari, kasanari);
        // The dog still appears when the answer was given away.
        messages->whileOpen = [this](const QString &) { QVERIFY(picture()->isVisible()); };
        answer(u"3"_s, u"12"_s, u"2"_s);
        QCOMPARE(barks.size(), 1);
        QCOMPARE(variables.n, count);
        QCOMPARE(caption(u"Label5"_s), QString::number(count));
        QCOMPARE(problem(), (QStringList{u"2"_s, u"3"_s, u"3"_s, u"8"_s}));
        // Reset for the next problem.
        QCOMPARE(variables.kasanari, 0);
        // The next problem starts again from the first hint, and counts.
        messages->whileOpen = {};
        // 2/24 and 3/24 keep 2/3 and 3/8's numerators over 24, where 16 and 9 are right, so only
        // the first hint comes.
        answer(u"2"_s, u"24"_s, u"3"_s);
        QCOMPARE(caption(u"Label8"_s), u"分母にかけた数を、分子にもかけます。"_s);
        answerRight();
        QCOMPARE(variables.n, count + 1);
    }

    // A right answer empties the hint before its message, and every new problem
    // starts without one, at the first try.
    void theHintGoesWithTheProblem_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QStringList>("typed"); // Text1(0) to Text1(2) before the press
        QTest::newRow("right answer") << u"Command2"_s << QStringList{u"3"_s, u"12"_s, u"2"_s};
        QTest::newRow("はじめる") << u"Command1"_s << QStringList{{}, {}, {}};
        QTest::newRow("３分ゲームをする") << u"Command4"_s << QStringList{{}, {}, {}};
    }

    void theHintGoesWithTheProblem()
    {
        QFETCH(QString, pressed);
        QFETCH(QStringList, typed);
        button(u"Command1"_s)->click();
        // Two wrong tries leave a two-line hint to be cleared.
        answer(u"6"_s, u"24"_s, u"4"_s);
        answer(u"6"_s, u"24"_s, u"4"_s);
        QVERIFY(!caption(u"Label8"_s).isEmpty());
        // For the right answer, the hint is already empty while its message is open.
        messages->whileOpen = [this](const QString &) { QCOMPARE(caption(u"Label8"_s), QString()); };
        for (int i = 0; i < 3; ++i)
            box(i)->setText(typed[i]);
        button(pressed)->click();
        QCOMPARE(caption(u"Label8"_s), QString());
        // Without a hint, the accessible name is ヒント alone.
        QCOMPARE(label(u"Label8"_s)->accessibleName(), u"ヒント"_s);
        messages->whileOpen = {};
        // 1 is no common multiple of the new problem's denominators, and a first try.
        answer(u"1"_s, u"1"_s, u"1"_s);
        QVERIFY(caption(u"Label8"_s).startsWith(u"分母は、"_s));
        // One line only, because the wrong tries are counted afresh for the new problem.
        QVERIFY(!caption(u"Label8"_s).contains(u'\n'));
    }

    void theCountGoesOnAcrossClosingAndReopening()
    {
        button(u"Command4"_s)->click();
        tick(5);
        answerRight(2);
        // Kept before おわる, since the window and its widgets go away afterwards.
        QTimer *timer = timer1();
        button(u"Command3"_s)->click();
        QVERIFY(!timer->isActive());
        // The window is deleted after closing, so the pointer clears only once that happens.
        QTRY_VERIFY(window.isNull());

        // The new window shows no problem, count, countdown, picture or tiles.
        open();
        QVERIFY(!timer1()->isActive());
        QCOMPARE(problem(), QStringList(4, QString()));
        QCOMPARE(caption(u"Label5"_s), QString());
        QCOMPARE(caption(u"Label7"_s), QString());
        QVERIFY(picture()->isHidden());
        QVERIFY(drawn().empty());
        button(u"Command1"_s)->click();
        answerRight();
        // The count still carries over: the game's 2 plus this right answer make 3.
        QCOMPARE(caption(u"Label5"_s), u"3"_s);
        // おわる summed the game of two right answers up before the window closed.
        QCOMPARE(messages->texts, (QStringList{messages::tryNextProblem, messages::tryNextProblem,
                                               faultlessSummary(u"２"_s, u"２"_s), messages::tryNextProblem}));
    }
};

// QTEST_MAIN makes a QApplication, which the form's widgets need.
QTEST_MAIN(TestTuuwanForm)
#include "tst_tuuwanform.moc"
