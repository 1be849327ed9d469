#pragma once

// The hint that ケスタ gives after a wrong answer, worked out from the problem and
// the pupil's own answer.

#include "record/mistakes.h"

#include <QString>
#include <QtGlobal>

namespace quiz {

// The hint after the answer x / y (answerNumerator over answerDenominator) to the
// problem N / D, on the tries-th wrong try at it; empty for the right answer. The
// problem is one the quiz poses (1 <= N < D); the answer may be any whole numbers,
// 0, negative or as large as they come.
QString reductionHint(qint64 numerator, qint64 denominator, qint64 answerNumerator, qint64 answerDenominator,
                      int tries);

// The kind of mistake that answer makes, the one its hint names; None for the right answer.
record::Mistake reductionMistake(qint64 numerator, qint64 denominator, qint64 answerNumerator,
                                 qint64 answerDenominator);

} // namespace quiz
