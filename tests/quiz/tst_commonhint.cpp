/*
 * Checks quiz::commonHint, the hint shown after a wrong answer in the common-denominator quiz, and
 * quiz::commonMistake, the kind of mistake kept in the learning record. Hand-written rows pin the
 * text for each kind of answer and each try count, with zero, negative and qint64-extreme values
 * among them. Generated rows sweep every pair of proper fractions with different denominators from
 * 2 to 10 and build each kind of answer from a least common multiple the test works out itself. A
 * last slot checks that the recorded key and the hint agree on the same answers.
 */
#include "quiz/commonhint.h"
#include "quiz/commonproblem.h"

#include <QTest>

#include <QMap>

#include <limits>
#include <numeric>

using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH need these structs known to QMetaType, so that a row can carry a
// whole problem and a whole answer.
Q_DECLARE_METATYPE(quiz::CommonProblem)
Q_DECLARE_METATYPE(quiz::CommonAnswer)

namespace {

// The ends of qint64, passed as numerators and denominators so that the hint code meets values at
// the edge of the type.
constexpr qint64 largest = std::numeric_limits<qint64>::max();
constexpr qint64 smallest = std::numeric_limits<qint64>::min();

// Three shapes of problem: 4 and 6 share a factor (least common multiple 12, not the product 24),
// 2 divides 4 (4 itself), and 3 and 8 are coprime (24, their product).
const quiz::CommonProblem quarterAndSixth{.p1 = 1, .q1 = 4, .p2 = 1, .q2 = 6};
const quiz::CommonProblem halfAndThreeQuarters{.p1 = 1, .q1 = 2, .p2 = 3, .q2 = 4};
const quiz::CommonProblem twoThirdsAndThreeEighths{.p1 = 2, .q1 = 3, .p2 = 3, .q2 = 8};

// x1 / y and x2 / y: the right denominator repeats the left one, as in the window.
quiz::CommonAnswer answer(qint64 x1, qint64 y, qint64 x2)
{
    // Every answer in this file is made here, so y2 always equals y1 and only one denominator is
    // ever varied.
    return {.x1 = x1, .y1 = y, .x2 = x2, .y2 = y};
}

} // namespace

