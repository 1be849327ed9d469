#pragma once

#include "numbers/tiles.h"
#include "kernel/zoom/zoom.h"

#include <QFont>

class QPainter;

namespace kernel {

// The font of a drawn text whose characters are pixels tall on the painted device.
QFont drawnTextFont(double pixels);

// Paints primitives given in twips onto a painter working in logical pixels, at a
// window's scale, snapped to the painter's device pixels: tile strips thinned where
// they lie too close, the blue box (a share thinner than two device pixels shown
// two pixels high, the white one in the painter's background), the lines and texts.
// Exposed for the tests and benchmarks; windows use DrawingSurface.
void paintPrimitives(QPainter &painter, const tiles::Primitive *first, const tiles::Primitive *last,
                     const QRectF &visible, const Scale &scale = {});

} // namespace kernel
