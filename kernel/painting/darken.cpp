#include "kernel/painting/darken.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// The opaque image under the painter, where its pixels can be reached directly
// at rect moved by the painter's whole-pixel offset; none otherwise.
QImage *directlyReached(QPainter &painter, QRect &rect)
{
    QPaintDevice *device = painter.device();
    if (!device || device->devType() != QInternal::Image || painter.hasClipping())
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    // Reaching a shared image's lines would copy it away from the painter.
    if (!image->isDetached())
        return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (image->format() != QImage::Format_RGB32 || transform.type() > QTransform::TxTranslate
        || transform.dx() != std::trunc(transform.dx()) || transform.dy() != std::trunc(transform.dy()))
        return nullptr;
    rect = rect.translated(int(transform.dx()), int(transform.dy())).intersected(image->rect());
    return image;
}

} // namespace

void darkenRect(QPainter &painter, const QRect &rect, const QColor &colour)
{
    QRect reached = rect;
    QImage *image = colour.alpha() == 255 ? directlyReached(painter, reached) : nullptr;
    if (!image) {
        const QPainter::CompositionMode mode = painter.compositionMode();
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        painter.fillRect(rect, colour);
        painter.setCompositionMode(mode);
        return;
    }
    const QRgb darkest = colour.rgb();
    for (int y = reached.top(); y <= reached.bottom(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(image->scanLine(y)) + reached.left();
        for (QRgb *end = pixel + reached.width(); pixel != end; ++pixel)
            *pixel = qRgb(std::min(qRed(*pixel), qRed(darkest)), std::min(qGreen(*pixel), qGreen(darkest)),
                          std::min(qBlue(*pixel), qBlue(darkest)));
    }
}

} // namespace kernel
