#include "surface.h"

#include "controls.h"
#include "fonts.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// The most pictures that the spoken description names one by one.
constexpr std::size_t describedAtMost = 6;
const QColor fillColour(0, 0, 255);
const QColor penColour(0, 0, 0);
// Strip lines between the drawn ones of a finely cut tile.
const QColor faintPenColour(160, 160, 160);

// Where primitives land on the device. Every coordinate is rounded down to a whole
// device pixel and every line is a whole number of device pixels thick, the same
// for all, so the strips of a tile look alike at any screen scale and zoom and the
// blue box meets its lines exactly. At one device pixel a twip-pixel this is
// where a plain aliased pen draws.
struct Device {
    double perTwip; // device pixels per twip
    QPoint origin;  // where twip (0, 0) lies
    int pen;        // thickness of every line
    QRect visible;  // what is painted, in device pixels

    // The first device pixel of a line at x or y twips, kept within reach of the
    // visible area so that far-off coordinates stay away from the raster engine.
    int x(double twips) const { return snap(origin.x(), twips, visible.left(), visible.right()); }
    int y(double twips) const { return snap(origin.y(), twips, visible.top(), visible.bottom()); }

    int snap(int offset, double twips, int low, int high) const
    {
        const double device = std::floor(offset + twips * perTwip + 1e-7) - pen / 2;
        return static_cast<int>(std::clamp(device, low - 2.0 * pen, high + 2.0 * pen));
    }
};

// Fills the device pixels from (left, top) up to but not including (right, bottom).
void fill(QPainter &painter, int left, int top, int right, int bottom, const QColor &colour)
{
    if (left < right && top < bottom)
        painter.fillRect(QRect(left, top, right - left, bottom - top), colour);
}

void horizontalLine(QPainter &painter, const Device &device, double x1, double x2, double y,
                    const QColor &colour = penColour)
{
    const int top = device.y(y);
    fill(painter, device.x(std::min(x1, x2)), top, device.x(std::max(x1, x2)) + device.pen, top + device.pen,
         colour);
}

void verticalLine(QPainter &painter, const Device &device, double x, double y1, double y2)
{
    const int left = device.x(x);
    fill(painter, left, device.y(std::min(y1, y2)), left + device.pen, device.y(std::max(y1, y2)) + device.pen,
         penColour);
}

void paint(QPainter &painter, const Device &device, const tiles::Box &box)
{
    const double left = std::min(box.x1, box.x2), right = std::max(box.x1, box.x2);
    const double top = std::min(box.y1, box.y2), bottom = std::max(box.y1, box.y2);
    fill(painter, device.x(left), device.y(top), device.x(right) + device.pen, device.y(bottom) + device.pen,
         fillColour);
    horizontalLine(painter, device, left, right, top);
    horizontalLine(painter, device, left, right, bottom);
    verticalLine(painter, device, left, top, bottom);
    verticalLine(painter, device, right, top, bottom);
}

void paint(QPainter &painter, const Device &device, const tiles::Line &line)
{
    if (line.y1 == line.y2) {
        horizontalLine(painter, device, line.x1, line.x2, line.y1);
    } else if (line.x1 == line.x2) {
        verticalLine(painter, device, line.x1, line.y1, line.y2);
    } else {
        painter.setPen(QPen(penColour, device.pen));
        const QPointF origin(device.origin);
        painter.drawLine(origin + QPointF(line.x1, line.y1) * device.perTwip,
                         origin + QPointF(line.x2, line.y2) * device.perTwip);
    }
}

void paint(QPainter &painter, const Device &device, const tiles::Text &text)
{
    painter.setFont(drawnTextFont(text.height * device.perTwip));
    painter.setPen(Qt::white);
    const QRectF area(QPointF(device.origin) + QPointF(text.x, text.y) * device.perTwip,
                      QSizeF(text.width, text.height) * device.perTwip);
    painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip, text.text);
}

// The steps at which strip lines are kept when they lie too close to draw them
// all: every line, every fifth, every tenth, every fiftieth...
qint64 stripStep(double pitch, double room)
{
    qint64 step = 1;
    for (bool fives = true; static_cast<double>(step) * pitch < room && step < (qint64(1) << 60); fives = !fives)
        step *= fives ? 5 : 2;
    return step;
}

// A tile's strip lines and the top edge of its blue box, when the box is drawn
// with them: lines close beside that edge or the outline would read as one thick
// line with it.
struct Tile {
    const tiles::StripLines &strips;
    std::optional<double> blueTop; // in twips

    double y(double i) const { return strips.y + i * strips.spacing; }
    double bottom() const { return strips.y + strips.width; } // a tile is square
    double lastLine() const { return static_cast<double>(strips.count - 1); }
};

// Whether something at y twips keeps room device pixels from a line at edge
// twips, or lies on the very same device pixels.
bool clearOf(const Device &device, double y, double edge, double room)
{
    return device.y(y) == device.y(edge) || std::abs(y - edge) * device.perTwip >= room - 1e-6;
}

