#pragma once

#include "kernel/widgets/accessibility.h"
#include "numbers/tiles.h"
#include "kernel/zoom/zoom.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace kernel {

// The drawing surface of a tool window: it covers the whole client area beneath the
// controls and keeps what was drawn, in twips, until it is erased or the window
// closes. Painting replays that record at the screen's own resolution, so the
// pictures stay crisp on any screen and survive being covered or minimised.
class DrawingSurface : public QWidget
{
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *window);

    // Adds pictures on top of what is there; description says in words what they
    // show. Screen readers read the descriptions as the surface's accessible
    // description: each kind of picture once, the latest few by name.
    void draw(const tiles::Primitives &primitives, const QString &description);
    void tail(const tiles::Inputs &inputs);
    void tail2(const tiles::Inputs &inputs);
    // Draws the tile diagram of bunbo and bunsi with its top-left corner at
    // (kitenx, kiteny) and the side ookisa, within the place's band, leaving them
    // in the window's variables as the drawing read them.
    void tileAt(tiles::Inputs &variables, qint64 bunbo, qint64 bunsi, const tiles::Place &place);
    // Clears every picture; controls and variables stay as they are.
    void erase();
    // Clears the pictures that lie wholly between the x positions left and right,
    // in twips: a place of the window whose new pictures replace the old ones.
    void eraseBetween(double left, double right);

    const tiles::Primitives &primitives() const { return drawn_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The primitives drawn_[first, first + count), drawn with description, shown
    // only between the heights top and bottom in twips.
    struct Range {
        std::size_t first, count;
        QString description;
        double top = -std::numeric_limits<double>::infinity();
        double bottom = std::numeric_limits<double>::infinity();
    };
    void drawWithin(const tiles::Primitives &primitives, const QString &description, double top, double bottom);
    void updateDescription();
    void growCache(const QSize &needed, const QColor &background);
    void paintRanges(QPainter &painter, std::size_t first, std::size_t last, const QRectF &visible) const;

    tiles::Primitives drawn_;
    // What the pictures show in words, each kind once in the order of its first
    // drawing, and when it was drawn last (counting drawings since the erase).
    struct Described {
        QString description;
        std::size_t lastDrawn;
    };
    std::vector<Described> described_;
    // What painting replays: every distinct picture once, at its latest drawing. A
    // picture drawn again covers everything its earlier drawing showed, so leaving
    // that out changes no pixel, and a drawing of a thousand equal presses replays
    // as fast as one press.
    std::vector<Range> shown_;
    std::size_t drawings_ = 0;
    // What is already painted, at device resolution; new pictures are painted onto
    // it as they come, so a repaint costs one copy however much was drawn.
    QImage cache_;
    Scale cachedScale_;
    std::size_t cachedPictures_ = 0; // shown_[0, cachedPictures_) is on the cache
};

} // namespace kernel
