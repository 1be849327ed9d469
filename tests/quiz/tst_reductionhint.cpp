/*
 * Checks quiz::reductionHint, the hint after a wrong answer when reducing a fraction, and
 * quiz::reductionMistake, the kind of mistake kept in the learning record. Fixed rows pin the text
 * for each kind of answer, for tries one to four, and for zero, negative and qint64-extreme
 * numbers. A generated sweep covers every problem the quiz can pose, with answers built from each
 * problem's greatest common divisor. A last slot checks that the mistake key names the same kind
 * as the hint for each answer.
 */
#include "quiz/reductionhint.h"

#include <QTest>

#include <QMap>

#include <limits>
#include <numeric>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The ends of qint64, passed as answer parts so that the hint code meets values at the edge of the
// type.
constexpr qint64 largest = std::numeric_limits<qint64>::max();
constexpr qint64 smallest = std::numeric_limits<qint64>::min();

// Every problem the quiz can pose: a / b with b from 2 to 9 scaled by f from 2 to 9.
std::set<std::pair<qint64, qint64>> everyProblem()
{
    // A set, because scaled fractions can meet: 1/2 by 4 and 2/4 by 2 both give 4/8, so the 288
    // choices of b, a and f yield fewer problems.
    std::set<std::pair<qint64, qint64>> problems;
    for (qint64 b = 2; b <= 9; ++b)
        for (qint64 a = 1; a < b; ++a)
            for (qint64 f = 2; f <= 9; ++f)
                problems.insert({a * f, b * f});
    return problems;
}

// Whether the answer keeps the problem's numerator or denominator and divides the
// other part by a whole number above 1: what the pupil's numbers show first.
bool keepsOnePart(qint64 N, qint64 D, qint64 x, qint64 y)
{
    // Either N is kept over a proper divisor of D, or D is kept under a proper divisor of N. For
    // 4/8, 4/2 qualifies: 2 divides 8 and is below it.
    return (x == N && y >= 1 && y < D && D % y == 0) || (y == D && x >= 1 && x < N && N % x == 0);
}

} // namespace

