#include "sheets/problems.h"

#include "support/recorders.h"

#include <QTest>

#include <memory>
#include <numeric>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;
using sheets::Kind;
using sheets::Mixed;
using sheets::Problem;

Q_DECLARE_METATYPE(sheets::Kind)
Q_DECLARE_METATYPE(std::optional<sheets::Kind>)
Q_DECLARE_METATYPE(sheets::SheetOptions)
Q_DECLARE_METATYPE(sheets::Problem)
Q_DECLARE_METATYPE(std::vector<sheets::Mixed>)

namespace sheets {

// Shown by QCOMPARE when a problem differs.
char *toString(const Problem &problem)
{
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

Rational rational(qint64 numerator, qint64 denominator)
{
    const qint64 common = std::gcd(numerator, denominator);
    return {numerator / common, denominator / common};
}

Rational valueOf(const Mixed &number)
{
    return rational(number.whole * number.denominator + number.numerator, number.denominator);
}

Rational plus(Rational a, Rational b, int sign)
{
    return rational(a.numerator * b.denominator + sign * b.numerator * a.denominator, a.denominator * b.denominator);
}

bool operator==(Rational a, Rational b)
{
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

bool properFraction(const Mixed &number)
{
    return number.whole == 0 && number.numerator >= 1 && number.numerator < number.denominator;
}

// What a pupil writes: no part of a mixed number reducible, the fraction part below
// a whole, and a fraction part of 0 written as a whole number alone.
bool writtenAsAPupilWritesIt(const Mixed &number)
{
    if (number.numerator == 0)
        return number.denominator == 1 && number.whole >= 0;
    return number.whole >= 0 && number.numerator < number.denominator && number.denominator >= 2
           && std::gcd(number.numerator, number.denominator) == 1;
}

sheets::SheetOptions options(Kind kind, bool mixed, quint32 number, int count = 30)
{
    return {.kind = kind, .count = count, .mixed = mixed, .answers = true, .number = number};
}

QString describe(const Problem &problem, quint32 number)
{
    const std::unique_ptr<char[]> text(sheets::toString(problem));
    return u"sheet %1: %2"_s.arg(number).arg(QString::fromUtf8(text.get()));
}

void checkReduction(const Problem &problem)
{
    const Mixed &fraction = problem.first;
    // a·f over b·f with a below b, b from 2 to 9 and f from 2 to 9: a common factor at least 2.
    QVERIFY(properFraction(fraction));
    QVERIFY(std::gcd(fraction.numerator, fraction.denominator) >= 2);
    QVERIFY(fraction.denominator >= 4 && fraction.denominator <= 81);
    const std::vector<Mixed> answer = sheets::answerOf(Kind::Reduction, problem);
    QCOMPARE(answer.size(), std::size_t(1));
    const Rational expected = valueOf(fraction);
    QCOMPARE(answer[0], (Mixed{0, expected.numerator, expected.denominator}));
}

void checkCommon(const Problem &problem)
{
    QVERIFY(properFraction(problem.first) && properFraction(problem.second));
    QVERIFY(problem.first.denominator != problem.second.denominator);
    QVERIFY(problem.first.denominator <= 10 && problem.second.denominator <= 10);
    const qint64 common = std::lcm(problem.first.denominator, problem.second.denominator);
    const std::vector<Mixed> answer = sheets::answerOf(Kind::Common, problem);
    QCOMPARE(answer.size(), std::size_t(2));
    QCOMPARE(answer[0].denominator, common);
    QCOMPARE(answer[1].denominator, common);
    QCOMPARE(answer[0].whole + answer[1].whole, qint64(0));
    QVERIFY(plus(valueOf(answer[0]), valueOf(problem.first), -1) == rational(0, 1));
    QVERIFY(plus(valueOf(answer[1]), valueOf(problem.second), -1) == rational(0, 1));
}

// Returns whether the problem carries (a sum) or borrows (a difference) a whole.
bool checkSumOrDifference(Kind kind, bool mixed, const Problem &problem)
{
    for (const Mixed &number : {problem.first, problem.second}) {
        if (mixed)
            [&] { QVERIFY(number.whole >= 1 && number.whole <= 5); }();
        else
            [&] { QCOMPARE(number.whole, qint64(0)); }();
        [&] {
            QVERIFY(number.denominator >= 2 && number.denominator <= 12);
            QVERIFY(number.numerator >= 1 && number.numerator < number.denominator);
            QCOMPARE(std::gcd(number.numerator, number.denominator), qint64(1));
        }();
    }
    const qint64 d1 = problem.first.denominator;
    const qint64 d2 = problem.second.denominator;
    [&] {
        QVERIFY(d1 != d2);
        QVERIFY(std::lcm(d1, d2) <= 60);
    }();
    const int sign = kind == Kind::Addition ? 1 : -1;
    const Rational expected = plus(valueOf(problem.first), valueOf(problem.second), sign);
    [&] {
        QVERIFY(expected.numerator >= 0);
        const std::vector<Mixed> answer = sheets::answerOf(kind, problem);
        QCOMPARE(answer.size(), std::size_t(1));
        QVERIFY(writtenAsAPupilWritesIt(answer[0]));
        QVERIFY(valueOf(answer[0]) == expected);
    }();
    const Rational fraction1 = rational(problem.first.numerator, d1);
    const Rational fraction2 = rational(problem.second.numerator, d2);
    const Rational fractions = plus(fraction1, fraction2, sign);
    return kind == Kind::Addition ? fractions.numerator >= fractions.denominator : fractions.numerator < 0;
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
        QTest::newRow("upper case") << u"REDUCE"_s << std::optional<Kind>();
        QTest::newRow("title") << u"約分の練習"_s << std::optional<Kind>();
        QTest::newRow("empty") << QString() << std::optional<Kind>();
    }

    void kindNamed()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<Kind>, kind);
        QCOMPARE(sheets::kindNamed(name), kind);
        if (kind)
            QCOMPARE(sheets::kindNamed(sheets::kindName(*kind)), kind);
    }

