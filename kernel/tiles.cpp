#include "tiles.h"

namespace tiles {

namespace {

constexpr double stackTop = 3800;
constexpr double stackSide = 800;
constexpr double stackStep = 50;
// No window of the program is this tall, so a square whose top edge lies lower
// is never seen; leaving it out keeps a stack of 32767 squares cheap.
constexpr double lowestVisibleTop = 10000;

} // namespace

Primitives tail(const Inputs &inputs)
{
    if (inputs.bunbo < 1)
        return {};
    const auto bunbo = static_cast<double>(inputs.bunbo);
    const auto bunsi = static_cast<double>(inputs.bunsi);
    const auto side = static_cast<double>(inputs.ookisa);
    const auto x = static_cast<double>(inputs.kitenx);
    const auto y = static_cast<double>(inputs.kiteny);
    const double strip = side / bunbo;

    return {
        Box{x, y + (bunbo - bunsi) * strip, x + side, y + side},
        Line{x, y, x, y + side},
        Line{x + side, y, x + side, y + side},
        StripLines{x, y, side, strip, inputs.bunbo + 1},
    };
}

Primitives tail2(const Inputs &inputs)
{
    Primitives squares;
    const auto left = static_cast<double>(inputs.tkitenx);
    for (qint64 i = 0; i < inputs.maisuu; ++i) {
        const double shift = stackStep * static_cast<double>(i);
        if (stackTop + shift > lowestVisibleTop)
            break;
        squares.push_back(Box{left + shift, stackTop + shift, left + stackSide + shift,
                              stackTop + stackSide + shift});
    }
    return squares;
}

} // namespace tiles
