#pragma once

// The pictures of fractions that every tool window draws, as data: a tile diagram
// (a square cut into strips, the numerator's strips blue) and a whole-unit stack
// (blue squares in a cascade). Positions are twips from the top-left corner of a
// window's client area, y growing downwards. No widget is needed to compute them.

#include <QString>

#include <limits>
#include <variant>
#include <vector>

namespace tiles {

// A rectangle between two opposite corners (in any order), filled blue and
// outlined with the pen. Equal y coordinates make it a plain horizontal line.
struct Box {
    double x1, y1, x2, y2;
    bool operator==(const Box &) const = default;
};

// A straight line in the pen colour, both end points included.
struct Line {
    double x1, y1, x2, y2;
    bool operator==(const Line &) const = default;
};

// count horizontal lines from x to x + width, the i-th at y + i × spacing, each
// height computed afresh. One item however many lines, so a denominator of a
// thousand million costs no more memory than one of two.
struct StripLines {
    double x, y, width, spacing;
    qint64 count;
    bool operator==(const StripLines &) const = default;
};

// A line of text centred in the rectangle from (x, y), width wide and height tall,
// its characters as tall as the rectangle; black on a white plate just larger than
// the text, so that it reads on a blue box. A text wider than the rectangle
// reaches out of it on both sides, on its plate.
struct Text {
    double x, y, width, height;
    QString text;
    bool operator==(const Text &) const = default;
};

using Primitive = std::variant<Box, Line, StripLines, Text>;
using Primitives = std::vector<Primitive>;

// The window variables that tail and tail2 read. Empty counts as 0.
struct Inputs {
    qint64 bunbo = 0;   // strips of the tile (denominator)
    qint64 bunsi = 0;   // blue strips counted from the bottom (numerator)
    qint64 ookisa = 0;  // side of the square
    qint64 kitenx = 0;  // left edge of the square
    qint64 kiteny = 0;  // top edge of the square
    qint64 maisuu = 0;  // squares in the stack
    qint64 tkitenx = 0; // left edge of the stack's first square
};

// Where a tile diagram stands: its top-left corner and its side; and the band of
// the window, from bandTop down to bandBottom in twips, that a blue box running
// out of the square (a numerator below 0 or above the denominator) may fill: what
// lies beyond is not shown, so that it never runs through a text beside the tile.
struct Place {
    qint64 kitenx, kiteny, ookisa;
    double bandTop = -std::numeric_limits<double>::infinity();
    double bandBottom = std::numeric_limits<double>::infinity();
};

// The tile diagram of bunbo, bunsi, ookisa, kitenx, kiteny: the blue box, the left
// and right edges, then bunbo + 1 strip lines from the top edge down. Nothing for
// a bunbo below 1, which every window refuses before it draws.
Primitives tail(const Inputs &inputs);

// The whole-unit stack of maisuu, tkitenx: 800-twip squares from (tkitenx, 3800),
// each 50 twips further right and down. Nothing for maisuu of 0 or below. A stack
// keeps to the place of ten squares, above its tile and clear of its outline at
// 5000: nine or ten squares cascade closer than 50 twips, more than ten are drawn
// as ten, and from ten on the count is written on the last ("×10", "×300").
Primitives tail2(const Inputs &inputs);

} // namespace tiles
