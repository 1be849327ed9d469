#pragma once

// The hint that ヴォリン gives after a wrong answer, worked out from the problem and
// the pupil's own answer.

#include "record/mistakes.h"

#include <QString>

namespace quiz {

struct CommonProblem;
struct CommonAnswer;

// The hint after the answer to the problem, on the tries-th wrong try at it; empty
// for the right answer. The right denominator is taken to repeat the left one, as
// the window makes it. The problem is one the quiz poses (two proper fractions
// whose denominators are at least 2); the answer may be any whole numbers, 0,
// negative or as large as they come.
QString commonHint(const CommonProblem &problem, const CommonAnswer &answer, int tries);

// The kind of mistake that answer makes, the one its hint names; None for the right answer.
record::Mistake commonMistake(const CommonProblem &problem, const CommonAnswer &answer);

} // namespace quiz
