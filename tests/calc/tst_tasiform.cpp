#include "calcwindow.h"


class TestTasiForm : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data() { problems(); }
    void conversion() { checkConversion(u"tasiForm"_s); }
    void answer_data() { problems(); }
    void answer() { checkAnswer(u"tasiForm"_s); }
    void reduction_data() { problems(); }
    void reduction() { checkReduction(u"tasiForm"_s); }

    // The largest numbers the pupil can type make denominators of ten digits: they
    // are worked out exactly, drawn and painted.
    void largestNumbersAreExact()
    {
        MessageRecorder messages;
        CalcWindow calc(u"tasiForm"_s);
        calc.type(u"32767 32766/32767 + 32767 32765/32766"_s);
        calc.click(u"Command4"_s);
        calc.click(u"Command5"_s);
        calc.form->grab();
        QCOMPARE(calc.label(u"Label2(4)"_s), u"65535"_s);
        QCOMPARE(calc.label(u"Label2(5)"_s), u"1073577989"_s);
    }

private:
    void problems()
    {
        problemColumns();

        // Each whole part stands above its fraction as typed and as converted; the
        // carried whole is one full tile at 9500, the rest beside it at 11500.
        problemRow(u"1 2/3 + 2 3/4"_s, u"1 8/12 + 2 9/12"_s,
            u"stack 1 at 900; stack 1 at 5300; stack 2 at 3000; stack 2 at 7200; "
            u"tile 8/12 at 5000; tile 9/12 at 7000; tile 2/3 at 500; tile 3/4 at 2500"_s,
            u"1 8/12 + 2 9/12 = 4 5/12"_s, u"tile 12/12 at 9500; tile 5/12 at 11500; stack 3 at 9800"_s);
        // No fraction part left: its labels and bar go, and 約分 has nothing to reduce.
        problemRow(u"1/2 + 1/2"_s, u"1/2 + 1/2"_s,
            u"tile 1/2 at 5000; tile 1/2 at 7000; tile 1/2 at 500; tile 1/2 at 2500"_s,
            u"1/2 + 1/2 = 1"_s, u"tile 2/2 at 9500"_s);
        problemRow(u"1/6 + 1/3"_s, u"1/6 + 2/6"_s,
            u"tile 1/6 at 5000; tile 2/6 at 7000; tile 1/6 at 500; tile 1/3 at 2500"_s,
            u"1/6 + 2/6 = 3/6"_s, u"tile 3/6 at 9500"_s,
            u"1/6 + 2/6 = 3/6 = 1/2"_s, u"tile 1/2 at 9500,7000"_s);
        // A carry puts the reduced fraction below the answer's fraction at 11500.
        problemRow(u"3/4 + 3/4"_s, u"3/4 + 3/4"_s,
            u"tile 3/4 at 5000; tile 3/4 at 7000; tile 3/4 at 500; tile 3/4 at 2500"_s,
            u"3/4 + 3/4 = 1 2/4"_s, u"tile 4/4 at 9500; tile 2/4 at 11500"_s,
            u"3/4 + 3/4 = 1 2/4 = 1 1/2"_s, u"tile 1/2 at 11500,7000"_s);
        problemRow(u"1 1/2 + 1 1/6"_s, u"1 3/6 + 1 1/6"_s,
            u"stack 1 at 900; stack 1 at 5300; stack 1 at 3000; stack 1 at 7200; "
            u"tile 3/6 at 5000; tile 1/6 at 7000; tile 1/2 at 500; tile 1/6 at 2500"_s,
            u"1 3/6 + 1 1/6 = 2 4/6"_s, u"tile 4/6 at 9500; stack 2 at 9800"_s,
            u"1 3/6 + 1 1/6 = 2 4/6 = 2 2/3"_s, u"tile 2/3 at 9500,7000"_s);
        problemRow(u"1/5 + 2/5"_s, u"1/5 + 2/5"_s,
            u"tile 1/5 at 5000; tile 2/5 at 7000; tile 1/5 at 500; tile 2/5 at 2500"_s,
            u"1/5 + 2/5 = 3/5"_s, u"tile 3/5 at 9500"_s);
        // Numerators above their denominators: two wholes carried, one tile for both.
        problemRow(u"5/3 + 1/3"_s, u"5/3 + 1/3"_s,
            u"tile 5/3 at 5000; tile 1/3 at 7000; tile 5/3 at 500; tile 1/3 at 2500"_s,
            u"5/3 + 1/3 = 2"_s, u"tile 3/3 at 9500"_s);
        // Whole parts typed as 0 are copied, but picture no square and add nothing.
        problemRow(u"0 1/2 + 0 1/3"_s, u"0 3/6 + 0 2/6"_s,
            u"tile 3/6 at 5000; tile 2/6 at 7000; tile 1/2 at 500; tile 1/3 at 2500"_s,
            u"0 3/6 + 0 2/6 = 5/6"_s, u"tile 5/6 at 9500"_s);
        // The converted numerators add up beyond 32767, and still come out exact.
        problemRow(u"20000/30000 + 20000/30000"_s, u"20000/30000 + 20000/30000"_s,
            u"tile 20000/30000 at 5000; tile 20000/30000 at 7000; tile 20000/30000 at 500; "
            u"tile 20000/30000 at 2500"_s,
            u"20000/30000 + 20000/30000 = 1 10000/30000"_s,
            u"tile 30000/30000 at 9500; tile 10000/30000 at 11500"_s,
            u"20000/30000 + 20000/30000 = 1 10000/30000 = 1 1/3"_s, u"tile 1/3 at 11500,7000"_s);
        problemRow(u"32767 1/32767 + 32767 1/32766"_s, u"32767 32766/1073643522 + 32767 32767/1073643522"_s,
            u"stack 32767 at 900; stack 32767 at 5300; stack 32767 at 3000; stack 32767 at 7200; "
            u"tile 32766/1073643522 at 5000; tile 32767/1073643522 at 7000; tile 1/32767 at 500; "
            u"tile 1/32766 at 2500"_s,
            u"32767 32766/1073643522 + 32767 32767/1073643522 = 65534 65533/1073643522"_s,
            u"tile 65533/1073643522 at 9500; stack 65534 at 9800"_s);
        problemRow(u"32766/32767 + 32765/32766"_s, u"1073610756/1073643522 + 1073610755/1073643522"_s,
            u"tile 1073610756/1073643522 at 5000; tile 1073610755/1073643522 at 7000; "
            u"tile 32766/32767 at 500; tile 32765/32766 at 2500"_s,
            u"1073610756/1073643522 + 1073610755/1073643522 = 1 1073577989/1073643522"_s,
            u"tile 1073643522/1073643522 at 9500; tile 1073577989/1073643522 at 11500"_s);
    }
};

QTEST_MAIN(TestTasiForm)
#include "tst_tasiform.moc"
