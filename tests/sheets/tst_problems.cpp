/*
 * Tests the sheet generator: kind and level names, the seeded draw, answers and their other forms,
 * and a sweep over a thousand sheets per kind, level and mixed setting. The file's own exact
 * rational helpers recompute every answer, so a check does not lean on the code it tests.
 * checkReduction, checkCommon and checkSumOrDifference hold one problem to its level's rules and
 * then compare answerOf and otherForm with that arithmetic. Each sheet is drawn twice, its
 * problems are compared pairwise for duplicates and for order by difficulty, and mixed sheets must
 * carry or borrow in exactly half their problems.
 */
#include "sheets/kinds.h"
#include "sheets/sheetdraw.h"

#include "support/recorders.h"

#include <QTest>

#include <memory>
#include <numeric>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;
using sheets::Kind;
using sheets::Level;
using sheets::Mixed;
using sheets::Problem;

// These declarations let the types be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(sheets::Kind)
Q_DECLARE_METATYPE(sheets::Level)
Q_DECLARE_METATYPE(std::optional<sheets::Level>)
Q_DECLARE_METATYPE(std::optional<sheets::Mixed>)
Q_DECLARE_METATYPE(std::optional<sheets::Kind>)
Q_DECLARE_METATYPE(sheets::SheetOptions)
Q_DECLARE_METATYPE(sheets::Problem)
Q_DECLARE_METATYPE(sheets::Mixed)
Q_DECLARE_METATYPE(std::vector<sheets::Mixed>)

namespace sheets {

// Shown by QCOMPARE when a problem differs.
char *toString(const Problem &problem)
{
    // The text is copied with qstrdup and freed with delete[] by its caller, as QTest does and as
    // describe does through unique_ptr<char[]>; it reads "whole numerator/denominator" for each
    // number, so 3 1/4 is "3 1/4".
    return qstrdup(qPrintable(u"%1 %2/%3, %4 %5/%6"_s.arg(problem.first.whole)
                                  .arg(problem.first.numerator)
                                  .arg(problem.first.denominator)
                                  .arg(problem.second.whole)
                                  .arg(problem.second.numerator)
                                  .arg(problem.second.denominator)));
}

} // namespace sheets

