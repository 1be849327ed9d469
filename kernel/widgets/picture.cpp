/*
 * Shows an SVG resource as a widget at the window's zoom. The constructor loads the ready-rendered
 * image of the same name where the resource has one, and otherwise only reads the SVG's size.
 * rescale sets the scale and the geometry together. paintEvent draws sharp_ when it matches the
 * device-pixel size; otherwise it draws the ready image stretched and asks renderSharp to run on
 * the next turn of the event loop.
 */
#include "kernel/widgets/picture.h"

#include "kernel/painting/svgpictures.h"
#include "kernel/widgets/accessibility.h"

#include <QPainter>
#include <QResource>
#include <QTimer>
#include <qdrawutil.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace kernel {

Picture::Picture(QWidget *parent, const QString &resource, bool sunken)
    : QWidget(parent)
    , resource_(resource)
    , atNormalSize_(renderedImage(QString(resource).replace(u".svg"_s, u".argb32"_s)))
    , sunken_(sunken)
{
    showAsImage(this);
    // Without a ready image the size comes from the SVG itself; the picture's size at scale 1 is
    // then the SVG's.
    drawnSize_ = atNormalSize_.isNull() ? svgSize(resource_) : atNormalSize_.size();
    pictureSize_ = drawnSize_;
    if (sunken_)
        pictureSize_ += QSize(4, 4);
}

QSize Picture::pictureSize() const
{
    // For example, a 100×50 picture with a sunken border at scale 1.5 gives 104×54 × 1.5 = 156×81.
    return (QSizeF(pictureSize_) * scale_).toSize();
}

void Picture::setScale(double factor)
{
    scale_ = factor;
    update();
}

void Picture::rescale(const QRect &box, double factor, bool autoSize)
{
    setScale(factor);
    setGeometry(autoSize ? QRect(box.topLeft(), pictureSize()) : box);
}

QSize Picture::sharpSize() const
{
    // In device pixels: 100×50 at scale 1.5 on a screen of ratio 2 gives 300×150.
    return (QSizeF(drawnSize_) * scale_ * devicePixelRatioF()).toSize();
}

void Picture::renderSharp()
{
    const QSize size = sharpSize();
    // Each repaint at an unchanged size keeps the image already rendered.
    if (sharp_.size() == size)
        return;
    if (atNormalSize_.size() == size) {
        sharp_ = atNormalSize_;
        return;
    }
    // The SVG is read only when the picture is first drawn at another size than 100 %.
    sharp_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    sharp_.fill(Qt::transparent);
    // Where the SVG cannot be rendered, the ready image is stretched instead; without either,
    // sharp_ stays transparent.
    if (!renderSvg(resource_, sharp_) && !atNormalSize_.isNull())
        sharp_ = atNormalSize_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Picture::renderSharpLater()
{
    // Many paint events before the timer fires still schedule one render only.
    if (sharpPending_)
        return;
    sharpPending_ = true;
    // With this as the timer's context, the call is dropped if the picture is destroyed first.
    QTimer::singleShot(0, this, [this] {
        sharpPending_ = false;
        renderSharp();
        update();
    });
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The border grows with the zoom: 2 pixels at 100 %, 3 at 150 %.
    const int border = sunken_ ? qRound(2 * scale_) : 0;
    if (sunken_)
        qDrawShadePanel(&painter, rect(), palette(), true, border);
    const QRectF target(QPointF(border, border), QSizeF(drawnSize_) * scale_);
    // Without a rendered image there is nothing to show meanwhile.
    if (atNormalSize_.isNull() || atNormalSize_.size() == sharpSize())
        renderSharp();
    if (sharp_.size() == sharpSize()) {
        painter.drawImage(target, sharp_);
        return;
    }
    // Until the sharp render is done, the ready image is stretched smoothly into the same target.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, atNormalSize_);
    renderSharpLater();
}

QImage renderedImage(const QString &resource)
{
    const QResource file(resource);
    quint32 dimensions[2];
    // A compressed resource is refused, since its data are not raw pixels.
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression
        || file.size() < qint64(sizeof dimensions))
        return {};
    std::memcpy(dimensions, file.data(), sizeof dimensions);
    const quint64 pixels = quint64(dimensions[0]) * dimensions[1];
    const qint64 bytes = file.size() - qint64(sizeof dimensions);
    // There must be exactly 4 bytes for each pixel after the 8-byte header: 10×20 needs 800 bytes.
    if (pixels == 0 || bytes % 4 != 0 || quint64(bytes / 4) != pixels)
        return {};
    const int width = static_cast<int>(dimensions[0]);
    const int height = static_cast<int>(dimensions[1]);
    const uchar *data = file.data() + sizeof dimensions;
    // Shown where the program holds it, read-only: no copy to fault in at start.
    // QImage needs its pixels on a 4-byte boundary; elsewhere they are copied.
    if (reinterpret_cast<quintptr>(data) % alignof(quint32) == 0)
        return QImage(data, width, height, QImage::Format_ARGB32_Premultiplied);
    // Misaligned data are copied into an image of its own.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::memcpy(image.bits(), data, 4 * pixels);
    return image;
}

} // namespace kernel
