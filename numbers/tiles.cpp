#include "tiles.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tiles {

namespace {

constexpr double stackTop = 3800;
constexpr double stackSide = 800;
constexpr double stackStep = 50;
// Ten squares fill the room between the buttons and the tiles below, whose top
// edge is at 5000; a longer cascade would run over the tiles, their signs and out
// of the window. The last square ends 50 twips above that edge, so that it never
// covers a tile's outline: up to eight squares cascade by 50 twips, nine or ten
// closer.
constexpr qint64 mostSquares = 10;
constexpr double stackBottom = 4950;
// The count of a stack of ten or more, as tall as a 12-point label's text.
constexpr double countHeight = 240;

// How far each square of a stack of count lies right of and below the one before.
double stepFor(qint64 count)
{
    if (count < 2)
        return stackStep;
    return std::min(stackStep, (stackBottom - stackTop - stackSide) / static_cast<double>(count - 1));
}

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
    const qint64 drawn = std::min(inputs.maisuu, mostSquares);
    const double step = stepFor(drawn);
    double shift = 0;
    for (qint64 i = 0; i < drawn; ++i) {
        shift = step * static_cast<double>(i);
        squares.push_back(Box{left + shift, stackTop + shift, left + stackSide + shift,
                              stackTop + stackSide + shift});
    }
    if (inputs.maisuu >= mostSquares)
        squares.push_back(Text{left + shift, stackTop + shift + (stackSide - countHeight) / 2, stackSide, countHeight,
                               u"×%1"_s.arg(inputs.maisuu)});
    return squares;
}

} // namespace tiles
