#pragma once

// The record window's pictures as tile primitives in twips, drawn by the window's
// drawing surface like every other picture of the program: blue boxes on a base line.

#include "progress.h"

#include "numbers/tiles.h"

namespace record {

// An area of the window, in twips.
struct Area {
    double left, top, width, height;
};

// The latest games that the chart of right answers shows.
constexpr int chartedGames = 30;

// The right answers of the latest games, one bar each, oldest on the left, the
// tallest as tall as the area; a base line under them.
tiles::Primitives rightAnswerBars(const QList<GameTotals> &games, const Area &area);

// One bar per count, each in its row of rowHeight from the area's top, the
// largest as wide as the area.
tiles::Primitives countBars(const QList<int> &counts, const Area &area, double rowHeight);

} // namespace record
