#pragma once

// Pictures: the windows' SVG artwork shown at the window's zoom.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace kernel {

// A picture drawn from an SVG resource at its own size from the top-left corner,
// rendered afresh at the screen's resolution. At 100 % on a plain screen it shows
// the image of the same name that the build rendered from the SVG, where one
// exists (name.argb32 for name.svg, see renderedImage). At another size it shows
// that image scaled at once, so that a change of zoom paints within its frame, and
// renders itself sharp from the SVG on the next turn of the event loop (by the SVG
// module, kernel/painting/svgpictures.h; smoothly scaled where there is none).
class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(QWidget *parent, const QString &resource, bool sunken);
    // The size the picture takes at its scale, its border included.
    QSize pictureSize() const;
    // Renders the picture larger by factor, afresh, for the window's zoom.
    void setScale(double factor);
    // The scale and box at a new zoom; a picture that sizes itself takes only the
    // box's top-left corner.
    void rescale(const QRect &box, double factor, bool autoSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize sharpSize() const;
    void renderSharp();
    void renderSharpLater();

    QString resource_;
    QImage atNormalSize_;
    QImage sharp_; // the picture at its size in device pixels
    bool sharpPending_ = false;
    QSize drawnSize_;
    QSize pictureSize_;
    bool sunken_;
    double scale_ = 1;
};

// An image the build rendered from an SVG resource (resources/CMakeLists.txt), at
// once and without decoding or copying; a null image where the resource is no
// such image.
QImage renderedImage(const QString &resource);

} // namespace kernel
