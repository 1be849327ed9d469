#pragma once

// How a number that would not show whole in its room is made to fit: its font
// shrinks to the largest point size at which it fits, found by halving the
// interval of sizes. Labels and entry boxes both fit their numbers this way, and
// a label a text that would run past its fixed box.

#include <QFont>

#include <functional>

namespace kernel {

// No number shrinks below this size, however long.
constexpr double smallestPoints = 4;

// The largest font, full or smaller down to smallestPoints, at which fits holds;
// the smallest when none does. fits is asked about one font per try.
QFont largestFitting(const QFont &full, const std::function<bool(const QFont &)> &fits);

} // namespace kernel
