#pragma once

// The arithmetic of the reduction quiz, apart from its window: drawing a fraction
// that can always be reduced, and judging an answer.

#include <QtGlobal>

#include <functional>

namespace quiz {

// The problem a × f over b × f: a / b is a proper fraction with a denominator from
// 2 to 9, scaled by f from 2 to 9, so numerator and denominator share f at least.
struct ReductionProblem {
    qint64 a = 0;
    qint64 b = 0;
    qint64 f = 0;

    qint64 numerator() const { return a * f; }
    qint64 denominator() const { return b * f; }
    bool operator==(const ReductionProblem &) const = default;
};

// A whole number from base to base + count - 1, as numbers::ransuu draws it.
using WholeDraw = std::function<qint64(qint64 count, qint64 base)>;

// The program's generator, reseeded: where the quizzes draw their problems from.
WholeDraw reseededDraw();

// Draws b, a and f, in this order; by default from the program's generator, reseeded.
ReductionProblem drawReductionProblem(const WholeDraw &draw = reseededDraw());

// Right only when the answer is the problem in lowest terms: a fraction of the same
// value reduced part of the way, or not at all, is wrong.
bool isLowestTerms(qint64 numerator, qint64 denominator, qint64 answerNumerator, qint64 answerDenominator);

} // namespace quiz
