#include "reductionhint.h"

#include "hint.h"
#include "reductionproblem.h"

#include "kernel/messages.h"

#include <numeric>

namespace quiz {

namespace {

// Whether x / y is k × n over k × d for a whole k >= 1, where n / d is in lowest
// terms: the fractions of its size that a pupil writes. Nothing is multiplied, so
// no answer can overflow.
bool isScaledFrom(qint64 x, qint64 y, qint64 n, qint64 d)
{
    return x >= 1 && y >= 1 && x % n == 0 && y % d == 0 && x / n == y / d;
}

// Whether part is whole divided by a whole number above 1.
bool isDividedFrom(qint64 part, qint64 whole)
{
    return part >= 1 && part < whole && whole % part == 0;
}

// The mistake that the answer x / y to N / D, in lowest terms n / d, makes. Where
// two readings fit, the pupil's own numbers decide: a numerator or denominator
// copied from the problem shows that only the other was divided (4/2 for 4/8 is
// not 1/2 upside down).
Diagnosis mistake(qint64 N, qint64 D, qint64 n, qint64 d, qint64 x, qint64 y)
{
    if (x == N && y == D)
        return {record::Mistake::ProblemItself, messages::hints::problemItself};
    if ((x == N && isDividedFrom(y, D)) || (y == D && isDividedFrom(x, N)))
        return {record::Mistake::DivideBoth, messages::hints::divideBoth};
    if (isScaledFrom(x, y, n, d)) {
        if (x < N)
            return {record::Mistake::ReduceFurther, messages::hints::reduceFurther};
        return {record::Mistake::Multiplied, messages::hints::multiplied};
    }
    if (isScaledFrom(y, x, n, d))
        return {record::Mistake::UpsideDown, messages::hints::upsideDown};
    return {record::Mistake::SizeChanged, messages::hints::sizeChanged};
}

// The mistake of a wrong answer.
Diagnosis diagnose(qint64 numerator, qint64 denominator, qint64 answerNumerator, qint64 answerDenominator)
{
    const qint64 common = std::gcd(numerator, denominator);
    return mistake(numerator, denominator, numerator / common, denominator / common, answerNumerator,
                   answerDenominator);
}

} // namespace

record::Mistake reductionMistake(qint64 numerator, qint64 denominator, qint64 answerNumerator,
                                 qint64 answerDenominator)
{
    if (isLowestTerms(numerator, denominator, answerNumerator, answerDenominator))
        return record::Mistake::None;
    return diagnose(numerator, denominator, answerNumerator, answerDenominator).kind;
}

QString reductionHint(qint64 numerator, qint64 denominator, qint64 answerNumerator, qint64 answerDenominator,
                      int tries)
{
    if (isLowestTerms(numerator, denominator, answerNumerator, answerDenominator))
        return {};
    const qint64 common = std::gcd(numerator, denominator);
    const qint64 lowestNumerator = numerator / common;
    const qint64 lowestDenominator = denominator / common;
    return hintOnTry(tries, diagnose(numerator, denominator, answerNumerator, answerDenominator).text,
                     messages::hints::greatestCommonDivisor.arg(numerator).arg(denominator).arg(common),
                     messages::hints::reductionAnswer.arg(lowestDenominator).arg(lowestNumerator));
}

} // namespace quiz
