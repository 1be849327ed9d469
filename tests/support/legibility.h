#pragma once

// A check of what the pupil can read in a window as it stands: every visible text
// (entry boxes and labels) must lie whole inside its own box and inside the
// window, and no other control may cover it, cross it or touch its glyphs; no
// opaque control may hide any part of the drawing. Whole-unit stacks keep to
// their band above the tiles, inside the window, off every tile and text, and no
// tile is so finely cut that its lines make a dark square. The glyphs' places are worked
// out with QFontMetrics the way the controls lay their text out, alignment and
// margins included.

#include <QStringList>

class QWidget;

namespace legibility {

// One line for every fault found, naming the controls; empty when all is legible.
QStringList faults(const QWidget *window);

} // namespace legibility