    // The Mersenne twister's first output for seed 1 is 1791095845 on every
    // machine; the draw must keep it, not hand it to a library's distribution.
    void drawIsTheSameEverywhere()
    {
        sheets::SheetRandom draw(1);
        QCOMPARE(draw(1000, 0), qint64(845));
        sheets::SheetRandom again(1);
        QCOMPARE(again(1000, 10), qint64(855));
    }

    void drawStaysInItsRange()
    {
        sheets::SheetRandom draw(12345);
        std::set<qint64> seen;
        for (int index = 0; index < 2000; ++index) {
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
    }

    void answers()
    {
        QFETCH(Kind, kind);
        QFETCH(Problem, problem);
        QFETCH(std::vector<Mixed>, answer);
        QCOMPARE(sheets::answerOf(kind, problem), answer);
    }

    // The first problem of a few sheets, pinned: a change of the draw would give
    // a teacher a different sheet for a number written down earlier.
    void sheetsKeepTheirProblems_data()
    {
        QTest::addColumn<sheets::SheetOptions>("options");
        QTest::addColumn<Problem>("first");
        QTest::newRow("約分 7") << options(Kind::Reduction, false, 7, 20) << Problem{{0, 6, 16}, {}};
        QTest::newRow("通分 7") << options(Kind::Common, false, 7, 20) << Problem{{0, 4, 8}, {0, 4, 5}};
        QTest::newRow("たし算 7") << options(Kind::Addition, false, 7, 20) << Problem{{0, 3, 4}, {0, 1, 10}};
        QTest::newRow("ひき算 7 mixed") << options(Kind::Subtraction, true, 7, 20) << Problem{{4, 4, 5}, {1, 1, 2}};
    }

    void sheetsKeepTheirProblems()
    {
        QFETCH(sheets::SheetOptions, options);
        QFETCH(Problem, first);
        QCOMPARE(sheets::drawProblems(options).front(), first);
    }

    // A thousand sheets of each kind: every problem within its rules, none twice on
    // a sheet, every answer what exact arithmetic gives, the same number the same sheet.
    void thousandSheets_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("約分") << Kind::Reduction << false;
        QTest::newRow("通分") << Kind::Common << false;
        QTest::newRow("たし算") << Kind::Addition << false;
        QTest::newRow("たし算 mixed") << Kind::Addition << true;
        QTest::newRow("ひき算") << Kind::Subtraction << false;
        QTest::newRow("ひき算 mixed") << Kind::Subtraction << true;
    }

    void thousandSheets()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, mixed);
        for (quint32 number = 1; number <= 1000; ++number) {
            const int count = sheets::sheetCounts[number % 3];
            const std::vector<Problem> problems = sheets::drawProblems(options(kind, mixed, number, count));
            QCOMPARE(int(problems.size()), count);
            QCOMPARE(sheets::drawProblems(options(kind, mixed, number, count)), problems);
            int overAWhole = 0;
            for (std::size_t index = 0; index < problems.size(); ++index) {
                const Problem &problem = problems[index];
                QVERIFY2(std::find(problems.begin() + index + 1, problems.end(), problem) == problems.end(),
                         qPrintable(describe(problem, number)));
                if (kind == Kind::Reduction)
                    checkReduction(problem);
                else if (kind == Kind::Common)
                    checkCommon(problem);
                else
                    overAWhole += checkSumOrDifference(kind, mixed, problem);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(describe(problem, number)));
            }
            if (mixed)
                QCOMPARE(overAWhole, count / 2);
        }
    }

    void numbersGiveDifferentSheets()
    {
        const auto sheet = [](quint32 number) { return sheets::drawProblems(options(Kind::Addition, true, number)); };
        QVERIFY(sheet(1) != sheet(2));
    }

    void newSheetNumberComesFromTheProgramsDraw()
    {
        UniformSequence draws{UniformSequence::drawFor(4321, sheets::largestSheetNumber, 1)};
        QCOMPARE(sheets::newSheetNumber(), 4321u);
        UniformSequence highest{0.999999999};
        QCOMPARE(sheets::newSheetNumber(), sheets::largestSheetNumber);
    }
};

QTEST_GUILESS_MAIN(TestProblems)
#include "tst_problems.moc"
