#include "reductionproblem.h"

#include "numbers/numbers.h"

namespace quiz {

WholeDraw reseededDraw()
{
    numbers::reseed();
    return numbers::ransuu;
}

ReductionProblem drawReductionProblem(const WholeDraw &draw)
{
    ReductionProblem problem;
    problem.b = draw(8, 2);
    problem.a = draw(problem.b - 1, 1);
    problem.f = draw(8, 2);
    return problem;
}

bool isLowestTerms(qint64 numerator, qint64 denominator, qint64 answerNumerator, qint64 answerDenominator)
{
    // The search starts from the numerator, as the quiz has always looked for it.
    const std::optional<qint64> common = numbers::yakusuu(denominator, numerator, numerator);
    return common && answerDenominator == denominator / *common && answerNumerator == numerator / *common;
}

} // namespace quiz
