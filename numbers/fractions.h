#pragma once

// The steps of the calculation windows and the reduction tool as arithmetic on
// whole numbers: the windows only show what these return. Pure functions on Qt
// Core, like the number rules they build on.

#include <QtGlobal>

#include <optional>

namespace fractions {

// Two fractions n1/d1 and n2/d2 over their least common denominator m: c1/m and c2/m.
struct Conversion {
    qint64 m, c1, c2;
    bool operator==(const Conversion &) const = default;
};

// Refused when a denominator is below 1 or the common denominator is too large.
[[nodiscard]] std::optional<Conversion> convert(qint64 n1, qint64 d1, qint64 n2, qint64 d2);

// A mixed number over m: whole and rest/m.
struct Mixed {
    qint64 whole, rest;
    bool operator==(const Mixed &) const = default;
};

// The sum of w1 c1/m and w2 c2/m: the fraction parts carry into the whole part
// every full m strips they make.
struct Sum {
    qint64 wholes;  // the whole parts as typed, added
    qint64 carried; // wholes the fraction parts make
    qint64 rest;    // strips of 1/m left over
    bool operator==(const Sum &) const = default;
};
Sum add(const Conversion &conversion, qint64 w1, qint64 w2);

// The difference w1 c1/m − w2 c2/m, borrowing from the whole part where the
// fraction part is smaller; refused when the first number is the smaller.
[[nodiscard]] std::optional<Mixed> subtract(const Conversion &conversion, qint64 w1, qint64 w2);

// Whether the first number gives one of its wholes to its fraction part before the
// subtraction: its fraction part is the smaller and it has a whole to give.
bool borrows(const Conversion &conversion, qint64 w1);

// A fraction in lowest terms.
struct Fraction {
    qint64 numerator, denominator;
    bool operator==(const Fraction &) const = default;
};

// numerator/denominator in lowest terms, for a numerator of 1 or more.
Fraction lowestTerms(qint64 numerator, qint64 denominator);

// The answer numerator/denominator reduced; refused when it is in lowest terms
// already or its denominator is below 1.
[[nodiscard]] std::optional<Fraction> reduction(qint64 numerator, qint64 denominator);

} // namespace fractions
