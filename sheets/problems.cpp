/*
 * Draws a printed sheet's problems from a generator seeded by the sheet number and works out their
 * answers. drawProblems seeds SheetRandom, draws the carry-or-borrow pattern first, keeps the
 * given problems and then fills the remaining slots through drawProblem, dropping repeats. Every
 * draw comes from that one generator in a fixed order, so the same number and options give the
 * same sheet. Reductions and common denominators come from the quiz's own draws, sums and
 * differences from the retry loop here. answerOf brings numbers to units of one common denominator
 * to add, subtract or list them.
 */
#include "problems.h"

#include "kernel/numbers.h"
#include "quiz/commonproblem.h"
#include "quiz/reductionproblem.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sheets {

namespace {

struct KindNames {
    Kind kind;
    QString japanese;
    QString ascii;
    QString title;
};

const KindNames kindNames[] = {
    {Kind::Reduction, u"約分"_s, u"reduce"_s, u"約分の練習"_s},
    {Kind::Common, u"通分"_s, u"common"_s, u"通分の練習"_s},
    {Kind::Addition, u"たし算"_s, u"add"_s, u"分数のたし算の練習"_s},
    {Kind::Subtraction, u"ひき算"_s, u"subtract"_s, u"分数のひき算の練習"_s},
};

const KindNames &namesOf(Kind kind)
{
    return *std::ranges::find(kindNames, kind, &KindNames::kind);
}

// Both numbers positive.
qint64 greatestCommonDivisor(qint64 a, qint64 b)
{
    return *numbers::yakusuu(a, b, std::min(a, b));
}

Mixed lowestTerms(qint64 whole, qint64 numerator, qint64 denominator)
{
    // A zero numerator gives denominator 1, the form Mixed uses for a whole number.
    if (numerator == 0)
        return {whole, 0, 1};
    const qint64 common = greatestCommonDivisor(numerator, denominator);
    return {whole, numerator / common, denominator / common};
}

// The fraction part of a mixed number in units of 1 / common.
qint64 partsOf(const Mixed &number, qint64 common)
{
    // The whole part is left out; callers add whole * common where they need it. For example, 3/4
    // with common 12 gives 9.
    return number.numerator * (common / number.denominator);
}

// Denominators from 2 to 12 that differ, with a least common denominator of at most
// 60; each fraction in lowest terms, the whole parts from 1 to 5 when mixed. A sum
// carries when its fraction parts reach a whole; a difference borrows when the first
// fraction part is the smaller.
Problem drawSumOrDifference(SheetRandom &draw, Kind kind, bool mixed, bool overAWhole)
{
    for (;;) {
        const qint64 d1 = draw(11, 2);
        const qint64 d2 = draw(11, 2);
        const qint64 n1 = draw(d1 - 1, 1);
        const qint64 n2 = draw(d2 - 1, 1);
        // The whole parts are drawn before any check, so each try uses the same draws: five
        // unmixed, seven mixed.
        const Problem problem{{mixed ? draw(5, 1) : 0, n1, d1}, {mixed ? draw(5, 1) : 0, n2, d2}};
        const qint64 common = *numbers::tuubun(d1, d2);
        if (d1 == d2 || common > 60 || greatestCommonDivisor(n1, d1) != 1 || greatestCommonDivisor(n2, d2) != 1)
            continue;
        const qint64 parts1 = partsOf(problem.first, common);
        const qint64 parts2 = partsOf(problem.second, common);
        // Unmixed sums are kept as they come. Mixed ones must match the slot's carrying: 2/3 + 3/4
        // over 12 gives 8 + 9 = 17 ≥ 12, so it carries.
        if (kind == Kind::Addition && (!mixed || (parts1 + parts2 >= common) == overAWhole))
            return problem;
        const qint64 whole1 = problem.first.whole;
        const qint64 whole2 = problem.second.whole;
        // Compares wholes first, then fraction parts, so the difference is never negative; equal
        // numbers are allowed.
        const bool notSmaller = whole1 > whole2 || (whole1 == whole2 && parts1 >= parts2);
        // Mixed differences borrow when the first fraction part is the smaller. For example, 3 1/4
        // − 1 2/3 over 12 gives 3 < 8, so it borrows.
        if (kind == Kind::Subtraction && notSmaller && (!mixed || (parts1 < parts2) == overAWhole))
            return problem;
    }
}

Problem drawProblem(SheetRandom &draw, Kind kind, bool mixed, bool overAWhole)
{
    // The quiz's draws take their numbers from the same generator, keeping the sheet reproducible.
    const quiz::WholeDraw wholeDraw = [&draw](qint64 count, qint64 base) { return draw(count, base); };
    switch (kind) {
    case Kind::Reduction: {
        const quiz::ReductionProblem drawn = quiz::drawReductionProblem(wholeDraw);
        return {{0, drawn.numerator(), drawn.denominator()}, {}};
    }
    case Kind::Common: {
        const quiz::CommonProblem drawn = quiz::drawCommonProblem(wholeDraw);
        return {{0, drawn.p1, drawn.q1}, {0, drawn.p2, drawn.q2}};
    }
    case Kind::Addition:
    case Kind::Subtraction:
        return drawSumOrDifference(draw, kind, mixed, overAWhole);
    }
    Q_UNREACHABLE();
    return {};
}

// Which problems carry or borrow: exactly half of them, in an order of the draw's.
std::vector<bool> overAWholePattern(SheetRandom &draw, int count)
{
    std::vector<bool> pattern(count);
    std::fill(pattern.begin(), pattern.begin() + count / 2, true);
    // Fisher–Yates shuffle: draw(index + 1, 0) picks 0 to index. For a count of 10, five slots
    // carry.
    for (int index = count - 1; index > 0; --index)
        std::vector<bool>::swap(pattern[index], pattern[draw(index + 1, 0)]);
    return pattern;
}

} // namespace

