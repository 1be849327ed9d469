/*
 * Checks the reduction quiz's two rules: isLowestTerms accepts an answer only when it is the
 * problem's fraction in lowest terms with both parts positive. drawReductionProblem builds a/b
 * scaled by f from three draws, taken in the order b, a, f. Each UniformSequence made in a test
 * supplies the draws that the following drawReductionProblem calls read, so a test fixes a problem
 * by choosing its draws.
 */
#include "quiz/reductionproblem.h"

#include "support/recorders.h"


#include <QTest>

#include <numeric>

namespace {

// Gives the draw that lands on value among count values starting at base. For example, drawFor(4,
// 8, 2) picks b = 4 out of 2 to 9.
double drawFor(qint64 value, qint64 count, qint64 base)
{
    return UniformSequence::drawFor(value, count, base);
}

} // namespace

// Registers the problem type so the data table can hold whole problems in a column.
Q_DECLARE_METATYPE(quiz::ReductionProblem)

class TestReductionProblem : public QObject
{
    Q_OBJECT

private slots:
    void answerRule_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<qint64>("answerNumerator");
        QTest::addColumn<qint64>("answerDenominator");
        QTest::addColumn<bool>("right");

        // Only the fully reduced, positive form counts. 12/18 shares 6, so 2/3 is right; 4/6 still
        // shares 2, and -2/-3 is equal in value but refused.
        QTest::newRow("12/18 as 2/3") << 12LL << 18LL << 2LL << 3LL << true;
        QTest::newRow("12/18 reduced part of the way") << 12LL << 18LL << 4LL << 6LL << false;
        QTest::newRow("12/18 not reduced") << 12LL << 18LL << 12LL << 18LL << false;
        QTest::newRow("12/18 upside down") << 12LL << 18LL << 3LL << 2LL << false;
        QTest::newRow("12/18 as -2/-3") << 12LL << 18LL << -2LL << -3LL << false;
        // The problem is judged by its value, not by its draw. 6/12 comes from 2/4 scaled by 3,
        // yet 2/4 is wrong because it still shares 2.
        QTest::newRow("6/12 from 2/4 as 1/2") << 6LL << 12LL << 1LL << 2LL << true;
        QTest::newRow("6/12 as the drawn 2/4") << 6LL << 12LL << 2LL << 4LL << false;
        QTest::newRow("6/12 as 3/6") << 6LL << 12LL << 3LL << 6LL << false;
        QTest::newRow("72/81 as 8/9") << 72LL << 81LL << 8LL << 9LL << true;
        QTest::newRow("2/4 as 1/2") << 2LL << 4LL << 1LL << 2LL << true;
        QTest::newRow("2/4 as 5/3") << 2LL << 4LL << 5LL << 3LL << false;
    }

    void answerRule()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(qint64, answerNumerator);
        QFETCH(qint64, answerDenominator);
        QFETCH(bool, right);
        QCOMPARE(quiz::isLowestTerms(numerator, denominator, answerNumerator, answerDenominator), right);
    }

    // b first, then a from 1 to b - 1, then f: 2/4 scaled by 3 is 6/12.
    void drawsDenominatorNumeratorThenFactor()
    {
        // Each count follows the range its draw serves: 8 for b in 2 to 9, b - 1 for a (3 when b =
        // 4, 8 when b = 9), and 8 for f.
        UniformSequence draws{drawFor(4, 8, 2), drawFor(2, 3, 1), drawFor(3, 8, 2),
                              drawFor(9, 8, 2), drawFor(5, 8, 1), drawFor(7, 8, 2)};
        const quiz::ReductionProblem first = quiz::drawReductionProblem();
        QCOMPARE(first, (quiz::ReductionProblem{.a = 2, .b = 4, .f = 3}));
        QCOMPARE(first.numerator(), 6);
        QCOMPARE(first.denominator(), 12);
        // Exactly three draws a problem: the next one starts where this one ended.
        QCOMPARE(quiz::drawReductionProblem(), (quiz::ReductionProblem{.a = 5, .b = 9, .f = 7}));
    }

    void drawsStayInTheirRanges_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<quiz::ReductionProblem>("problem");

        // One draw serves every pick. So 0.0 yields the bottom of each range (1/2 scaled by 2),
        // and 0.999999 yields the top (8/9 scaled by 9).
        QTest::newRow("lowest draws") << 0.0 << quiz::ReductionProblem{.a = 1, .b = 2, .f = 2};
        QTest::newRow("highest draws") << 0.999999 << quiz::ReductionProblem{.a = 8, .b = 9, .f = 9};
    }

    void drawsStayInTheirRanges()
    {
        QFETCH(double, draw);
        QFETCH(quiz::ReductionProblem, problem);
        UniformSequence draws{draw};
        QCOMPARE(quiz::drawReductionProblem(), problem);
    }

    // Across the whole range of draws the problem is proper and always reducible.
    void everyProblemCanBeReduced()
    {
        for (int b = 0; b < 8; ++b) {
            for (double numeratorDraw : {0.0, 0.5, 0.999999}) {
                for (int f = 0; f < 8; ++f) {
                    // (b + 0.5) / 8 lands in the middle of the b-th of eight slices, so the loops
                    // reach every b and f from 2 to 9, with a at its low, middle and high end.
                    UniformSequence draws{(b + 0.5) / 8, numeratorDraw, (f + 0.5) / 8};
                    const quiz::ReductionProblem problem = quiz::drawReductionProblem();
                    QVERIFY(problem.b >= 2 && problem.b <= 9);
                    QVERIFY(problem.a >= 1 && problem.a < problem.b);
                    QVERIFY(problem.f >= 2 && problem.f <= 9);
                    QVERIFY(problem.numerator() < problem.denominator());
                    // gcd(f·b, f·a) is f·gcd(b, a), so it is at least f. For 2/4 scaled by 3,
                    // gcd(12, 6) = 6 >= 3.
                    QVERIFY(std::gcd(problem.denominator(), problem.numerator()) >= problem.f);
                    // With f at least 2, the drawn fraction is never already in lowest terms.
                    QVERIFY(!quiz::isLowestTerms(problem.numerator(), problem.denominator(), problem.numerator(),
                                                 problem.denominator()));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestReductionProblem)
#include "tst_reductionproblem.moc"