// Every step-th line of strips from the first to the final index, the top and
// bottom edges always among them. A kept line closer than room device pixels to
// the bottom edge or to the blue box's top edge is left out.
void paintEveryStep(QPainter &painter, const Device &device, const Tile &tile, double first, double final,
                    qint64 step, double room, const QColor &colour)
{
    const double right = tile.strips.x + tile.strips.width;
    const auto clear = [&](double i) {
        const double y = tile.y(i);
        return i == 0 || i == tile.lastLine() ||
               (clearOf(device, y, tile.bottom(), room) &&
                (!tile.blueTop || clearOf(device, y, *tile.blueTop, room)));
    };
    const auto span = static_cast<double>(step);
    for (double i = std::ceil(first / span) * span; i <= final; i += span)
        if (clear(i))
            horizontalLine(painter, device, tile.strips.x, right, tile.y(i), colour);
    const double bottom = tile.lastLine();
    if (first <= bottom && bottom <= final)
        horizontalLine(painter, device, tile.strips.x, right, tile.y(bottom), colour);
}

// A blue box whose top edge lies just beside the tile's top or bottom edge would
// make that edge read twice as thick, so its edge is painted over in blue: the
// fill still starts exactly where the numerator's share ends.
void clearBlueEdge(QPainter &painter, const Device &device, const Tile &tile, double room)
{
    if (!tile.blueTop || (clearOf(device, *tile.blueTop, tile.strips.y, room) &&
                          clearOf(device, *tile.blueTop, tile.bottom(), room)))
        return;
    const int top = device.y(*tile.blueTop);
    const int left = device.x(tile.strips.x) + device.pen, right = device.x(tile.strips.x + tile.strips.width);
    fill(painter, left, top, right, top + device.pen, fillColour);
}

// Strips are drawn as they are while the lines cover at most a quarter of the
// tile, which keeps three pixels of colour between lines one pixel thick. Closer
// strips would turn the tile into a dark square, so then only every fifth, tenth,
// fiftieth... line is drawn, the first of these that keeps that much room, and
// the lines between are drawn faint while they cover at most half the tile.
// Faint lines darken what lies under them (grey on the background, navy on the
// blue), so drawing them twice changes nothing. The blue box keeps exactly its
// share of the square: no line is drawn close beside its top edge, and that edge
// itself turns blue where it would thicken the outline.
void paint(QPainter &painter, const Device &device, const Tile &tile)
{
    const tiles::StripLines &strips = tile.strips;
    if (strips.count < 1)
        return;
    if (strips.spacing <= 0) {
        horizontalLine(painter, device, strips.x, strips.x + strips.width, strips.y);
        return;
    }
    // Only the lines that cross the visible area, found without walking the others.
    const double top = device.origin.y() + strips.y * device.perTwip;
    const double pitch = strips.spacing * device.perTwip;
    const double first = std::max(0.0, std::ceil((device.visible.top() - 2 * device.pen - top) / pitch));
    const double final =
        std::min(tile.lastLine(), std::floor((device.visible.bottom() + 2 * device.pen - top) / pitch));
    if (first > final)
        return;
    const double strongRoom = 4 * device.pen, faintRoom = 2 * device.pen;
    clearBlueEdge(painter, device, tile, strongRoom);
    const qint64 strong = stripStep(pitch, strongRoom);
    const qint64 faint = stripStep(pitch, faintRoom);
    if (faint < strong) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        paintEveryStep(painter, device, tile, first, final, faint, faintRoom, faintPenColour);
        painter.restore();
    }
    paintEveryStep(painter, device, tile, first, final, strong, strongRoom, penColour);
}

// The edge of a blue box that stands on the bottom of a tile's square and spans
// its width, as a tile diagram draws it before its strips: the numerator's edge,
// above the square's bottom (or below it, for a numerator under 0).
std::optional<double> blueTop(const tiles::Box *box, const tiles::StripLines &strips)
{
    if (box == nullptr)
        return std::nullopt;
    const auto [left, right] = std::minmax(box->x1, box->x2);
    const double bottom = strips.y + strips.width;
    if (left != strips.x || right != strips.x + strips.width || (box->y1 != bottom && box->y2 != bottom))
        return std::nullopt;
    return box->y1 == bottom ? box->y2 : box->y1;
}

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
    return {text.x, text.x + text.width};
}

} // namespace

QFont drawnTextFont(double pixels)
{
    QFont font = gothic(9);
    font.setPixelSize(std::max(1, qRound(pixels)));
    // Sharp like the lines, and the same however often it is painted over itself.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void paintPrimitives(QPainter &painter, const tiles::Primitive *first, const tiles::Primitive *last,
                     const QRectF &visible, const Scale &scale)
{
    const double ratio = painter.device()->devicePixelRatioF();
    const double devicePerPixel = ratio * scale.factor;
    const Device device{devicePerPixel / 15.0, (QPointF(scale.origin) * ratio).toPoint(),
                        std::max(1, qRound(devicePerPixel)),
                        QRectF(visible.topLeft() * ratio, visible.size() * ratio).toAlignedRect()};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(1 / ratio, 1 / ratio); // whole device pixels from here on
    const tiles::Box *box = nullptr; // the latest, which may belong to the strips after it
    for (const tiles::Primitive *primitive = first; primitive != last; ++primitive) {
        std::visit(
            [&](const auto &shape) {
                if constexpr (std::is_same_v<std::decay_t<decltype(shape)>, tiles::StripLines>)
                    paint(painter, device, Tile{shape, blueTop(box, shape)});
                else
                    paint(painter, device, shape);
            },
            *primitive);
        if (const auto *shape = std::get_if<tiles::Box>(primitive))
            box = shape;
    }
    painter.restore();
}

