/*
 * Draws a common-denominator problem and judges an answer at the least common denominator that
 * numbers::baisuu gives.
 */
#include "commonproblem.h"

#include "numbers/numbers.h"

namespace quiz {

CommonProblem drawCommonProblem(const WholeDraw &draw)
{
    CommonProblem problem;
    problem.q1 = draw(9, 2);
    // Redrawn until the two denominators differ.
    do
        problem.q2 = draw(9, 2);
    while (problem.q2 == problem.q1);
    // Each numerator runs from 1 to its denominator − 1, so both fractions are proper.
    problem.p1 = draw(problem.q1 - 1, 1);
    problem.p2 = draw(problem.q2 - 1, 1);
    return problem;
}

bool isLeastCommonAnswer(const CommonProblem &problem, const CommonAnswer &answer)
{
    const std::optional<qint64> common = numbers::baisuu(problem.q1, problem.q2);
    if (!common)
        return false;
    // y2 must repeat the common denominator too.
    const CommonAnswer expected{.x1 = problem.p1 * (*common / problem.q1),
                                .y1 = *common,
                                .x2 = problem.p2 * (*common / problem.q2),
                                .y2 = *common};
    return answer == expected;
}

} // namespace quiz