namespace {

// Exact rational arithmetic of the test's own: a numerator over a positive
// denominator, always in lowest terms.
struct Rational {
    qint64 numerator;
    qint64 denominator;
};

// Dividing by the gcd reduces the fraction, so 12/18 becomes 2/3. Because gcd(0, d) is d, any zero
// becomes 0/1, which is why a difference can be compared with rational(0, 1).
Rational rational(qint64 numerator, qint64 denominator)
{
    const qint64 common = std::gcd(numerator, denominator);
    return {numerator / common, denominator / common};
}

Rational valueOf(const Mixed &number)
{
    // Turns a mixed number into an improper fraction, so 3 1/4 becomes 13/4 and the whole number
    // 3, written {3, 0, 1}, becomes 3/1.
    return rational(number.whole * number.denominator + number.numerator, number.denominator);
}

Rational plus(Rational a, Rational b, int sign)
{
    // A sign of 1 adds and -1 subtracts by cross-multiplying, for example 2/3 + 3/4 = (8 + 9)/12 =
    // 17/12, and the result is reduced again.
    return rational(a.numerator * b.denominator + sign * b.numerator * a.denominator, a.denominator * b.denominator);
}

bool operator==(Rational a, Rational b)
{
    // Comparing fields is enough only because rational keeps both sides in lowest terms.
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

bool properFraction(const Mixed &number)
{
    // No whole part, and a value strictly between 0 and 1.
    return number.whole == 0 && number.numerator >= 1 && number.numerator < number.denominator;
}

// What a pupil writes: no part of a mixed number reducible, the fraction part below
// a whole, and a fraction part of 0 written as a whole number alone.
bool writtenAsAPupilWritesIt(const Mixed &number)
{
    // A whole number must be written n 0/1 and never negative.
    if (number.numerator == 0)
        return number.denominator == 1 && number.whole >= 0;
    // Otherwise the fraction part must lie below a whole, with a denominator of at least 2 and
    // nothing left to cancel.
    return number.whole >= 0 && number.numerator < number.denominator && number.denominator >= 2
           && std::gcd(number.numerator, number.denominator) == 1;
}

sheets::SheetOptions options(Kind kind, bool mixed, quint32 number, int count = 30, Level level = Level::Standard)
{
    // Answers are always on, and a sheet is 30 problems at 標準 unless the caller says otherwise.
    return {.kind = kind, .count = count, .mixed = mixed, .answers = true, .number = number, .level = level};
}

QString describe(const Problem &problem, quint32 number)
{
    // unique_ptr<char[]> frees the qstrdup buffer that toString returns.
    const std::unique_ptr<char[]> text(sheets::toString(problem));
    return u"sheet %1: %2"_s.arg(number).arg(QString::fromUtf8(text.get()));
}

bool inLowestTerms(const Mixed &number)
{
    return std::gcd(number.numerator, number.denominator) == 1;
}

bool oneDividesTheOther(qint64 a, qint64 b)
{
    // True for 3 and 6, since 6 % 3 is 0, and false for 4 and 6.
    return a % b == 0 || b % a == 0;
}

// Every fraction the reduction quiz poses: a / b scaled by f, b and f from 2 to 9.
bool aQuizProblem(qint64 numerator, qint64 denominator)
{
    // For example 6/12 qualifies as 3/6 scaled by 2, and also as 2/4 scaled by 3; the pair a / b
    // must itself be proper.
    for (qint64 b = 2; b <= 9; ++b)
        for (qint64 f = 2; f <= 9; ++f)
            if (denominator == b * f && numerator % f == 0 && numerator / f >= 1 && numerator / f < b)
                return true;
    return false;
}

void checkReduction(Level level, const Problem &problem)
{
    // The fraction to reduce must be reducible: its gcd is at least 2 and its whole part is 0.
    const qint64 n = problem.first.numerator;
    const qint64 d = problem.first.denominator;
    const qint64 common = std::gcd(n, d);
    QCOMPARE(problem.first.whole, qint64(0));
    QVERIFY(n >= 1 && d >= 2 && common >= 2);
    switch (level) {
    case Level::Basic:
        // At 基本 the shared factor is 2, 3 or 5 and the fraction is proper with a denominator of at
        // most 50.
        QVERIFY(common == 2 || common == 3 || common == 5);
        QVERIFY(n < d && d <= 50);
        break;
    case Level::Standard:
        QVERIFY(aQuizProblem(n, d));
        break;
    case Level::Advanced:
        // At 発展 the fraction is either proper with a gcd of 6 or more, or improper but not a whole
        // number.
        QVERIFY((n < d && common >= 6) || (n > d && n % d != 0));
        break;
    }
    const std::vector<Mixed> answer = sheets::answerOf(Kind::Reduction, problem);
    // The reduced answer stays a plain fraction even when improper: 12/8 is keyed as 3/2, not as 1
    // 1/2.
    QCOMPARE(answer, std::vector<Mixed>{(Mixed{0, n / common, d / common})});
    // An improper answer is keyed with its mixed number beside it.
    const std::optional<Mixed> other = sheets::otherForm(problem, answer[0]);
    // Only an improper fraction has a second form.
    QCOMPARE(other.has_value(), n > d);
    if (other)
        QCOMPARE(*other, (Mixed{n / d, (n % d) / common, d / common}));
}

void checkCommon(Level level, const Problem &problem)
{
    // Both fractions are proper and already in lowest terms, and their denominators differ.
    QVERIFY(properFraction(problem.first) && properFraction(problem.second));
    QVERIFY(inLowestTerms(problem.first) && inLowestTerms(problem.second));
    const qint64 q1 = problem.first.denominator;
    const qint64 q2 = problem.second.denominator;
    QVERIFY(q1 != q2);
    // Never two fractions of the same size.
    QVERIFY(problem.first.numerator * q2 != problem.second.numerator * q1);
    const qint64 common = std::lcm(q1, q2);
    switch (level) {
    case Level::Basic:
        // At 基本 one denominator is a multiple of the other, as with 3 and 6.
        QVERIFY(oneDividesTheOther(q1, q2));
        break;
    case Level::Standard:
        // At 標準 the denominators are coprime and at most 10, so the common denominator is their
        // product.
        QCOMPARE(std::gcd(q1, q2), qint64(1));
        QVERIFY(q1 <= 10 && q2 <= 10);
        break;
    case Level::Advanced:
        // At 発展 the denominators share a factor but neither divides the other, as with 4 and 6,
        // whose lcm 12 is below 24.
        QVERIFY(common < q1 * q2 && !oneDividesTheOther(q1, q2));
        break;
    }
    const std::vector<Mixed> answer = sheets::answerOf(Kind::Common, problem);
    QCOMPARE(answer.size(), std::size_t(2));
    // Both answers sit over the lcm, for example 1/4, 1/6 becomes 3/12, 2/12; each keeps its
    // fraction's value, and together their wholes add to 0.
    QCOMPARE(answer[0].denominator, common);
    QCOMPARE(answer[1].denominator, common);
    QCOMPARE(answer[0].whole + answer[1].whole, qint64(0));
    QVERIFY(plus(valueOf(answer[0]), valueOf(problem.first), -1) == rational(0, 1));
    QVERIFY(plus(valueOf(answer[1]), valueOf(problem.second), -1) == rational(0, 1));
}

// What a sum or difference looks like on the sheet.
enum class Shape { Fractions, MixedNumbers, WithAFraction, FromAWhole };

Shape shapeOf(const Problem &problem)
{
    // A first number with numerator 0 is a whole number, as in 3 − 1 2/5; otherwise the count of
    // nonzero wholes picks the shape.
    if (problem.first.numerator == 0)
        return Shape::FromAWhole;
    const int wholes = (problem.first.whole != 0) + (problem.second.whole != 0);
    return wholes == 0 ? Shape::Fractions : wholes == 2 ? Shape::MixedNumbers : Shape::WithAFraction;
}

// Returns whether the problem carries (a sum) or borrows (a difference) a whole.
bool checkSumOrDifference(Kind kind, Level level, bool mixed, const Problem &problem)
{
    // Each QVERIFY sits in a lambda because on failure it returns void, which a function returning
    // bool cannot do. The failure is only recorded, and the caller finds it through
    // QTest::currentTestFailed.
    const Shape shape = shapeOf(problem);
    // Plain sheets are fractions only, mixed sheets below 発展 pair two mixed numbers, and 発展 sums
    // may also pair a mixed number with a fraction. 発展 differences are never two fractions, and
    // one with a fraction subtracts the fraction.
    if (!mixed)
        [&] { QVERIFY(shape == Shape::Fractions); }();
    else if (level != Level::Advanced)
        [&] { QVERIFY(shape == Shape::MixedNumbers); }();
    else if (kind == Kind::Addition)
        [&] { QVERIFY(shape == Shape::MixedNumbers || shape == Shape::WithAFraction); }();
    else
        [&] {
            QVERIFY(shape != Shape::Fractions);
            if (shape == Shape::WithAFraction)
                QCOMPARE(problem.second.whole, qint64(0));
        }();
    for (const Mixed &number : {problem.first, problem.second}) {
        [&] {
            // Wholes run from 0 to 5; a whole number is written over 1, and every other fraction
            // is proper, reduced, with a denominator of at most 12, or 20 at 発展.
            QVERIFY(number.whole >= 0 && number.whole <= 5);
            if (number.numerator == 0) {
                QCOMPARE(number.denominator, qint64(1));
                return;
            }
            QVERIFY(number.denominator >= 2 && number.denominator <= (level == Level::Advanced ? 20 : 12));
            QVERIFY(number.numerator >= 1 && number.numerator < number.denominator);
            QVERIFY(inLowestTerms(number));
        }();
    }
    const qint64 d1 = problem.first.denominator;
    const qint64 d2 = problem.second.denominator;
    const qint64 common = std::lcm(d1, d2);
    // The sign lets plus compute both sums and differences.
    const int sign = kind == Kind::Addition ? 1 : -1;
    const Rational expected = plus(valueOf(problem.first), valueOf(problem.second), sign);
    // The answer's numerator over the least common denominator, wholes taken out.
    const qint64 left = expected.numerator * (common / expected.denominator) % common;
    [&] {
        QVERIFY(expected.numerator > 0);
        // A whole number minus a fraction has a denominator of 1, so the denominator rules below
        // do not apply to it.
        if (shape == Shape::FromAWhole)
            return;
        QVERIFY(d1 != d2);
        switch (level) {
        case Level::Basic:
            // 基本 answers need no reducing and are never whole: left is nonzero and coprime to the
            // lcm.
            QVERIFY(oneDividesTheOther(d1, d2));
            QVERIFY(common <= 60);
            QVERIFY(left != 0 && std::gcd(left, common) == 1);
            break;
        case Level::Standard:
            QVERIFY(common <= 60);
            break;
        case Level::Advanced:
            // 発展 answers always need reducing: left shares a factor with the lcm.
            QVERIFY(common < d1 * d2 && !oneDividesTheOther(d1, d2));
            QVERIFY(common <= 60);
            QVERIFY(left != 0 && std::gcd(left, common) > 1);
            break;
        }
    }();
    [&] {
        const std::vector<Mixed> answer = sheets::answerOf(kind, problem);
        QCOMPARE(answer.size(), std::size_t(1));
        QVERIFY(writtenAsAPupilWritesIt(answer[0]));
        QVERIFY(valueOf(answer[0]) == expected);
        // An answer of one or more from two proper fractions is keyed as the mixed
        // number with the improper fraction beside it.
        const bool bothForms = shape == Shape::Fractions && expected.numerator > expected.denominator
                               && expected.denominator > 1;
        const std::optional<Mixed> other = sheets::otherForm(problem, answer[0]);
        QCOMPARE(other.has_value(), bothForms);
        if (other)
            QCOMPARE(*other, (Mixed{0, expected.numerator, expected.denominator}));
    }();
    // Only the fraction parts decide the carry or borrow: 3 1/4 − 1 5/6 gives 1/4 − 5/6 = −7/12 <
    // 0, a borrow. A whole number minus a fraction always borrows, since its fraction part is 0/1.
    const Rational fraction1 = rational(problem.first.numerator, d1);
    const Rational fraction2 = rational(problem.second.numerator, d2);
    const Rational fractions = plus(fraction1, fraction2, sign);
    return kind == Kind::Addition ? fractions.numerator >= fractions.denominator : fractions.numerator < 0;
}

// Easier first: the least common denominator, then the sum of the numbers written.
std::pair<qint64, qint64> difficulty(const Problem &problem)
{
    // The pair is compared lexicographically by the caller, so 1/2, 3/4 rates {4, 0+1+2+0+3+4 =
    // 10} and comes before any pair whose lcm is above 4.
    const Mixed &a = problem.first;
    const Mixed &b = problem.second;
    return {std::lcm(a.denominator, b.denominator),
            a.whole + a.numerator + a.denominator + b.whole + b.numerator + b.denominator};
}

bool sameProblem(Kind kind, const Problem &a, const Problem &b)
{
    // Sums and common-denominator problems read the same swapped, so a swap counts as a repeat;
    // differences and reductions repeat only when identical.
    const bool eitherOrder = kind == Kind::Addition || kind == Kind::Common;
    return a == b || (eitherOrder && a.first == b.second && a.second == b.first);
}

} // namespace

class TestProblems : public QObject
{
    Q_OBJECT

private slots:
    void kindNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<Kind>>("kind");
        QTest::newRow("約分") << u"約分"_s << std::optional(Kind::Reduction);
        QTest::newRow("reduce") << u"reduce"_s << std::optional(Kind::Reduction);
        QTest::newRow("通分") << u"通分"_s << std::optional(Kind::Common);
        QTest::newRow("common") << u"common"_s << std::optional(Kind::Common);
        QTest::newRow("たし算") << u"たし算"_s << std::optional(Kind::Addition);
        QTest::newRow("add") << u"add"_s << std::optional(Kind::Addition);
        QTest::newRow("ひき算") << u"ひき算"_s << std::optional(Kind::Subtraction);
        QTest::newRow("subtract") << u"subtract"_s << std::optional(Kind::Subtraction);
        // Matching is exact: a different case, a longer title or an empty name gives no kind.
        QTest::newRow("upper case") << u"REDUCE"_s << std::optional<Kind>();
        QTest::newRow("title") << u"約分の練習"_s << std::optional<Kind>();
        QTest::newRow("empty") << QString() << std::optional<Kind>();
    }