std::optional<Kind> kindNamed(const QString &name)
{
    const auto found = std::ranges::find_if(kindNames, [&name](const KindNames &names) {
        return name == names.japanese || name == names.ascii;
    });
    if (found == std::end(kindNames))
        return std::nullopt;
    return found->kind;
}

QString kindName(Kind kind) { return namesOf(kind).japanese; }
QString title(Kind kind) { return namesOf(kind).title; }

SheetRandom::SheetRandom(quint32 seed)
    : engine_(seed)
{
}

qint64 SheetRandom::operator()(qint64 count, qint64 base)
{
    // Values from the top of the range that a count would not share out evenly are
    // drawn again, so that every value is equally likely.
    const quint64 range = quint64(std::mt19937::max()) + 1;
    // limit is the largest multiple of count within 2^32. For a count of 3, 2^32 % 3 = 1, so only
    // the top value is drawn again; count must be at least 1.
    const quint64 limit = range - range % quint64(count);
    quint64 value = engine_();
    while (value >= limit)
        value = engine_();
    return base + qint64(value % quint64(count));
}

std::vector<Problem> drawProblems(const SheetOptions &options)
{
    SheetRandom draw(options.number);
    // The pattern takes the first draws of the sequence and is indexed by slot, given slots
    // included.
    const std::vector<bool> overAWhole = overAWholePattern(draw, options.count);
    // Given problems beyond count are dropped.
    std::vector<Problem> problems(options.given.begin(),
                                  options.given.begin() + std::min<std::size_t>(options.given.size(), options.count));
    while (int(problems.size()) < options.count) {
        const Problem problem = drawProblem(draw, options.kind, options.mixed, overAWhole[problems.size()]);
        // A repeat is drawn again, so the loop needs at least count distinct problems to be
        // possible.
        if (std::ranges::find(problems, problem) == problems.end())
            problems.push_back(problem);
    }
    return problems;
}

std::vector<Mixed> answerOf(Kind kind, const Problem &problem)
{
    const Mixed &first = problem.first;
    const Mixed &second = problem.second;
    if (kind == Kind::Reduction)
        return {lowestTerms(0, first.numerator, first.denominator)};
    const qint64 common = *numbers::tuubun(first.denominator, second.denominator);
    if (kind == Kind::Common)
        return {{0, partsOf(first, common), common}, {0, partsOf(second, common), common}};
    // Whole numbers in units of 1 / common. If common is 6, 2 1/3 − 1/2 gives 14 − 3 = 11, which
    // is 1 5/6.
    const qint64 parts1 = first.whole * common + partsOf(first, common);
    const qint64 parts2 = second.whole * common + partsOf(second, common);
    const qint64 total = kind == Kind::Addition ? parts1 + parts2 : parts1 - parts2;
    return {lowestTerms(total / common, total % common, common)};
}

quint32 newSheetNumber()
{
    // This clock-seeded draw only picks the number; the sheet itself depends on the number alone.
    numbers::reseed();
    return quint32(numbers::ransuu(largestSheetNumber, 1));
}

} // namespace sheets
