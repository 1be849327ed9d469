#pragma once

// How a text that would not show whole in its room is made to fit: its font
// shrinks to the largest point size at which it fits. Labels, entry boxes and
// typeset rows measure what their text needs at the full size and take the size
// that measurement gives, since a text's extent grows near in proportion to its
// font; another measurement corrects for what pixels round. Where there is only
// yes or no to go by (whether a number crowds another), the sizes are halved
// towards the answer instead.

#include <QFont>

#include <functional>

namespace kernel {

// No number shrinks below this size, however long.
constexpr double smallestPoints = 4;

// How much room a text needs at a font, as a share of the room it has: at most 1
// where it shows whole, more than 1 where it does not, and growing with the font.
using NeedAt = std::function<double(const QFont &)>;

// The largest font, full or smaller down to smallestPoints, at which the need is
// at most 1, from a few measurements; the smallest when none does.
QFont largestFitting(const QFont &full, const NeedAt &need);

// The same where fits answers only yes or no: one try per halving of the sizes.
QFont largestFittingByHalving(const QFont &full, const std::function<bool(const QFont &)> &fits);

} // namespace kernel
