/*
 * Checks the common-denominator quiz's rule for a right answer and how its problems are drawn.
 * quiz::isLeastCommonAnswer must accept both fractions only when they are written over the least
 * common multiple. quiz::drawCommonProblem takes its draws in the order q1, q2 (redrawn while it
 * equals q1), p1, p2. Each drawing slot builds its UniformSequence before drawing, and the last
 * slot sweeps every pair of denominators for the ranges 2 to 10 and 1 to one below the
 * denominator.
 */
#include "quiz/commonproblem.h"

#include "support/recorders.h"

#include <QTest>

namespace {

// The draw that makes UniformSequence pick value among count values starting at base: drawFor(4,
// 9, 2) picks 4 from 2 to 10.
double drawFor(qint64 value, qint64 count, qint64 base)
{
    return UniformSequence::drawFor(value, count, base);
}

} // namespace

Q_DECLARE_METATYPE(quiz::CommonProblem)
Q_DECLARE_METATYPE(quiz::CommonAnswer)

class TestCommonProblem : public QObject
{
    Q_OBJECT

private slots:
    void answerRule_data()
    {
        using P = quiz::CommonProblem;
        using A = quiz::CommonAnswer;
        // Rows list the fields in order: p1, q1, p2, q2 for a problem and x1, y1, x2, y2 for an
        // answer.
        QTest::addColumn<quiz::CommonProblem>("problem");
        QTest::addColumn<quiz::CommonAnswer>("answer");
        QTest::addColumn<bool>("right");

        const P quarterAndSixth{.p1 = 1, .q1 = 4, .p2 = 1, .q2 = 6};
        // 12 is lcm(4, 6); 24 is a common multiple but not the least, and swapped or mismatched
        // numerators are wrong.
        QTest::newRow("1/4 1/6 at 12") << quarterAndSixth << A{3, 12, 2, 12} << true;
        QTest::newRow("1/4 1/6 at 24") << quarterAndSixth << A{6, 24, 4, 24} << false;
        QTest::newRow("1/4 1/6 swapped") << quarterAndSixth << A{2, 12, 3, 12} << false;
        QTest::newRow("1/4 1/6 one numerator off") << quarterAndSixth << A{3, 12, 3, 12} << false;
        QTest::newRow("2/3 3/8, larger on the right") << P{2, 3, 3, 8} << A{16, 24, 9, 24} << true;
        // One denominator may itself be the least multiple, which leaves its fraction as given.
        QTest::newRow("1/2 3/4, the larger denominator") << P{1, 2, 3, 4} << A{2, 4, 3, 4} << true;
        // The problem's fractions are not reduced first: 2/4 and 1/3 go to 12, and 3/6 with 2/6 is
        // wrong though the sizes match.
        QTest::newRow("2/4 1/3 at 12") << P{2, 4, 1, 3} << A{6, 12, 4, 12} << true;
        QTest::newRow("2/4 1/3 reduced first") << P{2, 4, 1, 3} << A{3, 6, 2, 6} << false;
        QTest::newRow("3/5 2/7 at 35") << P{3, 5, 2, 7} << A{21, 35, 10, 35} << true;
        // The second denominator is checked as well as the first.
        QTest::newRow("3/5 2/7 denominators differ") << P{3, 5, 2, 7} << A{21, 35, 10, 36} << false;
    }

    void answerRule()
    {
        QFETCH(quiz::CommonProblem, problem);
        QFETCH(quiz::CommonAnswer, answer);
        QFETCH(bool, right);
        QCOMPARE(quiz::isLeastCommonAnswer(problem, answer), right);
    }

    // q1, then q2 again and again while it equals q1, then p1 and p2.
    void drawsDenominatorsThenNumerators()
    {
        // q1 is 4, then q2 is drawn as 4 twice, each time meeting q1, and then as 6; p1 is 3 from
        // 1 to 3 and p2 is 5 from 1 to 5. The last four draws make the second problem.
        UniformSequence draws{drawFor(4, 9, 2), drawFor(4, 9, 2), drawFor(4, 9, 2), drawFor(6, 9, 2),
                              drawFor(3, 3, 1), drawFor(5, 5, 1),
                              drawFor(10, 9, 2), drawFor(2, 9, 2), drawFor(9, 9, 1), drawFor(1, 1, 1)};
        QCOMPARE(quiz::drawCommonProblem(), (quiz::CommonProblem{.p1 = 3, .q1 = 4, .p2 = 5, .q2 = 6}));
        // The next problem starts right after the last draw of this one.
        QCOMPARE(quiz::drawCommonProblem(), (quiz::CommonProblem{.p1 = 9, .q1 = 10, .p2 = 1, .q2 = 2}));
    }

    void drawsStayInTheirRanges_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("other");
        QTest::addColumn<quiz::CommonProblem>("problem");

        // The second denominator is drawn once more after it meets the first.
        QTest::newRow("lowest") << 0.0 << 0.999999 << quiz::CommonProblem{.p1 = 1, .q1 = 2, .p2 = 9, .q2 = 10};
        // 0.999999 gives 10 for q1 and for the clashing q2, 0.0 redraws q2 as 2, then p1 is 9 and
        // p2 is 1.
        QTest::newRow("highest") << 0.999999 << 0.0 << quiz::CommonProblem{.p1 = 9, .q1 = 10, .p2 = 1, .q2 = 2};
    }

    void drawsStayInTheirRanges()
    {
        QFETCH(double, first);
        QFETCH(double, other);
        QFETCH(quiz::CommonProblem, problem);
        // In order: q1, the q2 that meets it, the redraw of q2, p1, p2.
        UniformSequence draws{first, first, other, first, other};
        QCOMPARE(quiz::drawCommonProblem(), problem);
    }

    void everyProblemIsTwoProperFractionsWithDifferentDenominators()
    {
        for (int q1 = 0; q1 < 9; ++q1) {
            for (int q2 = 0; q2 < 9; ++q2) {
                for (double numeratorDraw : {0.0, 0.999999}) {
                    // (i + 0.5) / 9 lies in the middle of the i-th of nine equal bands, aiming at
                    // denominator i + 2 well away from a band edge.
                    std::vector<double> values{(q1 + 0.5) / 9, (q2 + 0.5) / 9};
                    if (q2 == q1)
                        values.push_back(((q2 + 4) % 9 + 0.5) / 9);
                    // 0.0 and 0.999999 push both numerators to the two ends of their ranges.
                    values.insert(values.end(), {numeratorDraw, numeratorDraw});
                    UniformSequence draws(values);
                    const quiz::CommonProblem problem = quiz::drawCommonProblem();
                    QVERIFY(problem.q1 >= 2 && problem.q1 <= 10);
                    QVERIFY(problem.q2 >= 2 && problem.q2 <= 10);
                    QVERIFY(problem.q1 != problem.q2);
                    QVERIFY(problem.p1 >= 1 && problem.p1 < problem.q1);
                    QVERIFY(problem.p2 >= 1 && problem.p2 < problem.q2);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCommonProblem)
#include "tst_commonproblem.moc"
