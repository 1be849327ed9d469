#pragma once

// The arithmetic of the common-denominator quiz, apart from its window: drawing
// two proper fractions with different denominators, and judging an answer.

#include "quiz/reductionproblem.h"

#include <QtGlobal>

namespace quiz {

// p1 / q1 on the left and p2 / q2 on the right; q1 and q2 differ and lie from 2 to
// 10, and each numerator is at least 1 and below its denominator.
struct CommonProblem {
    qint64 p1 = 0, q1 = 0;
    qint64 p2 = 0, q2 = 0;
    bool operator==(const CommonProblem &) const = default;
};

// The pupil's two fractions, x1 / y1 on the left and x2 / y2 on the right.
struct CommonAnswer {
    qint64 x1 = 0, y1 = 0;
    qint64 x2 = 0, y2 = 0;
    bool operator==(const CommonAnswer &) const = default;
};

// Draws q1, q2 (again while it equals q1), p1 and p2, in this order; by default
// from the program's generator, reseeded.
CommonProblem drawCommonProblem(const WholeDraw &draw = reseededDraw());

// Right only at the least common denominator with both numerators scaled to it:
// another common denominator is wrong even when the fractions keep their values.
bool isLeastCommonAnswer(const CommonProblem &problem, const CommonAnswer &answer);

} // namespace quiz
