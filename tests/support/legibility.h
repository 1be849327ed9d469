#pragma once

// A check of what the pupil can read in a window as it stands: every visible text
// (entry boxes and labels) must lie whole inside its own box and inside the
// window, and no other control may cover it, cross it or touch its glyphs; no
// opaque control may hide any part of the drawing; the boxes of one typed
// fraction show one size, no digit touching a border. Whole-unit stacks keep to
// their band above the tiles, inside the window, off every tile, its outline and
// every text; a stack of ten or more has its count, as large as the smallest
// label text, on white. No tile is so finely cut that its lines make a dark
// square, and every share of a tile, however thin, shows two device pixels. A
// minus is a sign as wide as a plus, and a sign between tiles stands in the
// middle of its gap. Each typeset fraction is
// one unit: numerator, denominator and whole part in one size, the numbers centred
// on a bar at least as long as the wider of them and close to it, the whole part
// level with the bar and half a digit left of it; the units and signs of a row
// keep half a digit apart, a sign as large as its row's numbers, and equal
// numbers in one role are equal in size. The glyphs' places are worked out
// with QFontMetrics the way the controls lay their text out, alignment and margins
// included, and a label's access key shown as Qt shows it, underlined.

#include <QStringList>

class QWidget;

namespace legibility {

// One line for every fault found, naming the controls; empty when all is legible.
QStringList faults(const QWidget *window);

} // namespace legibility
