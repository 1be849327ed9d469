/*
 * Holds the window's tile diagrams as primitives in twips and paints them beneath the controls.
 * drawWithin appends a drawing to drawn_, keeps only the latest Range of each identical picture in
 * shown_, and notes its description in described_; erase and eraseBetween remove drawings. Each
 * change updates the accessible description and schedules a repaint. paintEvent paints only the
 * ranges not yet on cache_ and copies the exposed part; a change of zoom or of device ratio
 * repaints the cache from all ranges, and a larger window grows it through growCache.
 */
#include "kernel/widgets/surface.h"

#include "kernel/widgets/controls.h"
#include "kernel/painting/strippainter.h"
#include "kernel/zoom/windowzoom.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// The most pictures that the spoken description names one by one.
constexpr std::size_t describedAtMost = 6;

// How far a primitive reaches from left to right, in twips.
std::pair<double, double> xExtent(const tiles::Box &box)
{
    return std::minmax(box.x1, box.x2);
}

std::pair<double, double> xExtent(const tiles::Line &line)
{
    return std::minmax(line.x1, line.x2);
}

std::pair<double, double> xExtent(const tiles::StripLines &strips)
{
    return std::minmax(strips.x, strips.x + strips.width);
}

std::pair<double, double> xExtent(const tiles::Text &text)
{
    // A text is taken to run rightwards from x by its width.
    return {text.x, text.x + text.width};
}

} // namespace

DrawingSurface::DrawingSurface(QWidget *window)
    : QWidget(window)
{
    setObjectName(u"surface"_s);
    showAsImage(this);
    setAccessibleName(u"タイル図"_s);
    updateDescription();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The surface covers the whole client area, and the event filter keeps it so.
    resize(window->size());
    layBeneath(this);
    window->installEventFilter(this);
}

bool DrawingSurface::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed: returning false lets the window handle its own resize.
    if (watched == parent() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return false;
}

void DrawingSurface::draw(const tiles::Primitives &primitives, const QString &description)
{
    // An infinite band means no clipping: paintRanges clips only a finite edge.
    drawWithin(primitives, description, -std::numeric_limits<double>::infinity(),
               std::numeric_limits<double>::infinity());
}

void DrawingSurface::drawWithin(const tiles::Primitives &primitives, const QString &description, double top,
                                double bottom)
{
    // An empty drawing counts as no drawing and changes no description.
    if (primitives.empty())
        return;
    // Each picture is told once, however often it was drawn.
    ++drawings_;
    // A description already known is moved to the newest drawing but keeps its place; a new one is
    // appended, so the list stays in the order of first appearance.
    const auto known = std::find_if(described_.begin(), described_.end(),
                                    [&](const Described &picture) { return picture.description == description; });
    if (known != described_.end())
        known->lastDrawn = drawings_;
    else
        described_.push_back({description, drawings_});
    updateDescription();
    // An earlier picture with the very same primitives, compared one by one, is found for
    // replacement.
    const auto same = std::find_if(shown_.begin(), shown_.end(), [&](const Range &picture) {
        const auto first = drawn_.begin() + static_cast<std::ptrdiff_t>(picture.first);
        return std::equal(first, first + static_cast<std::ptrdiff_t>(picture.count), primitives.begin(),
                          primitives.end());
    });
    // cachedPictures_ must keep counting the entries of the painted prefix, so removing one from
    // it lowers the count.
    if (same != shown_.end()) {
        // The cache keeps its pixels: the new drawing goes on top of them.
        if (static_cast<std::size_t>(same - shown_.begin()) < cachedPictures_)
            --cachedPictures_;
        shown_.erase(same);
    }
    // The new range starts where drawn_ now ends, before the primitives are appended.
    shown_.push_back({drawn_.size(), primitives.size(), description, top, bottom});
    // The primitives of a replaced range stay in drawn_, unreferenced, until erase or eraseBetween
    // rebuilds it.
    drawn_.insert(drawn_.end(), primitives.begin(), primitives.end());
    update();
}

void DrawingSurface::tail(const tiles::Inputs &inputs)
{
    draw(tiles::tail(inputs), tileDescription(inputs.bunbo, inputs.bunsi));
}

