/*
 * Counts, at the image's device pixel ratio, the device pixels inside a logical rectangle that a
 * predicate accepts.
 */
#include "pixels.h"

int countPixels(const QImage &image, const QRect &logical, const std::function<bool(QRgb)> &counted)
{
    const qreal ratio = image.devicePixelRatio();
    // The rectangle is aligned outward, then clipped to the image, so any part lying off the image
    // counts nothing.
    const QRect device = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
                             .toAlignedRect()
                             .intersected(image.rect());
    int found = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            found += counted(image.pixel(x, y));
    return found;
}