// Each slot either fetches one row and compares the hint text, or loops over generated problems
// and checks each case itself.
class TestCommonHint : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of answer, the first that applies, on the first wrong try; the
    // second wrong try adds the least common multiple, the third and later ones the
    // answer; a right answer has no hint whatever came before.
    void hint_data()
    {
        // tries is the number of this try, starting at 1; an empty hint stands for a right answer.
        QTest::addColumn<quiz::CommonProblem>("problem");
        QTest::addColumn<quiz::CommonAnswer>("answer");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("hint");

        // The first-try texts, one per kind of mistake; the rows for later tries repeat one of
        // them and add a second line.
        const QString smaller = u"通分はできています。分母をもっと小さくできます。"_s;
        const QString multiply = u"分母にかけた数を、分子にもかけます。"_s;
        const QString left = u"左の分子の計算をたしかめましょう。"_s;
        const QString right = u"右の分子の計算をたしかめましょう。"_s;
        const QString both = u"両方の分子の計算をたしかめましょう。"_s;
        // The common-multiple text names the problem's denominators, so this copy fits only
        // quarterAndSixth; the 2/3 and 3/8 row spells out its own.
        const QString fourAndSix = u"分母は、4 と 6 の両方でわり切れる数にします。"_s;

        // A row of the first wrong try.
        const auto row = [](const char *name, const quiz::CommonProblem &problem, const quiz::CommonAnswer &answer,
                            const QString &hint) { QTest::newRow(name) << problem << answer << 1 << hint; };
        // 1/4 is 3/12 and 1/6 is 2/12, so this is the right answer and the hint is empty.
        row("1/4 and 1/6 right", quarterAndSixth, answer(3, 12, 2), {});
        // 24 is a common multiple but not the least; 6 and 4 are the right numerators for 24, so
        // only the denominator is faulted.
        row("1/4 and 1/6 at 24", quarterAndSixth, answer(6, 24, 4), smaller);
        row("1/2 and 3/4 at 8", halfAndThreeQuarters, answer(4, 8, 6), smaller);
        row("2/3 and 3/8 at 48", twoThirdsAndThreeEighths, answer(32, 48, 18), smaller);
        // Numerators 1 and 1 copied from the problem under a common denominator: only the
        // denominators were multiplied, at 12 as at 24.
        row("numerators left at 12", quarterAndSixth, answer(1, 12, 1), multiply);
        row("numerators left at 24", quarterAndSixth, answer(1, 24, 1), multiply);
        // 3/4 needs nothing at 4, but 1/2 does.
        row("1/2 and 3/4, numerators left", halfAndThreeQuarters, answer(1, 4, 3), multiply);
        row("2/3 and 3/8, numerators left", twoThirdsAndThreeEighths, answer(2, 24, 3), multiply);
        // The left 3 is right for 12, but the right numerator stays at 1 instead of 2.
        row("right numerator wrong", quarterAndSixth, answer(3, 12, 1), right);
        // At 24 the left 16 is right and 3 is the problem's right numerator left unscaled; with
        // only one numerator left, the hint names that side, not the multiplying.
        row("right numerator left, left one scaled", twoThirdsAndThreeEighths, answer(16, 24, 3), right);
        // The mirror case: 1 is 1/4's numerator unscaled, while 2 is right for 1/6 at 12.
        row("left numerator left, right one scaled", quarterAndSixth, answer(1, 12, 2), left);
        row("left numerator wrong at 24", quarterAndSixth, answer(4, 24, 4), left);
        row("both numerators wrong", quarterAndSixth, answer(4, 12, 3), both);
        // 2 and 3 are the right numbers on the wrong sides, which counts as both numerators wrong.
        row("numerators swapped", quarterAndSixth, answer(2, 12, 3), both);
        row("numerators 0", quarterAndSixth, answer(0, 12, 0), both);
        row("negative numerators", quarterAndSixth, answer(-3, 12, -2), both);
        // The denominator 12 is a common multiple, so even extreme numerators are judged only as
        // numerators.
        row("smallest numerators", quarterAndSixth, answer(smallest, 12, smallest), both);
        row("largest numerators", quarterAndSixth, answer(largest, 12, largest), both);
        // 8 is divisible by 4 but not by 6, 18 by 6 but not by 4, 10 by neither; each gets the
        // text that names 4 and 6.
        row("a multiple of the left denominator only", quarterAndSixth, answer(3, 8, 2), fourAndSix);
        row("a multiple of the right denominator only", quarterAndSixth, answer(3, 18, 2), fourAndSix);
        row("a multiple of neither", quarterAndSixth, answer(3, 10, 2), fourAndSix);
        // 10 is 4 + 6, the sum of the denominators, and neither divides it.
        row("the sum of the denominators", quarterAndSixth, answer(6, 10, 4), fourAndSix);
        // A zero denominator and the negative multiple -12 are not accepted as common multiples.
        row("denominator 0", quarterAndSixth, answer(0, 0, 0), fourAndSix);
        row("negative common multiple", quarterAndSixth, answer(-3, -12, -2), fourAndSix);
        row("the largest number a box takes", quarterAndSixth, answer(32767, 32767, 32767), fourAndSix);
        // 2^63 − 1 is odd and −2^63 has no factor 3, so neither is a multiple of both 4 and 6.
        row("largest denominator", quarterAndSixth, answer(1, largest, 1), fourAndSix);
        row("smallest denominator", quarterAndSixth, answer(1, smallest, 1), fourAndSix);
        row("2/3 and 3/8 at 8", twoThirdsAndThreeEighths, answer(2, 8, 3),
            u"分母は、3 と 8 の両方でわり切れる数にします。"_s);
        // 12 × 768614336404564650, near the largest whole number.
        row("huge common multiple, numerators right for it", quarterAndSixth,
            answer(2305843009213693950LL, 9223372036854775800LL, 1537228672809129300LL), smaller);
        // Numerators copied from the problem over the same huge multiple of 12 get the multiply
        // hint, as they do at 12 and at 24.
        row("huge common multiple, numerators left", quarterAndSixth, answer(1, 9223372036854775800LL, 1), multiply);

        // From the second wrong try a second line follows the first-try text, here the least
        // common multiple 12 of 4 and 6.
        QTest::newRow("1/4 and 1/6, second try")
            << quarterAndSixth << answer(6, 24, 4) << 2
            << u"通分はできています。分母をもっと小さくできます。\n4 と 6 の最小公倍数は 12 です。"_s;
        // From the third try on, the second line gives the full answer, 3 and 2 over 12.
        QTest::newRow("1/4 and 1/6, third try")
            << quarterAndSixth << answer(3, 10, 2) << 3
            << u"分母は、4 と 6 の両方でわり切れる数にします。\n答えは 12分の3 と 12分の2 です。"_s;
        QTest::newRow("2/3 and 3/8, second try")
            << twoThirdsAndThreeEighths << answer(2, 24, 3) << 2
            << u"分母にかけた数を、分子にもかけます。\n3 と 8 の最小公倍数は 24 です。"_s;
        // On the fifth try the second line still gives the answer; 3/8 is 9/24.
        QTest::newRow("2/3 and 3/8, fifth try")
            << twoThirdsAndThreeEighths << answer(16, 24, 3) << 5
            << u"右の分子の計算をたしかめましょう。\n答えは 24分の16 と 24分の9 です。"_s;
        // An all-zero answer on the third try gets the text naming 2 and 4, and then the answer
        // 2/4 and 3/4.
        QTest::newRow("1/2 and 3/4, third try at 0")
            << halfAndThreeQuarters << answer(0, 0, 0) << 3
            << u"分母は、2 と 4 の両方でわり切れる数にします。\n答えは 4分の2 と 4分の3 です。"_s;
        // A right answer gets no hint, even after two wrong tries.
        QTest::newRow("right on the third try") << quarterAndSixth << answer(3, 12, 2) << 3 << QString();
    }

    // Every problem the quiz can pose, with every kind of answer made from it at
    // the least common denominator the test works out; both numerators copied from
    // the problem are named so, whatever else the answer is.
    void everyProblemEveryKindOfAnswer_data()
    {
        QTest::addColumn<quiz::CommonProblem>("problem");
        QTest::addColumn<quiz::CommonAnswer>("answer");
        QTest::addColumn<QString>("hint");

        const QString smaller = u"通分はできています。分母をもっと小さくできます。"_s;
        const QString multiply = u"分母にかけた数を、分子にもかけます。"_s;
        const QString left = u"左の分子の計算をたしかめましょう。"_s;
        const QString right = u"右の分子の計算をたしかめましょう。"_s;
        const QString both = u"両方の分子の計算をたしかめましょう。"_s;

        // count checks at the end that the loops made exactly the expected number of problems.
        int count = 0;
        // The q2 != q1 test sits in the condition of the p1 loop, so a pair of equal denominators
        // adds no rows at all.
        for (qint64 q1 = 2; q1 <= 10; ++q1)
            for (qint64 q2 = 2; q2 <= 10; ++q2)
                for (qint64 p1 = 1; p1 < q1 && q2 != q1; ++p1)
                    for (qint64 p2 = 1; p2 < q2; ++p2) {
                        ++count;
                        const quiz::CommonProblem problem{.p1 = p1, .q1 = q1, .p2 = p2, .q2 = q2};
                        // least is the test's own least common multiple and x1, x2 are the right
                        // numerators at it: for 1/4 and 1/6 they are 12, 3 and 2.
                        const qint64 least = std::lcm(q1, q2);
                        const qint64 x1 = p1 * (least / q1);
                        const qint64 x2 = p2 * (least / q2);
                        const QString notCommon = u"分母は、%1 と %2 の両方でわり切れる数にします。"_s.arg(q1).arg(q2);
                        const auto row = [&](const char *kind, const quiz::CommonAnswer &given, const QString &hint) {
                            // copied overrides the intended hint: both of the problem's numerators
                            // over a multiple of both denominators must get the multiply text. For
                            // 1/2 and 3/4, "left numerator left" is answer(1, 4, 3), and 3 is also
                            // 3/4's right numerator, so the row expects multiply.
                            const bool copied = given.x1 == p1 && given.x2 == p2 && given.y1 % q1 == 0
                                                && given.y1 % q2 == 0;
                            QTest::addRow("%lld/%lld %lld/%lld %s", p1, q1, p2, q2, kind)
                                << problem << given << (copied ? multiply : hint);
                        };
                        row("right", answer(x1, least, x2), {});
                        row("at twice the least", answer(2 * x1, 2 * least, 2 * x2), smaller);
                        // The product is the right answer when it equals the least common
                        // multiple, as 6 does for 1/2 and 1/3.
                        row("at the product", answer(p1 * q2, q1 * q2, p2 * q1), q1 * q2 == least ? QString() : smaller);
                        row("numerators left", answer(p1, least, p2), multiply);
                        row("numerators left at twice the least", answer(p1, 2 * least, p2), multiply);
                        row("left numerator one more", answer(x1 + 1, least, x2), left);
                        // When least equals q1, the left numerator needs no scaling, so p1 equals
                        // x1 and the answer is right.
                        row("left numerator left", answer(p1, least, x2), p1 == x1 ? QString() : left);
                        row("right numerator one more", answer(x1, least, x2 + 1), right);
                        row("right numerator left", answer(x1, least, p2), p2 == x2 ? QString() : right);
                        row("both numerators one more", answer(x1 + 1, least, x2 + 1), both);
                        // q1 + q2 can't be a multiple of both, since each denominator would have
                        // to divide the other; q1 * q2 + 1 leaves a remainder of 1 on division by
                        // q1.
                        row("sum of the denominators", answer(x1, q1 + q2, x2), notCommon);
                        row("one more than the product", answer(x1, q1 * q2 + 1, x2), notCommon);
                        // When q2 divides q1, q1 is itself the least common multiple, so this row
                        // is made only when it doesn't.
                        if (q1 % q2 != 0)
                            row("the left denominator", answer(p1, q1, p2), notCommon);
                    }
        // Each ordered pair of different denominators gives (q1 − 1)(q2 − 1) problems: 45² = 2025
        // over all pairs, less 285 for the equal ones, is 1740.
        QCOMPARE(count, 1740);
    }

    void everyProblemEveryKindOfAnswer()
    {
        QFETCH(quiz::CommonProblem, problem);
        QFETCH(quiz::CommonAnswer, answer);
        QFETCH(QString, hint);
        // The sweep always asks for the first try, so only the first-line text is compared.
        QCOMPARE(quiz::commonHint(problem, answer, 1), hint);
    }

    void hint()
    {
        QFETCH(quiz::CommonProblem, problem);
        QFETCH(quiz::CommonAnswer, answer);
        QFETCH(int, tries);
        QFETCH(QString, hint);
        QCOMPARE(quiz::commonHint(problem, answer, tries), hint);
    }

    // The kind of mistake that the learning record keeps is the one the hint names,
    // for every problem the quiz can pose and answers of every kind.
    void theRecordedKindIsTheOneTheHintNames()
    {
        // Keys whose hint has a fixed text; the common-multiple text names the denominators and is
        // checked separately.
        const QMap<QString, QString> hintOfKind{
            {u"smaller-denominator"_s, u"通分はできています。分母をもっと小さくできます。"_s},
            {u"multiply-numerators"_s, u"分母にかけた数を、分子にもかけます。"_s},
            {u"left-numerator"_s, u"左の分子の計算をたしかめましょう。"_s},
            {u"right-numerator"_s, u"右の分子の計算をたしかめましょう。"_s},
            {u"both-numerators"_s, u"両方の分子の計算をたしかめましょう。"_s},
        };
        // seen counts answers per key, so its size at the end is the number of different kinds
        // met.
        QMap<QString, int> seen;
        for (qint64 q1 = 2; q1 <= 10; ++q1) {
            for (qint64 q2 = 2; q2 <= 10; ++q2) {
                if (q1 == q2)
                    continue;
                for (qint64 p1 = 1; p1 < q1; ++p1) {
                    for (qint64 p2 = 1; p2 < q2; ++p2) {
                        const quiz::CommonProblem problem{.p1 = p1, .q1 = q1, .p2 = p2, .q2 = q2};
                        const qint64 m = std::lcm(q1, q2);
                        const qint64 x1 = p1 * (m / q1);
                        const qint64 x2 = p2 * (m / q2);
                        // Seven answers per problem: right, at twice the least, numerators left,
                        // each numerator one more, both one more, and numerators left over q1 * q2
                        // + 1, which is no common multiple.
                        const quiz::CommonAnswer answers[] = {answer(x1, m, x2),         answer(2 * x1, 2 * m, 2 * x2),
                                                              answer(p1, m, p2),         answer(x1 + 1, m, x2),
                                                              answer(x1, m, x2 + 1),     answer(x1 + 1, m, x2 + 1),
                                                              answer(p1, q1 * q2 + 1, p2)};
                        for (const quiz::CommonAnswer &given : answers) {
                            // Both functions get the same problem and answer on the first try, so
                            // the key and the hint can be compared directly.
                            const QString key = record::mistakeKey(quiz::commonMistake(problem, given));
                            const QString hint = quiz::commonHint(problem, given, 1);
                            ++seen[key];
                            // The right answer is found by value, with y1 standing for both
                            // denominators. A key not in hintOfKind looks up a question mark,
                            // which matches no hint, so the comparison fails.
                            if (given.y1 == m && given.x1 == x1 && given.x2 == x2)
                                QCOMPARE(key, u"right"_s);
                            else if (key == u"common-multiple"_s)
                                QCOMPARE(hint, u"分母は、%1 と %2 の両方でわり切れる数にします。"_s.arg(q1).arg(q2));
                            else
                                QCOMPARE(hint, hintOfKind.value(key, u"?"_s));
                        }
                    }
                }
            }
        }
        // Every kind came up.
        QCOMPARE(seen.size(), hintOfKind.size() + 2);
    }
};

// A QCoreApplication is enough, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestCommonHint)
#include "tst_commonhint.moc"