void DrawingSurface::tileAt(tiles::Inputs &variables, qint64 bunbo, qint64 bunsi, const tiles::Place &place)
{
    // The values are written into the window's variables before drawing, so they remain there
    // afterwards.
    variables.bunbo = bunbo;
    variables.bunsi = bunsi;
    variables.kitenx = place.kitenx;
    variables.kiteny = place.kiteny;
    variables.ookisa = place.ookisa;
    drawWithin(tiles::tail(variables), tileDescription(bunbo, bunsi), place.bandTop, place.bandBottom);
}

void DrawingSurface::tail2(const tiles::Inputs &inputs)
{
    // The description counts the squares given by maisuu.
    draw(tiles::tail2(inputs), u"%1まいの正方形"_s.arg(inputs.maisuu));
}

void DrawingSurface::erase()
{
    // Dropping the cache also frees its memory until the next drawing.
    drawn_.clear();
    described_.clear();
    shown_.clear();
    cachedPictures_ = 0;
    drawings_ = 0;
    cache_ = QImage();
    updateDescription();
    update();
}

void DrawingSurface::eraseBetween(double left, double right)
{
    // A primitive counts as within when its whole x extent lies in [left, right]; a picture is
    // removed only if every primitive of it is.
    const auto within = [left, right](const tiles::Primitive &primitive) {
        return std::visit(
            [left, right](const auto &shape) {
                const auto [from, to] = xExtent(shape);
                return left <= from && to <= right;
            },
            primitive);
    };
    // What stays is painted afresh from its primitives, each picture once.
    tiles::Primitives kept;
    std::vector<Range> shown;
    // The remaining pictures are copied into a compact drawn_, each range renumbered to its new
    // start.
    for (const Range &picture : shown_) {
        const auto first = drawn_.begin() + static_cast<std::ptrdiff_t>(picture.first);
        const auto last = first + static_cast<std::ptrdiff_t>(picture.count);
        if (std::all_of(first, last, within))
            continue;
        shown.push_back(picture);
        shown.back().first = kept.size();
        kept.insert(kept.end(), first, last);
    }
    drawn_ = std::move(kept);
    shown_ = std::move(shown);
    // A description is dropped once no remaining picture carries it; lastDrawn and drawings_ keep
    // their counts.
    std::erase_if(described_, [this](const Described &kind) {
        return std::none_of(shown_.begin(), shown_.end(),
                            [&kind](const Range &picture) { return picture.description == kind.description; });
    });
    // Removed pixels must disappear, so the next paint repaints the whole cache.
    cache_ = QImage();
    cachedPictures_ = 0;
    updateDescription();
    update();
}

