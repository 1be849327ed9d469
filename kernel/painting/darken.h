#pragma once

// Darkening a rectangle: each colour channel takes the darker of the colour and
// what lies under it, as QPainter::CompositionMode_Darken paints an opaque colour.

#include <QColor>
#include <QRect>

class QPainter;

namespace kernel {

// The raster engine blends that composition pixel by pixel on its general path.
// On an opaque image (the drawing surface's cache), unclipped and offset by whole
// pixels, the channels are compared directly, at the cost of a plain fill; on any
// other device Qt paints it. The painter's composition mode is left as it is.
void darkenRect(QPainter &painter, const QRect &rect, const QColor &colour);

} // namespace kernel
