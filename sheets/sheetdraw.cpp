#include "sheetdraw.h"

#include "kinds.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace sheets {

namespace {

// Which problems carry or borrow: exactly half of them, in an order of the draw's.
std::vector<bool> overAWholePattern(SheetRandom &draw, int count)
{
    std::vector<bool> pattern(count);
    std::fill(pattern.begin(), pattern.begin() + count / 2, true);
    for (int index = count - 1; index > 0; --index)
        std::vector<bool>::swap(pattern[index], pattern[draw(index + 1, 0)]);
    return pattern;
}

bool sameProblem(const KindRow &row, const Problem &a, const Problem &b)
{
    return a == b || (row.eitherOrder && a.first == b.second && a.second == b.first);
}

// Easier first: a smaller least common denominator, then smaller numbers; the
// numbers as they stand settle the rest, so that the order is the same everywhere.
auto difficulty(const Problem &problem)
{
    const Mixed &a = problem.first;
    const Mixed &b = problem.second;
    return std::tuple(std::lcm(a.denominator, b.denominator),
                      a.whole + a.numerator + a.denominator + b.whole + b.numerator + b.denominator, a.denominator,
                      a.numerator, a.whole, b.denominator, b.numerator, b.whole);
}

} // namespace

std::vector<Problem> drawProblems(const SheetOptions &options)
{
    const KindRow &row = rowOf(options.kind);
    SheetRandom draw(options.number);
    const std::vector<bool> overAWhole = overAWholePattern(draw, options.count);
    // A review sheet's own problems first, as given, then drawn ones, easier first.
    const std::size_t given = std::min<std::size_t>(options.given.size(), options.count);
    std::vector<Problem> problems(options.given.begin(), options.given.begin() + given);
    while (int(problems.size()) < options.count) {
        const Filler filler = options.fillers.empty()
                                  ? Filler{row.draw, options.level}
                                  : options.fillers[(problems.size() - given) % options.fillers.size()];
        const DrawRequest request{.level = filler.level,
                                  .mixed = options.mixed && row.takesMixed,
                                  .overAWhole = overAWhole[problems.size()]};
        const Problem problem = filler.draw(draw, request);
        if (std::ranges::none_of(problems, [&](const Problem &drawn) { return sameProblem(row, problem, drawn); }))
            problems.push_back(problem);
    }
    std::ranges::sort(problems.begin() + given, problems.end(), {},
                      [](const Problem &problem) { return difficulty(problem); });
    return problems;
}

std::vector<Mixed> answerOf(Kind kind, const Problem &problem)
{
    return rowOf(kind).answer(problem);
}

} // namespace sheets
