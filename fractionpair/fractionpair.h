#pragma once

// What ナムリ and the calculation windows share: two typed numbers (whole part,
// numerator, denominator) side by side, "=", and both over their common
// denominator, with the tiles and stacks that picture them.

#include "kernel/widgets/layout.h"
#include "kernel/widgets/typeset.h"
#include "numbers/fractions.h"
#include "numbers/tiles.h"

#include <initializer_list>
#include <vector>

namespace kernel {
class DrawingSurface;
}

namespace fractionPair {

// Where the stacks and tiles of the two numbers stand, in twips.
constexpr qint64 firstStackX = 900, secondStackX = 3000, firstConvertedStackX = 5300, secondConvertedStackX = 7200;
constexpr qint64 firstTileX = 500, secondTileX = 2500, firstConvertedTileX = 5000, secondConvertedTileX = 7000;
constexpr qint64 tileTop = 5000, tileSide = 1500;

// The rows in the windows' order: the typed numbers with sign between them, "=",
// and the converted numbers with convertedSign between them.
std::vector<kernel::Control> rows(const kernel::Control &sign, const kernel::Control &convertedSign);

// The converted numbers as a typeset row: "=", the first, the sign between them,
// the second.
kernel::TypesetRow convertedRow();

// Each typed number's boxes (whole part, numerator, denominator) at one size.
void fitTypedAsOne(const QWidget *window);

// The bars of the typed fractions, and of the converted ones, shown or not.
std::vector<kernel::Bar> bars(bool convertedShown);

// The tiles of the converted fractions, then of the fractions as typed.
void drawFractions(kernel::DrawingSurface *surface, tiles::Inputs &variables, const fractions::Conversion &converted,
                   const fractions::Fraction &first, const fractions::Fraction &second);

// A whole part as a stack of squares at each of lefts.
void drawStacks(kernel::DrawingSurface *surface, tiles::Inputs &variables, qint64 whole, std::initializer_list<qint64> lefts);

} // namespace fractionPair
