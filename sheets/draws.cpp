#include "draws.h"

#include "quiz/reductionproblem.h"

#include <array>
#include <numeric>

namespace sheets {

namespace {

// A numerator from 1 to below the denominator that shares no factor with it.
qint64 drawNumerator(SheetRandom &draw, qint64 denominator)
{
    for (;;) {
        const qint64 numerator = draw(denominator - 1, 1);
        if (std::gcd(numerator, denominator) == 1)
            return numerator;
    }
}

// How two denominators stand to each other.
enum class Pair { Multiple, NoCommonFactor, Any, CommonFactor };

// Two different denominators from 2 up to largest, with a least common denominator
// of at most largestCommon, that stand as the pair asks: one a multiple of the
// other; no common factor; any; or a common factor, neither a multiple of the other.
std::array<qint64, 2> drawDenominators(SheetRandom &draw, Pair pair, qint64 largest, qint64 largestCommon)
{
    for (;;) {
        const qint64 d1 = draw(largest - 1, 2);
        const qint64 d2 = draw(largest - 1, 2);
        if (d1 == d2 || std::lcm(d1, d2) > largestCommon)
            continue;
        const bool multiple = d1 % d2 == 0 || d2 % d1 == 0;
        const bool commonFactor = std::gcd(d1, d2) > 1;
        const bool fits = pair == Pair::Any || (pair == Pair::Multiple && multiple)
                          || (pair == Pair::NoCommonFactor && !commonFactor)
                          || (pair == Pair::CommonFactor && commonFactor && !multiple);
        if (fits)
            return {d1, d2};
    }
}

Pair pairOf(Level level, Pair standard)
{
    switch (level) {
    case Level::Basic: return Pair::Multiple;
    case Level::Standard: return standard;
    case Level::Advanced: return Pair::CommonFactor;
    }
    return standard;
}

Mixed fractionOver(SheetRandom &draw, qint64 whole, qint64 denominator)
{
    return {whole, drawNumerator(draw, denominator), denominator};
}

// A number in units of 1 / common, its whole part included.
qint64 partsOf(const Mixed &number, qint64 common)
{
    return number.whole * common + number.numerator * (common / number.denominator);
}

Mixed lowestTerms(qint64 parts, qint64 denominator)
{
    const qint64 whole = parts / denominator;
    const qint64 numerator = parts % denominator;
    if (numerator == 0)
        return {whole, 0, 1};
    const qint64 common = std::gcd(numerator, denominator);
    return {whole, numerator / common, denominator / common};
}

// The shapes a sum or difference takes: both mixed numbers (or both fractions), a
// mixed number with a proper fraction, a whole number minus a fraction.
enum class Shape { Alike, WithAFraction, FromAWhole };

Shape drawShape(SheetRandom &draw, const DrawRequest &request, bool difference)
{
    if (!request.mixed || request.level != Level::Advanced)
        return Shape::Alike;
    return Shape(draw(difference ? 3 : 2, 0));
}

// Whether the problem keeps the level's rule for the answer and, where mixed, its
// carrying or borrowing.
bool keepsTheRules(const Problem &problem, const DrawRequest &request, Shape shape, bool difference)
{
    const qint64 common = std::lcm(problem.first.denominator, problem.second.denominator);
    const qint64 parts1 = partsOf(problem.first, common);
    const qint64 parts2 = partsOf(problem.second, common);
    const qint64 fractions1 = parts1 - problem.first.whole * common;
    const qint64 fractions2 = parts2 - problem.second.whole * common;
    if (difference && parts1 <= parts2)
        return false;
    const bool overAWhole = difference ? fractions1 < fractions2 : fractions1 + fractions2 >= common;
    if (request.mixed && overAWhole != request.overAWhole)
        return false;
    const qint64 left = (difference ? parts1 - parts2 : parts1 + parts2) % common;
    if (request.level == Level::Basic)
        return left != 0 && std::gcd(left, common) == 1;
    if (request.level == Level::Advanced && shape != Shape::FromAWhole)
        return left != 0 && std::gcd(left, common) > 1;
    return true;
}

Problem drawSumOrDifference(SheetRandom &draw, const DrawRequest &request, bool difference)
{
    for (;;) {
        const Shape shape = drawShape(draw, request, difference);
        const qint64 whole1 = request.mixed ? draw(5, 1) : 0;
        Problem problem;
        if (shape == Shape::FromAWhole) {
            const qint64 denominator = draw(11, 2);
            problem = {{whole1, 0, 1}, fractionOver(draw, draw(whole1, 0), denominator)};
        } else {
            // An answer that must be reduced needs a factor that both denominators hold
            // as often (2 in 6 and 10): 発展 goes up to 20 to find enough of them.
            const qint64 largest = request.level == Level::Advanced ? 20 : 12;
            const auto [d1, d2] = drawDenominators(draw, pairOf(request.level, Pair::Any), largest, 60);
            const qint64 whole2 = shape == Shape::WithAFraction ? 0 : (request.mixed ? draw(5, 1) : 0);
            problem = {fractionOver(draw, whole1, d1), fractionOver(draw, whole2, d2)};
            // A sum puts the proper fraction first as often as second.
            if (shape == Shape::WithAFraction && !difference && draw(2, 0) == 1)
                std::swap(problem.first, problem.second);
        }
        if (keepsTheRules(problem, request, shape, difference))
            return problem;
    }
}

} // namespace

Problem drawReduction(SheetRandom &draw, const DrawRequest &request)
{
    switch (request.level) {
    case Level::Basic: {
        const qint64 divisor = std::array<qint64, 3>{2, 3, 5}[draw(3, 0)];
        const qint64 denominator = draw(50 / divisor - 1, 2);
        return {{0, drawNumerator(draw, denominator) * divisor, denominator * divisor}, {}};
    }
    case Level::Standard: {
        const quiz::ReductionProblem drawn
            = quiz::drawReductionProblem([&draw](qint64 count, qint64 base) { return draw(count, base); });
        return {{0, drawn.numerator(), drawn.denominator()}, {}};
    }
    case Level::Advanced:
        break;
    }
    const qint64 denominator = draw(8, 2);
    if (draw(2, 0) == 0) {
        const qint64 divisor = draw(7, 6);
        return {{0, drawNumerator(draw, denominator) * divisor, denominator * divisor}, {}};
    }
    // Above one and below three, and not a whole number.
    qint64 numerator = 0;
    do
        numerator = draw(2 * denominator - 1, denominator + 1);
    while (std::gcd(numerator, denominator) != 1);
    const qint64 divisor = draw(8, 2);
    return {{0, numerator * divisor, denominator * divisor}, {}};
}

Problem drawReductionInSteps(SheetRandom &draw, const DrawRequest &)
{
    const qint64 divisor = std::array<qint64, 6>{4, 6, 8, 9, 10, 12}[draw(6, 0)];
    const qint64 denominator = draw(8, 2);
    return {{0, drawNumerator(draw, denominator) * divisor, denominator * divisor}, {}};
}

Problem drawCommon(SheetRandom &draw, const DrawRequest &request)
{
    // 標準 keeps the quiz's denominators, from 2 to 10.
    const qint64 largest = request.level == Level::Standard ? 10 : 12;
    const auto denominators = drawDenominators(draw, pairOf(request.level, Pair::NoCommonFactor), largest, 144);
    return {fractionOver(draw, 0, denominators[0]), fractionOver(draw, 0, denominators[1])};
}

Problem drawSum(SheetRandom &draw, const DrawRequest &request)
{
    return drawSumOrDifference(draw, request, false);
}

Problem drawDifference(SheetRandom &draw, const DrawRequest &request)
{
    return drawSumOrDifference(draw, request, true);
}

std::vector<Mixed> reductionAnswer(const Problem &problem)
{
    const qint64 common = std::gcd(problem.first.numerator, problem.first.denominator);
    return {{0, problem.first.numerator / common, problem.first.denominator / common}};
}

std::vector<Mixed> commonAnswer(const Problem &problem)
{
    const qint64 common = std::lcm(problem.first.denominator, problem.second.denominator);
    return {{0, partsOf(problem.first, common), common}, {0, partsOf(problem.second, common), common}};
}

std::vector<Mixed> sumAnswer(const Problem &problem)
{
    const qint64 common = std::lcm(problem.first.denominator, problem.second.denominator);
    return {lowestTerms(partsOf(problem.first, common) + partsOf(problem.second, common), common)};
}

std::vector<Mixed> differenceAnswer(const Problem &problem)
{
    const qint64 common = std::lcm(problem.first.denominator, problem.second.denominator);
    return {lowestTerms(partsOf(problem.first, common) - partsOf(problem.second, common), common)};
}

} // namespace sheets
