// What the addition and the subtraction tools share, tried on both.

#include "calcwindow.h"

#include <QApplication>
#include <QPointer>

namespace {

// Gives a test one row per window, under the names the CalcWindow constructor tells apart: only
// "tasiForm" picks the addition window, and any other name picks the subtraction one.
void windows()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("tasiForm") << u"tasiForm"_s;
    QTest::newRow("hikiForm") << u"hikiForm"_s;
}

// A window with a worked problem on it, so that a refusal has something to keep.
void workProblem(const CalcWindow &calc)
{
    // The worked problem runs under a recorder of its own, so whatever it says stays apart from
    // the recorders the tests make after this call and compare exactly.
    MessageRecorder quiet;
    calc.type(u"2 5/6 + 1 1/3"_s);
    // 答え first brings both numbers to sixths, so the band then holds 2 5/6 and 1 2/6, the very
    // texts commonDenominatorKeepsTheRest replaces; 約分 is then tried on that answer as well.
    calc.click(u"Command4"_s);
    calc.click(u"Command5"_s);
}

} // namespace

// Each test builds its own CalcWindow from the window column, so no state is carried from one row
// to the next.
class TestCalcForm : public QObject
{
    Q_OBJECT

private slots:
    // The caption and the operator sign are the only expectations that differ by window;
    // everything else opensAsLaidOut checks is the same for both.
    void opensAsLaidOut_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sign");
        QTest::newRow("tasiForm") << u"tasiForm"_s << u"ルベッタ"_s << u"+"_s;
        QTest::newRow("hikiForm") << u"hikiForm"_s << u"モルジェ"_s << u"-"_s;
    }

    void opensAsLaidOut()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, sign);
        CalcWindow calc(window);
        // Borrowed from calc, which keeps owning the form.
        CalcForm *form = calc.form.get();
        QCOMPARE(form->objectName(), window);
        QCOMPARE(form->windowTitle(), caption);
        QVERIFY(!form->windowIcon().pixmap(32).isNull());
        // Equal minimum and maximum sizes fix the window at 889 by 579, and the absent minimise
        // and maximise hints keep the title bar from offering either.
        QCOMPARE(form->minimumSize(), QSize(889, 579));
        QCOMPARE(form->maximumSize(), QSize(889, 579));
        QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(form->palette().color(QPalette::Window), kernel::systemColour(kernel::SystemColour::ActiveBorder));

        QCOMPARE(calc.label(u"Label3"_s), u"□に問題を入力してください"_s);
        QCOMPARE(calc.label(u"Label1(0)"_s), sign);
        QCOMPARE(calc.label(u"Label1(2)"_s), u"="_s);
        // Nothing is worked yet: the band is empty, and the four empty sign labels joined by
        // single spaces read as three spaces.
        QCOMPARE(calc.band(), QString());
        QCOMPARE(calc.signsBetweenDiagrams(), u"   "_s);
        // Only Line1(0) and Line1(1) show; the four bars band() reads, Line1(2) to Line1(5), start
        // hidden, so their empty fractions drop out of the band.
        QCOMPARE(calc.snapshot().bars, u"110000"_s);
        QVERIFY(calc.drawing().empty());
        // Every box opens empty, in a 36-point font, centred, and with a name for accessibility
        // tools.
        for (int i = 0; i < 6; ++i) {
            QVERIFY(calc.box(i)->text().isEmpty());
            QCOMPARE(calc.box(i)->font().pointSizeF(), 36.0);
            QVERIFY(calc.box(i)->alignment() & Qt::AlignHCenter);
            QVERIFY(!calc.box(i)->accessibleName().isEmpty());
        }
        QCOMPARE(kernel::control<QPushButton>(form, u"Command1"_s)->text(), u"通分(分母）"_s);
        QCOMPARE(kernel::control<QPushButton>(form, u"Command3"_s)->text(), u"通分(分母・分子）"_s);
        // Label1(1), the sign between the converted numbers in the band, is drawn in the tooltip
        // text colour.
        const auto *operatorSign = kernel::control<kernel::Label>(form, u"Label1(1)"_s);
        QCOMPARE(operatorSign->palette().color(QPalette::WindowText),
                 kernel::systemColour(kernel::SystemColour::TooltipText));
        QVERIFY(!operatorSign->autoFillBackground()); // empty: no patch of colour
        // The answer's bar stands left of the reduced answer's, though its index is higher.
        QVERIFY(calc.bar(5)->x() < calc.bar(4)->x());
        // The second whole-part box, Text1(5), sits 8 pixels above the first one, Text1(4).
        QCOMPARE(calc.box(5)->y() + 8, calc.box(4)->y());
    }

    void focusGoesRoundInItsOrder_data() { windows(); }

    void focusGoesRoundInItsOrder()
    {
        QFETCH(QString, window);
        CalcWindow calc(window);
        // The window must be shown and active before focus can be read; it opens with focus in
        // Text1(0).
        calc.form->show();
        QVERIFY(QTest::qWaitForWindowActive(calc.form.get()));
        QCOMPARE(QApplication::focusWidget(), calc.box(0));
        // Tab visits the other fraction boxes, the five step buttons, the two whole-part boxes and
        // おわる, then comes back to Text1(0), closing the round.
        const QStringList order = {u"Text1(1)"_s, u"Text1(2)"_s, u"Text1(3)"_s, u"Command1"_s, u"Command2"_s,
                                   u"Command3"_s, u"Command4"_s, u"Command5"_s, u"Text1(4)"_s, u"Text1(5)"_s,
                                   u"Command6"_s, u"Text1(0)"_s};
        for (const QString &next : order) {
            // Tab goes to whichever widget holds focus, so each step starts where the last one
            // left it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    // 通分(分母） rewrites only the denominators: in 1 1/4 + 2 1/6, 4 and 6 both become 12 and the
    // numerator labels stay empty. In the last row 32767 and 32766 share no factor, so the common
    // denominator is their product, 32767 × 32766 = 1073643522, far past what a box accepts.
    void commonDenominator_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("shown");
        for (const QString &window : {u"tasiForm"_s, u"hikiForm"_s}) {
            const auto row = [&window](const QString &problem, const QString &shown) {
                QTest::addRow("%s %s", qPrintable(window), qPrintable(problem)) << window << problem << shown;
            };
            row(u"1 1/4 + 2 1/6"_s, u"1 /12 2 /12"_s);
            row(u"1/5 + 2/5"_s, u"/5 /5"_s);
            // The numerators are not read, and the whole parts are copied as typed.
            row(u"x/4 + -1/6"_s, u"/12 /12"_s);
            row(u"2.5 1/2 + -1 1/3"_s, u"2.5 /6 -1 /6"_s);
            row(u"32767 1/32767 + 32767 1/32766"_s, u"32767 /1073643522 32767 /1073643522"_s);
        }
    }

    // The recorder exists before the click, so its empty list proves no message was raised; this
    // step also draws nothing.
    void commonDenominator()
    {
        QFETCH(QString, window);
        QFETCH(QString, problem);
        QFETCH(QString, shown);
        MessageRecorder messages;
        CalcWindow calc(window);
        calc.type(problem);
        calc.click(u"Command1"_s);
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(calc.band(), shown);
        QVERIFY(calc.drawing().empty());
    }

    // Only the whole parts and the denominators change; the rest of an earlier
    // answer stays where it was.
    void commonDenominatorKeepsTheRest_data() { windows(); }

    // Worked example: the earlier band holds 2 5/6 and 1 2/6; after typing 1 1/5 + 7/10 they read
    // 1 5/10 and 2/10, because the new whole parts replace the old ones, the empty second whole
    // part shows nothing, and the old numerators 5 and 2 stay beside the new denominator 10.
    void commonDenominatorKeepsTheRest()
    {
        QFETCH(QString, window);
        CalcWindow calc(window);
        workProblem(calc);
        QString before = calc.band();
        // A copy, so the comparison below is against the drawing as it was, not the surface's live
        // list.
        const tiles::Primitives drawn = calc.drawing();
        calc.type(u"1 1/5 + 7/10"_s);
        calc.click(u"Command1"_s);
        QCOMPARE(calc.band(), before.replace(u"2 5/6"_s, u"1 5/10"_s).replace(u"1 2/6"_s, u"2/10"_s));
        QVERIFY(calc.drawing() == drawn);
    }

    // For each window and button, a blank goes into each fraction box in turn, then into all four.
    void emptyBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("messageCount");
        for (const QString &window : {u"tasiForm"_s, u"hikiForm"_s}) {
            // 答え first runs 通分(分母・分子）, whose check empties the boxes, then
            // checks them itself and so says it twice.
            for (const auto &[button, count] :
                 {std::pair{u"Command1"_s, 1}, std::pair{u"Command3"_s, 1}, std::pair{u"Command4"_s, 2}}) {
                for (const QString &problem : {u"3 _/4 + 1 1/2"_s, u"3 1/_ + 1 1/2"_s, u"3 1/4 + 1 _/2"_s,
                                              u"3 1/4 + 1 1/_"_s, u"_/_ + _/_"_s}) {
                    QTest::addRow("%s %s %s", qPrintable(window), qPrintable(button), qPrintable(problem))
                        << window << button << problem << count;
                }
            }
        }
    }

    // An empty fraction box empties all four; the whole parts stay, and nothing
    // else changes. The focus leaves the clicked button for the first box, where
    // the next digit belongs.
    void emptyBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, problem);
        QFETCH(int, messageCount);
        CalcWindow calc(window);
        workProblem(calc);
        calc.type(problem);
        // Expected is the window as typed, with only the fraction boxes Text1(0) to Text1(3)
        // cleared; type() puts the whole parts in Text1(4) and Text1(5), which keep their text.
        Snapshot expected = calc.snapshot();
        for (int i = 0; i < 4; ++i)
            expected.boxes[i].clear();
        MessageRecorder messages;
        // click() alone does not move focus, so the button is focused by hand as a mouse click
        // would leave it; the last check then shows that the window moved focus itself.
        kernel::control<QPushButton>(calc.form.get(), button)->setFocus();
        calc.click(button);
        // The message is expected messageCount times: once for most buttons, twice for 答え.
        QCOMPARE(messages.texts, QStringList(messageCount, messages::enterNumbers));
        QCOMPARE(calc.snapshot(), expected);
        QCOMPARE(calc.form->focusWidget(), calc.box(0));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("box");

        // buttons holds button numbers as digits, and each digit appended to "Command" makes one
        // row; box is the index of the box expected to take focus.
        struct Refusal {
            QString problem;
            QString buttons; // which of 通分(分母）, 通分(分母・分子）, 答え refuse it
            QString message;
            int box;
        };
        // 32767 passes elsewhere in these tests, while 32768 and -32769 count as not a number.
        // 通分(分母） reads only the denominators, so a fault in a numerator or whole part is refused
        // by Command3 and Command4 alone.
        const Refusal refusals[] = {
            {u"1 2/a + 2 3/4"_s, u"134"_s, messages::notANumber, 1},
            {u"1 2/3 + 2 3/32768"_s, u"134"_s, messages::notANumber, 3},
            {u"1 2/3 + 2 3/~"_s, u"134"_s, messages::notANumber, 3},
            {u"1 2a/3 + 2 3/4"_s, u"34"_s, messages::notANumber, 0},
            {u"1 2/3 + 2 -32769/4"_s, u"34"_s, messages::notANumber, 2},
            {u"x 2/3 + 2 3/4"_s, u"34"_s, messages::notANumber, 4},
            {u"1 2/3 + 2,5 3/4"_s, u"34"_s, messages::notANumber, 5},
            {u"1 2/0 + 2 3/4"_s, u"134"_s, messages::denominatorBelowOne, 1},
            {u"1 2/3 + 2 3/-4"_s, u"134"_s, messages::denominatorBelowOne, 3},
            {u"1 -2/3 + 2 3/4"_s, u"34"_s, messages::numeratorBelowZero, 0},
            {u"1 2/3 + 2 -3/4"_s, u"34"_s, messages::numeratorBelowZero, 2},
            {u"-1 2/3 + 2 3/4"_s, u"34"_s, messages::wholeBelowZero, 4},
            {u"1 2/3 + -2 3/4"_s, u"34"_s, messages::wholeBelowZero, 5},
            // Every box goes through the entry rule before any sign is looked at:
            // denominators, then numerators, then whole parts.
            {u"1 a/0 + 2 3/4"_s, u"34"_s, messages::notANumber, 0},
            {u"1 a/0 + 2 3/4"_s, u"1"_s, messages::denominatorBelowOne, 1},
            {u"-1 -2/3 + 2 3/0"_s, u"134"_s, messages::denominatorBelowOne, 3},
            {u"-1 -2/3 + 2 3/4"_s, u"34"_s, messages::numeratorBelowZero, 0},
            {u"-1 2/3 + y 3/4"_s, u"34"_s, messages::notANumber, 5},
        };
        for (const QString &window : {u"tasiForm"_s, u"hikiForm"_s}) {
            for (const Refusal &refusal : refusals) {
                // One row for each window, refusal and refusing button, so Command1 appears only
                // where the digit 1 is listed.
                for (const QChar button : refusal.buttons) {
                    const QString command = u"Command"_s + button;
                    QTest::addRow("%s %s %s", qPrintable(window), qPrintable(command), qPrintable(refusal.problem))
                        << window << command << refusal.problem << refusal.message << refusal.box;
                }
            }
        }
    }

    // One message, the box at fault hands back its text selected, and the window
    // is otherwise as it was.
    void refusals()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, problem);
        QFETCH(QString, message);
        QFETCH(int, box);
        CalcWindow calc(window);
        workProblem(calc);
        calc.type(problem);
        // Taken after typing, so a refusal must keep both the typed boxes and the worked problem's
        // band and pictures.
        const Snapshot before = calc.snapshot();
        MessageRecorder messages;
        calc.click(button);
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(calc.snapshot(), before);
        QCOMPARE(calc.form->focusWidget(), calc.box(box));
        QCOMPARE(calc.box(box)->selectedText(), calc.box(box)->text());
    }

    void cannotReduceWithoutAnAnswer_data() { windows(); }

    // 通分(分母・分子） fills the conversion but gives no answer, so 約分 has nothing to reduce and must
    // leave the window exactly as converted.
    void cannotReduceWithoutAnAnswer()
    {
        QFETCH(QString, window);
        MessageRecorder messages;
        CalcWindow calc(window);
        calc.type(u"1 2/3 + 1 3/4"_s);
        calc.click(u"Command3"_s);
        const Snapshot converted = calc.snapshot();
        calc.click(u"Command5"_s);
        QCOMPARE(messages.texts, QStringList{messages::cannotReduce});
        QCOMPARE(calc.snapshot(), converted);
    }

    // はじめから brings back the window as it opened, ready for a new problem; 約分
    // then has nothing to reduce.
    void startOver_data() { windows(); }

    void startOver()
    {
        QFETCH(QString, window);
        CalcWindow calc(window);
        // Taken before any work: this is the state はじめから must bring back.
        const Snapshot opened = calc.snapshot();
        workProblem(calc);
        // Focused by hand for the same reason as in emptyBox, since click() leaves focus where it
        // is.
        kernel::control<QPushButton>(calc.form.get(), u"Command2"_s)->setFocus();
        calc.click(u"Command2"_s);
        QCOMPARE(calc.snapshot(), opened);
        QCOMPARE(calc.form->focusWidget(), calc.box(0));

        // A fresh recorder, so only 約分's refusal is counted.
        MessageRecorder messages;
        calc.click(u"Command5"_s);
        QCOMPARE(messages.texts, QStringList{messages::cannotReduce});
        QCOMPARE(calc.snapshot(), opened);
    }

    // おわる closes the window; the variables it drew with stay with the program.
    void closes_data() { windows(); }

    void closes()
    {
        QFETCH(QString, window);
        CalcWindow calc(window);
        workProblem(calc);
        // release() takes the form from calc, so closing the window deletes it instead of calc's
        // destructor; the QPointer turns null once that happens.
        QPointer<CalcForm> form(calc.form.release());
        // With this attribute, closing schedules the deletion through the event loop, which is why
        // the check below waits with QTRY_VERIFY.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        kernel::control<QPushButton>(form, u"Command6"_s)->click();
        QTRY_VERIFY(form.isNull());
        // variables belongs to calc rather than to the form, so it can still be read after the
        // form is gone; 9800 is the value the worked problem left in it.
        QCOMPARE(calc.variables.tkitenx, 9800);
    }
};

QTEST_MAIN(TestCalcForm)
#include "tst_calcform.moc"
