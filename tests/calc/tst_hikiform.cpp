/*
 * Tests the subtraction window on its own. Its conversion, answer and reduction tests all take
 * their rows from problems(), and each one hands the window's name to the shared checks, which
 * type the problem, press the step buttons and compare the band and the drawing with the row,
 * whose pictures are written as text. firstNumberTooSmall covers problems whose first number is
 * the smaller, answered right after a fully worked problem. largestNumbersAreExact takes the
 * biggest numbers the boxes accept through 答え and 約分.
 */
#include "calcwindow.h"


class TestHikiForm : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data() { problems(); }
    void conversion() { checkConversion(u"hikiForm"_s); }
    void answer_data() { problems(); }
    void answer() { checkAnswer(u"hikiForm"_s); }
    void reduction_data() { problems(); }
    void reduction() { checkReduction(u"hikiForm"_s); }

    // These rows have the second number larger after conversion: in 1/2 - 2/3 the sixths give 3/6
    // against 4/6.
    void firstNumberTooSmall_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("converted");
        QTest::addColumn<QString>("conversionPictures");

        QTest::newRow("1/2 - 2/3") << u"1/2 - 2/3"_s << u"3/6 - 4/6"_s
                                   << u"tile 3/6 at 5000; tile 4/6 at 7000; tile 1/2 at 500; tile 2/3 at 2500"_s;
        // A whole part of 0 has no whole to lend: no borrowed tile.
        QTest::newRow("0 1/4 - 2/3") << u"0 1/4 - 2/3"_s << u"0 3/12 - 8/12"_s
                                     << u"tile 3/12 at 5000; tile 8/12 at 7000; tile 1/4 at 500; tile 2/3 at 2500"_s;
        // Equal whole parts do not settle it: a whole is borrowed and drawn as a 4/4 tile, yet 1
        // 1/4 is still below 1 2/4.
        QTest::newRow("1 1/4 - 1 2/4") << u"1 1/4 - 1 2/4"_s << u"1 1/4 - 1 2/4"_s
                                       << u"stack 1 at 900; stack 1 at 3000; stack 1 at 7200; tile 4/4 at 5000,7000; "
                                          u"tile 1/4 at 5000; tile 2/4 at 7000; tile 1/4 at 500; tile 2/4 at 2500"_s;
        // An empty whole part is below the typed 1, so 1/2 against 1 1/2 is refused, and
        // conversion leaves both halves as they are.
        QTest::newRow("1/2 - 1 1/2") << u"1/2 - 1 1/2"_s << u"1/2 - 1 1/2"_s
                                     << u"stack 1 at 3000; stack 1 at 7200; "
                                        u"tile 1/2 at 5000; tile 1/2 at 7000; tile 1/2 at 500; tile 1/2 at 2500"_s;
    }

    // 答え shows the conversion as 通分(分母・分子） does, then says that the first
    // number must not be the smaller. The answer of the problem before goes: its
    // numbers, signs, bars and pictures, so that no false equation stands on the
    // screen, and 約分 finds no answer to reduce.
    void firstNumberTooSmall()
    {
        QFETCH(QString, problem);
        QFETCH(QString, converted);
        QFETCH(QString, conversionPictures);
        // Recorded from the start, so the earlier problem must raise nothing before the single
        // refusal expected below.
        MessageRecorder messages;
        CalcWindow calc(u"hikiForm"_s);
        calc.type(u"5/6 - 1/3"_s);
        // The problem before is answered and reduced, leaving a full band, bars and pictures that
        // the refusal must clear.
        calc.click(u"Command4"_s);
        calc.click(u"Command5"_s);
        QCOMPARE(calc.band(), u"5/6 - 2/6 = 3/6 = 1/2"_s);

        calc.type(problem);
        calc.click(u"Command4"_s);
        QCOMPARE(messages.texts, QStringList{messages::minuendTooSmall});
        QCOMPARE(calc.band(), converted);
        // The bars of the answer and of the reduced answer go hidden along with the old answer.
        for (int index : {4, 5})
            QVERIFY(calc.bar(index)->isHidden());
        QCOMPARE(described(calc.drawing()), described(pictures(conversionPictures)));
        // Focus goes to Text1(4), the first number's whole-part box.
        QCOMPARE(calc.form->focusWidget(), calc.box(4));

        calc.click(u"Command5"_s);
        // With the earlier answer gone, 約分 refuses and adds its message after the first one.
        QCOMPARE(messages.texts, (QStringList{messages::minuendTooSmall, messages::cannotReduce}));
        QCOMPARE(calc.band(), converted);
    }

    void largestNumbersAreExact()
    {
        MessageRecorder messages;
        CalcWindow calc(u"hikiForm"_s);
        // Worked example: both fractions become 1073643522ths, 32766 against 32767; borrowing one
        // whole gives 1073643522 + 32766 − 32767 = 1073643521 and leaves 32766 wholes, and the
        // band ends with that answer, with no reduced part after it.
        calc.type(u"32767 1/32767 - 1/32766"_s);
        calc.click(u"Command4"_s);
        calc.click(u"Command5"_s);
        // Paints the whole window once with these numbers before the band is read.
        calc.form->grab();
        QCOMPARE(calc.band(), u"32767 32766/1073643522 - 32767/1073643522 = 32766 1073643521/1073643522"_s);
    }

