/*
 * Diagnoses a wrong answer to the common-denominator quiz and builds its hint. Both public
 * functions find the least common multiple with std::lcm and test the answer with isRight. Only a
 * wrong answer goes on to mistake, which names its first fault. commonHint also passes the worked
 * answer for later tries.
 */
#include "commonhint.h"

#include "commonproblem.h"
#include "hint.h"

#include "kernel/messages.h"

#include <numeric>

namespace quiz {

namespace {

// The first of the mistakes that the answer makes, least being the least common
// multiple of the denominators. A numerator is scaled to a common denominator C as
// p × (C / q), below C for a proper fraction, so no answer can overflow.
Diagnosis mistake(const CommonProblem &problem, const CommonAnswer &answer, qint64 least)
{
    const qint64 common = answer.y1;
    // Checked first: a denominator below 1, or one not divisible by both q1 and q2, is no common
    // multiple; passing this check also makes the divisions below exact.
    if (common < 1 || common % problem.q1 != 0 || common % problem.q2 != 0)
        return {record::Mistake::CommonMultiple, messages::hints::commonMultiple.arg(problem.q1).arg(problem.q2)};
    const bool leftScaled = answer.x1 == problem.p1 * (common / problem.q1);
    const bool rightScaled = answer.x2 == problem.p2 * (common / problem.q2);
    // Both numerators fit a larger common multiple. For 1/2 and 1/3, the answer 6/12 and 4/12
    // passes every check but this one, since least is 6.
    if (leftScaled && rightScaled && common != least)
        return {record::Mistake::SmallerDenominator, messages::hints::smallerDenominator};
    // The numerators are copied unchanged from the problem, whatever the denominator.
    if (answer.x1 == problem.p1 && answer.x2 == problem.p2)
        return {record::Mistake::MultiplyNumerators, messages::hints::multiplyNumerators};
    // A correctly scaled left numerator puts the fault on the right one, and the other way round.
    const Diagnosis which = leftScaled    ? Diagnosis{record::Mistake::RightNumerator, messages::hints::rightNumerator}
                            : rightScaled ? Diagnosis{record::Mistake::LeftNumerator, messages::hints::leftNumerator}
                                          : Diagnosis{record::Mistake::BothNumerators, messages::hints::bothNumerators};
    return {which.kind, messages::hints::checkNumerator.arg(which.text)};
}

bool isRight(const CommonProblem &problem, const CommonAnswer &answer, qint64 least)
{
    // Only y1 is checked; y2 is taken to repeat it.
    return answer.y1 == least && answer.x1 == problem.p1 * (least / problem.q1)
           && answer.x2 == problem.p2 * (least / problem.q2);
}

} // namespace

record::Mistake commonMistake(const CommonProblem &problem, const CommonAnswer &answer)
{
    const qint64 least = std::lcm(problem.q1, problem.q2);
    return isRight(problem, answer, least) ? record::Mistake::None : mistake(problem, answer, least).kind;
}

QString commonHint(const CommonProblem &problem, const CommonAnswer &answer, int tries)
{
    const qint64 least = std::lcm(problem.q1, problem.q2);
    const qint64 leftNumerator = problem.p1 * (least / problem.q1);
    const qint64 rightNumerator = problem.p2 * (least / problem.q2);
    if (isRight(problem, answer, least))
        return {};
    return hintOnTry(tries, mistake(problem, answer, least).text,
                     messages::hints::leastCommonMultiple.arg(problem.q1).arg(problem.q2).arg(least),
                     messages::hints::commonAnswer.arg(least).arg(leftNumerator).arg(rightNumerator));
}

} // namespace quiz