// Qt tells a running screen reader of every change of the description. However
// long the pupil works, it stays a sentence or two: the newest pictures, and how
// many other kinds were drawn before them.
void DrawingSurface::updateDescription()
{
    if (described_.empty()) {
        setAccessibleDescription(u"何もかかれていません"_s);
        return;
    }
    // The pictures drawn last are named, in the order they first appeared.
    std::size_t newest = 0;
    // Each drawing gives one description its own drawings_ count, so lastDrawn values differ; the
    // sixth largest is the threshold. With 8 kinds drawn last at 1 to 8, the threshold is 3: kinds
    // 3 to 8 are named, and 2 others are counted.
    if (described_.size() > describedAtMost) {
        std::vector<std::size_t> drawn;
        for (const Described &picture : described_)
            drawn.push_back(picture.lastDrawn);
        std::nth_element(drawn.begin(), drawn.begin() + describedAtMost - 1, drawn.end(), std::greater<>());
        newest = drawn[describedAtMost - 1];
    }
    QStringList named;
    for (const Described &picture : described_)
        if (picture.lastDrawn >= newest)
            named.append(picture.description);
    QString text = named.join(u"、"_s);
    if (described_.size() > describedAtMost)
        text += u"。ほかに、前にかいた図が%1種類あります"_s.arg(described_.size() - describedAtMost);
    setAccessibleDescription(text);
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor background = palette().color(backgroundRole());
    if (drawn_.empty()) {
        // Nothing to keep: an empty surface holds no picture in memory.
        cache_ = QImage();
        cachedPictures_ = 0;
        painter.fillRect(event->rect(), background);
        return;
    }

    const qreal ratio = devicePixelRatioF();
    const QSize needed = (QSizeF(size()) * ratio).toSize();
    const Scale scale = scaleOf(this);
    // The cache is rebuilt whenever there is none, the screen's ratio changed, or the zoom's scale
    // changed.
    if (cache_.isNull() || cache_.devicePixelRatio() != ratio || cachedScale_ != scale) {
        // A new zoom paints everything afresh from the twips, as sharp as the first time.
        cache_ = QImage(needed, QImage::Format_RGB32);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(background);
        cachedScale_ = scale;
        cachedPictures_ = 0;
    } else if (cache_.width() < needed.width() || cache_.height() < needed.height()) {
        growCache(needed, background);
    }
    // Only pictures added since the last paint are painted onto the cache.
    if (cachedPictures_ < shown_.size()) {
        QPainter onCache(&cache_);
        paintRanges(onCache, cachedPictures_, shown_.size(), QRectF(QPointF(0, 0), cache_.deviceIndependentSize()));
        cachedPictures_ = shown_.size();
    }
    // The source rectangle is the exposed area in device pixels.
    painter.drawImage(event->rect(), cache_, QRectF(QPointF(event->rect().topLeft()) * ratio,
                                                     QSizeF(event->rect().size()) * ratio));
}

void DrawingSurface::growCache(const QSize &needed, const QColor &background)
{
    // A larger window keeps what is painted and paints only the new edges, so the
    // cost does not grow with everything drawn before. The cache never shrinks.
    QImage larger(needed.expandedTo(cache_.size()), QImage::Format_RGB32);
    larger.setDevicePixelRatio(cache_.devicePixelRatio());
    larger.fill(background);
    QPainter onLarger(&larger);
    onLarger.drawImage(QPointF(0, 0), cache_);
    const QSizeF old = cache_.deviceIndependentSize();
    const QSizeF now = larger.deviceIndependentSize();
    // A strip right of the old width at full height, and a strip under the old height at the old
    // width; they never overlap. From 400×300 to 500×350: 100×350 at x 400, and 400×50 at y 300.
    const QRectF newEdges[] = {QRectF(old.width(), 0, now.width() - old.width(), now.height()),
                               QRectF(0, old.height(), old.width(), now.height() - old.height())};
    for (const QRectF &edge : newEdges) {
        if (edge.isEmpty())
            continue;
        onLarger.setClipRect(edge);
        // Only the ranges already on the old cache are repainted here; paintEvent adds the later
        // ones afterwards.
        paintRanges(onLarger, 0, cachedPictures_, edge);
    }
    onLarger.end();
    cache_ = larger;
}

void DrawingSurface::paintRanges(QPainter &painter, std::size_t first, std::size_t last, const QRectF &visible) const
{
    painter.setBackground(palette().color(backgroundRole()));
    for (std::size_t i = first; i < last; ++i) {
        const Range &picture = shown_[i];
        const tiles::Primitive *start = drawn_.data() + picture.first;
        const bool banded = std::isfinite(picture.top) || std::isfinite(picture.bottom);
        if (banded) {
            // Twips to pixels at the cache's scale: 15 twips a pixel at factor 1, so 300 twips at
            // factor 2 and origin 0 lie at y 40.
            const auto y = [this](double twips) { return cachedScale_.origin.y() + twips * cachedScale_.factor / 15; };
            const double top = std::max(visible.top(), y(picture.top));
            const double bottom = std::min(visible.bottom(), y(picture.bottom));
            painter.save();
            // A band outside the visible area gives a clip of zero height, so the picture paints
            // nothing; save and restore limit the clip to this picture.
            painter.setClipRect(QRectF(visible.left(), top, visible.width(), std::max(0.0, bottom - top)),
                                Qt::IntersectClip);
        }
        paintPrimitives(painter, start, start + picture.count, visible, cachedScale_);
        if (banded)
            painter.restore();
    }
}

} // namespace kernel