class TestReductionHint : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of answer, the first that applies, on the first wrong try; the
    // second wrong try adds the greatest common divisor, the third and later ones
    // the answer; a right answer has no hint whatever came before.
    void hint_data()
    {
        // tries is the number of this try, starting at 1; an empty hint stands for a right answer.
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<qint64>("answerNumerator");
        QTest::addColumn<qint64>("answerDenominator");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("hint");

        // The first-try texts, one per kind of mistake; the rows for later tries repeat one of
        // them and add a second line.
        const QString itself = u"問題と同じ分数です。分子と分母を同じ数でわりましょう。"_s;
        const QString further = u"大きさは同じです。まだ約分できます。"_s;
        const QString upsideDown = u"分子と分母が入れかわっています。"_s;
        const QString divideBoth = u"分子と分母の両方を、同じ数でわります。"_s;
        const QString sizeChanged = u"大きさが変わっています。分子と分母を同じ数でわりましょう。"_s;
        const QString multiplied =
            u"大きさは同じですが、分子と分母に同じ数をかけています。約分は、同じ数でわります。"_s;

        // gcd(12, 18) is 6, so 2/3 is right; 4/6 and 6/9 keep the size but divide by only 3 and 2.
        QTest::newRow("12/18 right as 2/3") << 12LL << 18LL << 2LL << 3LL << 1 << QString();
        QTest::newRow("12/18 as itself") << 12LL << 18LL << 12LL << 18LL << 1 << itself;
        QTest::newRow("12/18 as 4/6") << 12LL << 18LL << 4LL << 6LL << 1 << further;
        QTest::newRow("12/18 as 6/9") << 12LL << 18LL << 6LL << 9LL << 1 << further;
        // 2/4 is the fraction 6/12 was scaled from, and it still reduces to 1/2.
        QTest::newRow("6/12 as the drawn 2/4") << 6LL << 12LL << 2LL << 4LL << 1 << further;
        // 3/2, 18/12 and 6/4 are 12/18 turned over at different scales.
        QTest::newRow("12/18 as its answer upside down") << 12LL << 18LL << 3LL << 2LL << 1 << upsideDown;
        QTest::newRow("12/18 as itself upside down") << 12LL << 18LL << 18LL << 12LL << 1 << upsideDown;
        QTest::newRow("12/18 as 6/4") << 12LL << 18LL << 6LL << 4LL << 1 << upsideDown;
        // 4/2 is 1/2 upside down, but the pupil kept the numerator and divided the denominator.
        QTest::newRow("4/8 as 4/2") << 4LL << 8LL << 4LL << 2LL << 1 << divideBoth;
        // 2/1 keeps the numerator 2 and halves 4, and keeping one part is named before upside
        // down.
        QTest::newRow("2/4 as 2/1") << 2LL << 4LL << 2LL << 1LL << 1 << divideBoth;
        // 24/12 is 1/2 turned over and keeps the denominator, but 24 is no divisor of 6, so it
        // counts as upside down.
        QTest::newRow("6/12 as 24/12") << 6LL << 12LL << 24LL << 12LL << 1 << upsideDown;
        // 24/36 is 12/18 doubled: the same size, at a scale beyond the problem's.
        QTest::newRow("12/18 multiplied instead") << 12LL << 18LL << 24LL << 36LL << 1 << multiplied;
        // The scale against 2/3 decides: 10/15 is 5 times, below the gcd 6, so it can still be
        // reduced; 14/21 is 7 times, beyond the problem's 6, so it counts as multiplied.
        QTest::newRow("12/18 as 10/15") << 12LL << 18LL << 10LL << 15LL << 1 << further;
        QTest::newRow("12/18 as 14/21") << 12LL << 18LL << 14LL << 21LL << 1 << multiplied;
        // 12/9 and 12/3 keep 12 and divide 18 by 2 and 6; 2/18 and 8/81 keep the denominator
        // instead.
        QTest::newRow("12/18 denominator divided") << 12LL << 18LL << 12LL << 9LL << 1 << divideBoth;
        QTest::newRow("12/18 denominator divided by 6") << 12LL << 18LL << 12LL << 3LL << 1 << divideBoth;
        QTest::newRow("12/18 numerator divided") << 12LL << 18LL << 2LL << 18LL << 1 << divideBoth;
        QTest::newRow("72/81 numerator divided") << 72LL << 81LL << 8LL << 81LL << 1 << divideBoth;
        // 12/5 keeps the numerator, but 5 doesn't divide 18; 12/36 multiplies the denominator;
        // both change the size.
        QTest::newRow("12/18 denominator changed, not divided") << 12LL << 18LL << 12LL << 5LL << 1 << sizeChanged;
        QTest::newRow("12/18 denominator multiplied") << 12LL << 18LL << 12LL << 36LL << 1 << sizeChanged;
        QTest::newRow("12/18 as 1/2") << 12LL << 18LL << 1LL << 2LL << 1 << sizeChanged;
        QTest::newRow("12/18 as 5/3") << 12LL << 18LL << 5LL << 3LL << 1 << sizeChanged;
        // Zero in either part gives a changed size, never an upside-down or divided answer.
        QTest::newRow("numerator 0") << 12LL << 18LL << 0LL << 3LL << 1 << sizeChanged;
        QTest::newRow("0 over the denominator") << 12LL << 18LL << 0LL << 18LL << 1 << sizeChanged;
        QTest::newRow("denominator 0") << 12LL << 18LL << 12LL << 0LL << 1 << sizeChanged;
        QTest::newRow("0/0") << 12LL << 18LL << 0LL << 0LL << 1 << sizeChanged;
        // -2/-3 equals 2/3 in value, yet it is expected as a changed size, so the signs are not
        // cancelled.
        QTest::newRow("negative numerator") << 12LL << 18LL << -2LL << 3LL << 1 << sizeChanged;
        QTest::newRow("both negative") << 12LL << 18LL << -2LL << -3LL << 1 << sizeChanged;
        QTest::newRow("negative upside down") << 12LL << 18LL << -3LL << -2LL << 1 << sizeChanged;
        // 32767/32767 is 1, not the size of 72/81.
        QTest::newRow("the largest number a box takes") << 72LL << 81LL << 32767LL << 32767LL << 1 << sizeChanged;
        QTest::newRow("largest whole numbers") << 12LL << 18LL << largest << largest << 1 << sizeChanged;
        QTest::newRow("smallest whole numbers") << 12LL << 18LL << smallest << smallest << 1 << sizeChanged;
        // smallest over -1 is the one qint64 quotient that does not fit the type, and 12 over
        // smallest has a negative denominator; both are expected as a changed size.
        QTest::newRow("smallest over -1") << 12LL << 18LL << smallest << -1LL << 1 << sizeChanged;
        QTest::newRow("12 over the smallest") << 12LL << 18LL << 12LL << smallest << 1 << sizeChanged;
        // 2/3 scaled by 3074457345618258602, near the largest whole number.
        QTest::newRow("huge, of the same size") << 12LL << 18LL << 6148914691236517204LL << 9223372036854775806LL
                                                << 1 << multiplied;
        // The same huge pair turned over counts as upside down.
        QTest::newRow("huge, upside down") << 12LL << 18LL << 9223372036854775806LL << 6148914691236517204LL
                                           << 1 << upsideDown;

        // The second try adds the problem's gcd, 6 for 12 and 18; the third adds the reduced
        // answer 2/3.
        QTest::newRow("12/18, second try") << 12LL << 18LL << 4LL << 6LL << 2
                                           << u"大きさは同じです。まだ約分できます。\n"
                                              u"12 と 18 の最大公約数は 6 です。"_s;
        QTest::newRow("12/18, third try") << 12LL << 18LL << 12LL << 18LL << 3
                                          << u"問題と同じ分数です。分子と分母を同じ数でわりましょう。\n"
                                             u"答えは 3分の2 です。"_s;
        QTest::newRow("72/81, second try") << 72LL << 81LL << 9LL << 8LL << 2
                                           << u"分子と分母が入れかわっています。\n"
                                              u"72 と 81 の最大公約数は 9 です。"_s;
        // The fourth try still gives the answer: 72/81 divided by 9 is 8/9.
        QTest::newRow("72/81, fourth try") << 72LL << 81LL << 72LL << 9LL << 4
                                           << u"分子と分母の両方を、同じ数でわります。\n"
                                              u"答えは 9分の8 です。"_s;
        QTest::newRow("6/12, third try at 0/0") << 6LL << 12LL << 0LL << 0LL << 3
                                                << u"大きさが変わっています。分子と分母を同じ数でわりましょう。\n"
                                                   u"答えは 2分の1 です。"_s;
        // The gcd line comes even after an answer at the largest numbers.
        QTest::newRow("6/12, second try at the largest") << 6LL << 12LL << largest << largest << 2
                                                         << u"大きさが変わっています。分子と分母を同じ数でわりましょう。\n"
                                                            u"6 と 12 の最大公約数は 6 です。"_s;
        QTest::newRow("right on the third try") << 6LL << 12LL << 1LL << 2LL << 3 << QString();
    }

    // Every problem the quiz can pose, with every kind of answer made from it; an
    // answer that keeps one part of the problem and divides the other is named so,
    // whatever else it is.
    void everyProblemEveryKindOfAnswer_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<qint64>("answerNumerator");
        QTest::addColumn<qint64>("answerDenominator");
        QTest::addColumn<QString>("hint");

        const QString itself = u"問題と同じ分数です。分子と分母を同じ数でわりましょう。"_s;
        const QString further = u"大きさは同じです。まだ約分できます。"_s;
        const QString multiplied =
            u"大きさは同じですが、分子と分母に同じ数をかけています。約分は、同じ数でわります。"_s;
        const QString upsideDown = u"分子と分母が入れかわっています。"_s;
        const QString divideBoth = u"分子と分母の両方を、同じ数でわります。"_s;
        const QString sizeChanged = u"大きさが変わっています。分子と分母を同じ数でわりましょう。"_s;

        // 257 is what the set leaves of the 288 scaled fractions.
        const auto problems = everyProblem();
        QCOMPARE(problems.size(), std::size_t(257));
        for (const auto &[N, D] : problems) {
            // g is the gcd and n/d the right answer: for 12/18, g is 6 and n/d is 2/3.
            const qint64 g = std::gcd(N, D);
            const qint64 n = N / g;
            const qint64 d = D / g;
            // When the answer keeps one part and divides the other, the row expects divideBoth
            // instead of its own hint: for 4/8, upside down at k = 2 is 4/2, which keeps 4.
            const auto row = [&](const char *kind, qint64 x, qint64 y, const QString &hint) {
                QTest::addRow("%lld/%lld %s %lld/%lld", N, D, kind, x, y)
                    << N << D << x << y << (keepsOnePart(N, D, x, y) ? divideBoth : hint);
            };
            row("right", n, d, {});
            row("itself", N, D, itself);
            // Scales 2 to g − 1 of n/d keep the size but can still be reduced; when g is 2 there
            // are none.
            for (qint64 k = 2; k < g; ++k)
                row("part of the way", k * n, k * d, further);
            // Scale g is the problem itself, so these start one past it and go on to two and three
            // times the problem.
            for (qint64 k : {g + 1, 2 * g, 3 * g})
                row("multiplied", k * n, k * d, multiplied);
            // Turned over at scales 1, 2, g (the problem itself turned over) and 2g.
            for (qint64 k : {qint64(1), qint64(2), g, 2 * g})
                row("upside down", k * d, k * n, upsideDown);
            // Each divisor m of D from 2 up to D itself, the last giving N/1; every such row keeps
            // N, so each expects divideBoth.
            for (qint64 m = 2; m <= D; ++m)
                if (D % m == 0)
                    row("denominator divided", N, D / m, divideBoth);
            for (qint64 m = 2; m <= N; ++m)
                if (N % m == 0)
                    row("numerator divided", N / m, D, divideBoth);
            // n + 1 over d and n over d + 1 differ from n/d in size; N over D + 1 keeps N, but D +
            // 1 is above D, so it counts as a changed size.
            row("numerator one more", n + 1, d, sizeChanged);
            row("denominator one more", n, d + 1, sizeChanged);
            row("denominator one more than the problem's", N, D + 1, sizeChanged);
            row("numerator 0", 0, d, sizeChanged);
        }
    }

    void everyProblemEveryKindOfAnswer()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(qint64, answerNumerator);
        QFETCH(qint64, answerDenominator);
        QFETCH(QString, hint);
        QCOMPARE(quiz::reductionHint(numerator, denominator, answerNumerator, answerDenominator, 1), hint);
    }

    void hint()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(qint64, answerNumerator);
        QFETCH(qint64, answerDenominator);
        QFETCH(int, tries);
        QFETCH(QString, hint);
        QCOMPARE(quiz::reductionHint(numerator, denominator, answerNumerator, answerDenominator, tries), hint);
    }

    // The kind of mistake that the learning record keeps is the one the hint names,
    // for every problem the quiz can pose and answers of every kind.
    void theRecordedKindIsTheOneTheHintNames()
    {
        // Each record key except right, with the first-try hint it must go with.
        const QMap<QString, QString> hintOfKind{
            {u"problem-itself"_s, u"問題と同じ分数です。分子と分母を同じ数でわりましょう。"_s},
            {u"reduce-further"_s, u"大きさは同じです。まだ約分できます。"_s},
            {u"multiplied"_s, u"大きさは同じですが、分子と分母に同じ数をかけています。約分は、同じ数でわります。"_s},
            {u"upside-down"_s, u"分子と分母が入れかわっています。"_s},
            {u"divide-both"_s, u"分子と分母の両方を、同じ数でわります。"_s},
            {u"size-changed"_s, u"大きさが変わっています。分子と分母を同じ数でわりましょう。"_s},
        };
        // seen counts answers per key, so its size at the end is the number of different kinds
        // met.
        QMap<QString, int> seen;
        for (qint64 b = 2; b <= 9; ++b) {
            for (qint64 a = 1; a < b; ++a) {
                for (qint64 f = 2; f <= 9; ++f) {
                    const qint64 numerator = a * f;
                    const qint64 denominator = b * f;
                    const qint64 common = std::gcd(numerator, denominator);
                    const qint64 n = numerator / common;
                    const qint64 d = denominator / common;
                    // Eleven answers: right, the problem, 2n/2d, the right answer and the problem
                    // turned over, each part kept with the other reduced, numerator one more, zero
                    // and negated numerators, and the problem doubled.
                    const std::pair<qint64, qint64> answers[] = {
                        {n, d},         {numerator, denominator}, {2 * n, 2 * d}, {d, n}, {denominator, numerator},
                        {numerator, d}, {n, denominator},         {n + 1, d},     {0, d}, {-n, d},
                        {2 * numerator, 2 * denominator}};
                    for (const auto &[x, y] : answers) {
                        const record::Mistake kind = quiz::reductionMistake(numerator, denominator, x, y);
                        const QString hint = quiz::reductionHint(numerator, denominator, x, y, 1);
                        const QString key = record::mistakeKey(kind);
                        ++seen[key];
                        // The right answer is found by value and must have the key right. Any
                        // other key not in hintOfKind looks up a question mark, which matches no
                        // hint, so the comparison fails.
                        if (x == n && y == d)
                            QCOMPARE(key, u"right"_s);
                        else
                            QCOMPARE(hint, hintOfKind.value(key, u"?"_s));
                    }
                }
            }
        }
        // Every kind came up.
        QCOMPARE(seen.size(), hintOfKind.size() + 1);
    }
};

// A QCoreApplication is enough, since nothing here opens a window.
QTEST_GUILESS_MAIN(TestReductionHint)
#include "tst_reductionhint.moc"