DrawingSurface::DrawingSurface(QWidget *window)
    : QWidget(window)
{
    setObjectName(u"surface"_s);
    showAsImage(this);
    setAccessibleName(u"タイル図"_s);
    updateDescription();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(window->size());
    layBeneath(this);
    window->installEventFilter(this);
}

bool DrawingSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return false;
}

void DrawingSurface::draw(const tiles::Primitives &primitives, const QString &description)
{
    drawWithin(primitives, description, -std::numeric_limits<double>::infinity(),
               std::numeric_limits<double>::infinity());
}

void DrawingSurface::drawWithin(const tiles::Primitives &primitives, const QString &description, double top,
                                double bottom)
{
    if (primitives.empty())
        return;
    // Each picture is told once, however often it was drawn.
    ++drawings_;
    const auto known = std::find_if(described_.begin(), described_.end(),
                                    [&](const Described &picture) { return picture.description == description; });
    if (known != described_.end())
        known->lastDrawn = drawings_;
    else
        described_.push_back({description, drawings_});
    updateDescription();
    const auto same = std::find_if(shown_.begin(), shown_.end(), [&](const Range &picture) {
        const auto first = drawn_.begin() + static_cast<std::ptrdiff_t>(picture.first);
        return std::equal(first, first + static_cast<std::ptrdiff_t>(picture.count), primitives.begin(),
                          primitives.end());
    });
    if (same != shown_.end()) {
        // The cache keeps its pixels: the new drawing goes on top of them.
        if (static_cast<std::size_t>(same - shown_.begin()) < cachedPictures_)
            --cachedPictures_;
        shown_.erase(same);
    }
    shown_.push_back({drawn_.size(), primitives.size(), description, top, bottom});
    drawn_.insert(drawn_.end(), primitives.begin(), primitives.end());
    update();
}

void DrawingSurface::tail(const tiles::Inputs &inputs)
{
    draw(tiles::tail(inputs), tileDescription(inputs.bunbo, inputs.bunsi));
}

void DrawingSurface::tileAt(tiles::Inputs &variables, qint64 bunbo, qint64 bunsi, const tiles::Place &place)
{
    variables.bunbo = bunbo;
    variables.bunsi = bunsi;
    variables.kitenx = place.kitenx;
    variables.kiteny = place.kiteny;
    variables.ookisa = place.ookisa;
    drawWithin(tiles::tail(variables), tileDescription(bunbo, bunsi), place.bandTop, place.bandBottom);
}

void DrawingSurface::tail2(const tiles::Inputs &inputs)
{
    draw(tiles::tail2(inputs), u"%1まいの正方形"_s.arg(inputs.maisuu));
}

void DrawingSurface::erase()
{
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
    std::erase_if(described_, [this](const Described &kind) {
        return std::none_of(shown_.begin(), shown_.end(),
                            [&kind](const Range &picture) { return picture.description == kind.description; });
    });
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
    if (cachedPictures_ < shown_.size()) {
        QPainter onCache(&cache_);
        paintRanges(onCache, cachedPictures_, shown_.size(), QRectF(QPointF(0, 0), cache_.deviceIndependentSize()));
        cachedPictures_ = shown_.size();
    }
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
    const QRectF newEdges[] = {QRectF(old.width(), 0, now.width() - old.width(), now.height()),
                               QRectF(0, old.height(), old.width(), now.height() - old.height())};
    for (const QRectF &edge : newEdges) {
        if (edge.isEmpty())
            continue;
        onLarger.setClipRect(edge);
        paintRanges(onLarger, 0, cachedPictures_, edge);
    }
    onLarger.end();
    cache_ = larger;
}

void DrawingSurface::paintRanges(QPainter &painter, std::size_t first, std::size_t last, const QRectF &visible) const
{
    for (std::size_t i = first; i < last; ++i) {
        const Range &picture = shown_[i];
        const tiles::Primitive *start = drawn_.data() + picture.first;
        const bool banded = std::isfinite(picture.top) || std::isfinite(picture.bottom);
        if (banded) {
            const auto y = [this](double twips) { return cachedScale_.origin.y() + twips * cachedScale_.factor / 15; };
            const double top = std::max(visible.top(), y(picture.top));
            const double bottom = std::min(visible.bottom(), y(picture.bottom));
            painter.save();
            painter.setClipRect(QRectF(visible.left(), top, visible.width(), std::max(0.0, bottom - top)),
                                Qt::IntersectClip);
        }
        paintPrimitives(painter, start, start + picture.count, visible, cachedScale_);
        if (banded)
            painter.restore();
    }
}

} // namespace kernel
