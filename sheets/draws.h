#pragma once

// What each kind of printed problem draws at each level, and its answer. Each
// draw takes its numbers from the sheet's generator, trying again until they keep
// the level's rules; drawProblems (problems.*) makes the sheet of them.

#include "problems.h"

namespace sheets {

// What a draw is asked for: the level, mixed numbers or not, and whether this
// problem is to carry (a sum) or borrow (a difference) a whole, where mixed.
struct DrawRequest {
    Level level = Level::Standard;
    bool mixed = false;
    bool overAWhole = false;
};

// 基本: a greatest common divisor of 2, 3 or 5, numbers up to 50; 標準: the reduction
// quiz's draw; 発展: a divisor of 6 or more, or a reducible improper fraction.
Problem drawReduction(SheetRandom &draw, const DrawRequest &request);
// A fraction whose greatest common divisor has two prime factors or more (4, 6, 8,
// 9, 10 or 12) over a denominator in lowest terms from 2 to 9: reduced by a part of
// that divisor it can still be reduced. At every level.
Problem drawReductionInSteps(SheetRandom &draw, const DrawRequest &request);
// Two fractions in lowest terms. 基本: one denominator a multiple of the other;
// 標準: denominators with no common factor; 発展: a least common denominator below
// their product, neither a multiple of the other.
Problem drawCommon(SheetRandom &draw, const DrawRequest &request);
// Fractions in lowest terms with different denominators from 2 to 12 and a least
// common denominator of at most 60. 基本: one denominator a multiple of the other and
// an answer that needs no reducing; 標準: any such pair; 発展: denominators up to 20, a
// least common denominator below their product (neither a multiple of the other) and
// an answer that must be reduced, and with mixed numbers also a mixed number with a
// proper fraction, and for differences a whole number minus a fraction.
Problem drawSum(SheetRandom &draw, const DrawRequest &request);
Problem drawDifference(SheetRandom &draw, const DrawRequest &request);

std::vector<Mixed> reductionAnswer(const Problem &problem);
std::vector<Mixed> commonAnswer(const Problem &problem);
std::vector<Mixed> sumAnswer(const Problem &problem);
std::vector<Mixed> differenceAnswer(const Problem &problem);

} // namespace sheets