private:
    void problems()
    {
        // Rows for checkConversion, checkAnswer and checkReduction; the two reduction columns are
        // left out where 約分 is expected to refuse.
        problemColumns();

        // The first fraction part is the smaller: one whole leaves the first stack
        // (two squares at 5300, not three) and lies as a full tile at 5000, 7000.
        problemRow(u"3 1/4 - 1 2/3"_s, u"3 3/12 - 1 8/12"_s,
            u"stack 3 at 900; stack 1 at 3000; stack 1 at 7200; stack 2 at 5300; tile 12/12 at 5000,7000; "
            u"tile 3/12 at 5000; tile 8/12 at 7000; tile 1/4 at 500; tile 2/3 at 2500"_s,
            u"3 3/12 - 1 8/12 = 1 7/12"_s, u"tile 7/12 at 9500; stack 1 at 9800"_s);
        // Worked example: 2/3 and 1/2 become 4/6 and 3/6, and 4 − 3 leaves 1/6, with no whole and
        // so no stack at 9800.
        problemRow(u"2/3 - 1/2"_s, u"4/6 - 3/6"_s,
            u"tile 4/6 at 5000; tile 3/6 at 7000; tile 2/3 at 500; tile 1/2 at 2500"_s,
            u"4/6 - 3/6 = 1/6"_s, u"tile 1/6 at 9500"_s);
        // Borrowing the only whole leaves no square at 5300.
        problemRow(u"1 1/4 - 2/3"_s, u"1 3/12 - 8/12"_s,
            u"stack 1 at 900; tile 12/12 at 5000,7000; "
            u"tile 3/12 at 5000; tile 8/12 at 7000; tile 1/4 at 500; tile 2/3 at 2500"_s,
            u"1 3/12 - 8/12 = 7/12"_s, u"tile 7/12 at 9500"_s);
        // 0/4 is below 1/4, so a whole is borrowed: 4/4 − 1/4 leaves 3/4, and 3 − 1 − 1 leaves 1
        // whole.
        problemRow(u"3 0/4 - 1 1/4"_s, u"3 0/4 - 1 1/4"_s,
            u"stack 3 at 900; stack 1 at 3000; stack 1 at 7200; stack 2 at 5300; tile 4/4 at 5000,7000; "
            u"tile 0/4 at 5000; tile 1/4 at 7000; tile 0/4 at 500; tile 1/4 at 2500"_s,
            u"3 0/4 - 1 1/4 = 1 3/4"_s, u"tile 3/4 at 9500; stack 1 at 9800"_s);
        // Equal fraction parts need no borrowing, so no 2/2 tile is drawn; nothing is left of the
        // fraction and the answer is the bare whole 1.
        problemRow(u"2 1/2 - 1 1/2"_s, u"2 1/2 - 1 1/2"_s,
            u"stack 2 at 900; stack 1 at 3000; stack 1 at 7200; stack 2 at 5300; "
            u"tile 1/2 at 5000; tile 1/2 at 7000; tile 1/2 at 500; tile 1/2 at 2500"_s,
            u"2 1/2 - 1 1/2 = 1"_s, u"stack 1 at 9800"_s);
        // Nothing remains at all: the band stops at the equals sign, no answer picture is drawn,
        // and 約分 is expected to refuse.
        problemRow(u"1/2 - 1/2"_s, u"1/2 - 1/2"_s,
            u"tile 1/2 at 5000; tile 1/2 at 7000; tile 1/2 at 500; tile 1/2 at 2500"_s,
            u"1/2 - 1/2 ="_s, {});
        // 3/6 reduces to 1/2, drawn at 9500 with its top at 7000 rather than the usual 5000.
        problemRow(u"5/6 - 1/3"_s, u"5/6 - 2/6"_s,
            u"tile 5/6 at 5000; tile 2/6 at 7000; tile 5/6 at 500; tile 1/3 at 2500"_s,
            u"5/6 - 2/6 = 3/6"_s, u"tile 3/6 at 9500"_s,
            u"5/6 - 2/6 = 3/6 = 1/2"_s, u"tile 1/2 at 9500,7000"_s);
        // An empty first whole part counts as 0 against a typed second one.
        problemRow(u"5/2 - 1 1/2"_s, u"5/2 - 1 1/2"_s,
            u"stack 1 at 3000; stack 1 at 7200; "
            u"tile 5/2 at 5000; tile 1/2 at 7000; tile 5/2 at 500; tile 1/2 at 2500"_s,
            u"5/2 - 1 1/2 = 1"_s, u"stack 1 at 9800"_s);
        // A typed 0 whole part draws no stacks, just as an empty one does.
        problemRow(u"3/4 - 0 1/4"_s, u"3/4 - 0 1/4"_s,
            u"tile 3/4 at 5000; tile 1/4 at 7000; tile 3/4 at 500; tile 1/4 at 2500"_s,
            u"3/4 - 0 1/4 = 2/4"_s, u"tile 2/4 at 9500"_s,
            u"3/4 - 0 1/4 = 2/4 = 1/2"_s, u"tile 1/2 at 9500,7000"_s);
        // A difference of a whole or more between the fraction parts is a whole.
        problemRow(u"5/3 - 1/3"_s, u"5/3 - 1/3"_s,
            u"tile 5/3 at 5000; tile 1/3 at 7000; tile 5/3 at 500; tile 1/3 at 2500"_s,
            u"5/3 - 1/3 = 1 1/3"_s, u"tile 1/3 at 9500; stack 1 at 9800"_s);
        // The whole parts counted in strips go beyond 32767, and still come out exact.
        problemRow(u"2 1/20000 - 1 3/20000"_s, u"2 1/20000 - 1 3/20000"_s,
            u"stack 2 at 900; stack 1 at 3000; stack 1 at 7200; stack 1 at 5300; tile 20000/20000 at 5000,7000; "
            u"tile 1/20000 at 5000; tile 3/20000 at 7000; tile 1/20000 at 500; tile 3/20000 at 2500"_s,
            u"2 1/20000 - 1 3/20000 = 19998/20000"_s, u"tile 19998/20000 at 9500"_s,
            u"2 1/20000 - 1 3/20000 = 19998/20000 = 9999/10000"_s, u"tile 9999/10000 at 9500,7000"_s);
        // Worked example: 32766 − 32767 needs a borrowed whole, giving 1073643522 + 32766 − 32767
        // = 1073643521, and 32767 − 32766 − 1 leaves no whole, so the answer is a bare fraction.
        problemRow(u"32767 1/32767 - 32766 1/32766"_s, u"32767 32766/1073643522 - 32766 32767/1073643522"_s,
            u"stack 32767 at 900; stack 32766 at 3000; stack 32766 at 7200; stack 32766 at 5300; "
            u"tile 1073643522/1073643522 at 5000,7000; tile 32766/1073643522 at 5000; "
            u"tile 32767/1073643522 at 7000; tile 1/32767 at 500; tile 1/32766 at 2500"_s,
            u"32767 32766/1073643522 - 32766 32767/1073643522 = 1073643521/1073643522"_s,
            u"tile 1073643521/1073643522 at 9500"_s);
    }
};

QTEST_MAIN(TestHikiForm)
#include "tst_hikiform.moc"