    void kindNamed()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<Kind>, kind);
        QCOMPARE(sheets::kindNamed(name), kind);
        // Every kind's own name must read back as that kind.
        if (kind)
            QCOMPARE(sheets::kindNamed(sheets::kindName(*kind)), kind);
    }

    // The Mersenne twister's first output for seed 1 is 1791095845 on every
    // machine; the draw must keep it, not hand it to a library's distribution.
    void drawIsTheSameEverywhere()
    {
        sheets::SheetRandom draw(1);
        // 1791095845 mod 1000 is 845. The second argument is added to the result, so a fresh draw
        // with the same seed and 10 gives 855.
        QCOMPARE(draw(1000, 0), qint64(845));
        sheets::SheetRandom again(1);
        QCOMPARE(again(1000, 10), qint64(855));
    }

    void drawStaysInItsRange()
    {
        sheets::SheetRandom draw(12345);
        std::set<qint64> seen;
        for (int index = 0; index < 2000; ++index) {
            // A range of 11 starting at 2 covers 2 to 12, and 2000 draws must reach all 11 values.
            const qint64 value = draw(11, 2);
            QVERIFY(value >= 2 && value <= 12);
            seen.insert(value);
        }
        QCOMPARE(seen.size(), std::size_t(11));
    }

    void answers_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<std::vector<Mixed>>("answer");
        QTest::newRow("12/18 → 2/3") << Kind::Reduction << Problem{{0, 12, 18}, {}} << std::vector<Mixed>{{0, 2, 3}};
        QTest::newRow("6/12 from 2/4 → 1/2") << Kind::Reduction << Problem{{0, 6, 12}, {}}
                                             << std::vector<Mixed>{{0, 1, 2}};
        QTest::newRow("1/4, 1/6 at 12") << Kind::Common << Problem{{0, 1, 4}, {0, 1, 6}}
                                        << std::vector<Mixed>{{0, 3, 12}, {0, 2, 12}};
        // 2/3 + 3/4 = 17/12 = 1 5/12, and 3 1/4 − 1 5/6 = 39/12 − 22/12 likewise gives 1 5/12.
        QTest::newRow("2/3 + 3/4 carries") << Kind::Addition << Problem{{0, 2, 3}, {0, 3, 4}}
                                           << std::vector<Mixed>{{1, 5, 12}};
        QTest::newRow("1/6 + 1/3 reduces") << Kind::Addition << Problem{{0, 1, 6}, {0, 1, 3}}
                                           << std::vector<Mixed>{{0, 1, 2}};
        QTest::newRow("1 2/3 + 2 3/4") << Kind::Addition << Problem{{1, 2, 3}, {2, 3, 4}}
                                       << std::vector<Mixed>{{4, 5, 12}};
        QTest::newRow("1 1/2 + 2 1/2 is whole") << Kind::Addition << Problem{{1, 1, 2}, {2, 1, 2}}
                                                << std::vector<Mixed>{{4, 0, 1}};
        QTest::newRow("3 1/4 - 1 5/6 borrows") << Kind::Subtraction << Problem{{3, 1, 4}, {1, 5, 6}}
                                               << std::vector<Mixed>{{1, 5, 12}};
        QTest::newRow("2 1/3 - 1 1/2 below a whole") << Kind::Subtraction << Problem{{2, 1, 3}, {1, 1, 2}}
                                                     << std::vector<Mixed>{{0, 5, 6}};
        QTest::newRow("5/6 - 1/3 reduces") << Kind::Subtraction << Problem{{0, 5, 6}, {0, 1, 3}}
                                           << std::vector<Mixed>{{0, 1, 2}};
        QTest::newRow("12/8 → 3/2") << Kind::Reduction << Problem{{0, 12, 8}, {}} << std::vector<Mixed>{{0, 3, 2}};
        // 3 − 1 2/5 = 15/5 − 7/5 = 8/5, written 1 3/5.
        QTest::newRow("3 - 1 2/5 borrows") << Kind::Subtraction << Problem{{3, 0, 1}, {1, 2, 5}}
                                           << std::vector<Mixed>{{1, 3, 5}};
    }

    void answers()
    {
        QFETCH(Kind, kind);
        QFETCH(Problem, problem);
        QFETCH(std::vector<Mixed>, answer);
        QCOMPARE(sheets::answerOf(kind, problem), answer);
    }

    // The first and the last problem of a few sheets, pinned: a change of the draw
    // would give a teacher a different sheet for a number written down earlier.
    void sheetsKeepTheirProblems_data()
    {
        QTest::addColumn<sheets::SheetOptions>("options");
        QTest::addColumn<Problem>("first");
        QTest::addColumn<Problem>("last");
        QTest::newRow("約分 7") << options(Kind::Reduction, false, 7, 20) << Problem{{0, 4, 10}, {}}
                                << Problem{{0, 18, 72}, {}};
        QTest::newRow("約分 7 基本") << options(Kind::Reduction, false, 7, 20, Level::Basic) << Problem{{0, 3, 6}, {}}
                                << Problem{{0, 35, 50}, {}};
        QTest::newRow("通分 7 発展") << options(Kind::Common, false, 7, 20, Level::Advanced)
                                  << Problem{{0, 3, 4}, {0, 5, 6}} << Problem{{0, 7, 12}, {0, 7, 10}};
        QTest::newRow("たし算 7") << options(Kind::Addition, false, 7, 20) << Problem{{0, 1, 2}, {0, 3, 4}}
                                << Problem{{0, 11, 12}, {0, 3, 10}};
        QTest::newRow("ひき算 7 mixed 発展") << options(Kind::Subtraction, true, 7, 30, Level::Advanced)
                                          << Problem{{5, 0, 1}, {0, 1, 2}} << Problem{{5, 1, 20}, {4, 7, 12}};
    }

    void sheetsKeepTheirProblems()
    {
        QFETCH(sheets::SheetOptions, options);
        QFETCH(Problem, first);
        QFETCH(Problem, last);
        const std::vector<Problem> problems = sheets::drawProblems(options);
        QCOMPARE(problems.front(), first);
        QCOMPARE(problems.back(), last);
    }

    // A thousand sheets of each kind, level and mixed or not: every problem within
    // its level's rules, none twice on a sheet in either order, from the easier to
    // the harder, every answer what exact arithmetic gives with both forms where a
    // pupil may write either, the same number the same sheet.
    void thousandSheets_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Level>("level");
        QTest::addColumn<bool>("mixed");
        // Mixed rows exist only for sums and differences: twelve plain rows and six mixed ones.
        for (const auto &[kind, name] : {std::pair{Kind::Reduction, "約分"}, {Kind::Common, "通分"},
                                         {Kind::Addition, "たし算"}, {Kind::Subtraction, "ひき算"}})
            for (const auto &[level, levelName] :
                 {std::pair{Level::Basic, "基本"}, {Level::Standard, "標準"}, {Level::Advanced, "発展"}})
                for (const bool mixed : {false, true})
                    if (!mixed || kind == Kind::Addition || kind == Kind::Subtraction)
                        QTest::addRow("%s %s%s", name, levelName, mixed ? " mixed" : "") << kind << level << mixed;
    }

    void thousandSheets()
    {
        QFETCH(Kind, kind);
        QFETCH(Level, level);
        QFETCH(bool, mixed);
        // Shapes are gathered across all thousand sheets, because a single sheet need not show
        // every shape.
        std::set<Shape> shapes;
        for (quint32 number = 1; number <= 1000; ++number) {
            // The count is picked by number % 3 from sheets::sheetCounts, so each count gets
            // tested.
            const int count = sheets::sheetCounts[number % 3];
            const sheets::SheetOptions sheet = options(kind, mixed, number, count, level);
            const std::vector<Problem> problems = sheets::drawProblems(sheet);
            QCOMPARE(int(problems.size()), count);
            // Drawing the same options again must give the same sheet.
            QCOMPARE(sheets::drawProblems(sheet), problems);
            int overAWhole = 0;
            for (std::size_t index = 0; index < problems.size(); ++index) {
                const Problem &problem = problems[index];
                for (std::size_t other = index + 1; other < problems.size(); ++other)
                    QVERIFY2(!sameProblem(kind, problem, problems[other]), qPrintable(describe(problem, number)));
                if (index > 0)
                    QVERIFY2(difficulty(problems[index - 1]) <= difficulty(problem),
                             qPrintable(describe(problem, number)));
                if (kind == Kind::Reduction)
                    checkReduction(level, problem);
                else if (kind == Kind::Common)
                    checkCommon(level, problem);
                else
                    overAWhole += checkSumOrDifference(kind, level, mixed, problem);
                shapes.insert(shapeOf(problem));
                // A check that failed inside a helper only returned from it; this stops the loop
                // and names the sheet and the problem.
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(describe(problem, number)));
            }
            if (mixed)
                QCOMPARE(overAWhole, count / 2);
        }
        // 発展 with mixed numbers brings a mixed number with a proper fraction and,
        // in differences, a whole number minus a fraction.
        if (mixed && level == Level::Advanced) {
            QVERIFY(shapes.contains(Shape::WithAFraction));
            QCOMPARE(shapes.contains(Shape::FromAWhole), kind == Kind::Subtraction);
        }
    }

    void levelNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<Level>>("level");
        QTest::newRow("基本") << u"基本"_s << std::optional(Level::Basic);
        QTest::newRow("kihon") << u"kihon"_s << std::optional(Level::Basic);
        QTest::newRow("標準") << u"標準"_s << std::optional(Level::Standard);
        QTest::newRow("hyoujun") << u"hyoujun"_s << std::optional(Level::Standard);
        QTest::newRow("発展") << u"発展"_s << std::optional(Level::Advanced);
        QTest::newRow("hatten") << u"hatten"_s << std::optional(Level::Advanced);
        // Names match only exactly, as with kinds.
        QTest::newRow("upper case") << u"KIHON"_s << std::optional<Level>();
        QTest::newRow("empty") << QString() << std::optional<Level>();
    }

    void levelNamed()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<Level>, level);
        QCOMPARE(sheets::levelNamed(name), level);
        if (level)
            QCOMPARE(sheets::levelNamed(sheets::levelName(*level)), level);
    }

    // The other form of an answer a pupil may write either way.
    void otherForm_data()
    {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<Mixed>("answer");
        QTest::addColumn<std::optional<Mixed>>("other");
        // 4/5 + 1/2 = 13/10, keyed as 1 3/10 and also as 13/10.
        QTest::newRow("4/5 + 1/2 = 1 3/10 (13/10)") << Problem{{0, 4, 5}, {0, 1, 2}} << Mixed{1, 3, 10}
                                                    << std::optional(Mixed{0, 13, 10});
        QTest::newRow("1/3 + 1/6 = 1/2") << Problem{{0, 1, 3}, {0, 1, 6}} << Mixed{0, 1, 2} << std::optional<Mixed>();
        QTest::newRow("1 2/3 + 2 3/4, mixed") << Problem{{1, 2, 3}, {2, 3, 4}} << Mixed{4, 5, 12}
                                             << std::optional<Mixed>();
        QTest::newRow("3 - 1 2/5, mixed") << Problem{{3, 0, 1}, {1, 2, 5}} << Mixed{1, 3, 5} << std::optional<Mixed>();
        // An improper reduction has its mixed number as the other form: 3/2 and 1 1/2.
        QTest::newRow("12/8 reduced, 3/2 (1 1/2)") << Problem{{0, 12, 8}, {}} << Mixed{0, 3, 2}
                                                   << std::optional(Mixed{1, 1, 2});
        QTest::newRow("a whole answer") << Problem{{1, 1, 2}, {2, 1, 2}} << Mixed{4, 0, 1} << std::optional<Mixed>();
    }

    void otherForm()
    {
        QFETCH(Problem, problem);
        QFETCH(Mixed, answer);
        QFETCH(std::optional<Mixed>, other);
        QCOMPARE(sheets::otherForm(problem, answer), other);
    }

    void numbersGiveDifferentSheets()
    {
        const auto sheet = [](quint32 number) { return sheets::drawProblems(options(Kind::Addition, true, number)); };
        // Two sheet numbers must draw two different sheets.
        QVERIFY(sheet(1) != sheet(2));
    }

    void newSheetNumberComesFromTheProgramsDraw()
    {
        // While the sequence lives, the program's draw returns the value that drawFor finds for
        // 4321 in the range up to largestSheetNumber.
        UniformSequence draws{UniformSequence::drawFor(4321, sheets::largestSheetNumber, 1)};
        QCOMPARE(sheets::newSheetNumber(), 4321u);
        // A draw just below 1 must give the largest number, so the top of the range can be
        // reached.
        UniformSequence highest{0.999999999};
        QCOMPARE(sheets::newSheetNumber(), sheets::largestSheetNumber);
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestProblems)
#include "tst_problems.moc"
