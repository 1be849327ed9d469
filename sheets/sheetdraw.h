#pragma once

// A sheet's problems, drawn by its kind's row and put in order, and their answers.

#include "problems.h"

#include <vector>

namespace sheets {

// count different problems of the kind and level, the same for the same options
// everywhere, from the easier to the harder: by the least common denominator, then
// by the numbers. A sum and the same sum the other way round, or a pair to bring to a
// common denominator in either order, count as one problem. With mixed numbers half
// the sums carry a whole and half the differences borrow one. A review sheet's given
// problems come first as they stand, then the drawn ones, by its fillers in turn.
std::vector<Problem> drawProblems(const SheetOptions &options);

// The answer in the form a pupil writes it: one fraction in lowest terms
// (reduction), two fractions at the least common denominator (common), or one
// number in lowest terms as a mixed number, proper fraction or whole number.
std::vector<Mixed> answerOf(Kind kind, const Problem &problem);

} // namespace sheets
