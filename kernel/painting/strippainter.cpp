#include "kernel/painting/strippainter.h"

#include "kernel/painting/darken.h"
#include "kernel/painting/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kernel {

namespace {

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

// Whether a colour covers what lies under it or darkens it.
enum class Ink { Covering, Darkening };

// Fills the device pixels from (left, top) up to but not including (right, bottom).
void fill(QPainter &painter, int left, int top, int right, int bottom, const QColor &colour,
          Ink ink = Ink::Covering)
{
    if (left >= right || top >= bottom)
        return;
    const QRect rect(left, top, right - left, bottom - top);
    if (ink == Ink::Darkening)
        darkenRect(painter, rect, colour);
    else
        painter.fillRect(rect, colour);
}

void horizontalLine(QPainter &painter, const Device &device, double x1, double x2, double y,
                    const QColor &colour = penColour, Ink ink = Ink::Covering)
{
    const int top = device.y(y);
    fill(painter, device.x(std::min(x1, x2)), top, device.x(std::max(x1, x2)) + device.pen, top + device.pen,
         colour, ink);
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

// Black on a white plate a line's thickness larger than the text on every side.
void paint(QPainter &painter, const Device &device, const tiles::Text &text)
{
    const QFont font = drawnTextFont(text.height * device.perTwip);
    const QRect area = QRectF(QPointF(device.origin) + QPointF(text.x, text.y) * device.perTwip,
                              QSizeF(text.width, text.height) * device.perTwip)
                           .toRect();
    const QRect plate = QFontMetrics(font)
                            .boundingRect(area, Qt::AlignCenter | Qt::TextDontClip, text.text)
                            .adjusted(-device.pen, -device.pen, device.pen, device.pen);
    painter.fillRect(plate, Qt::white);
    painter.setFont(font);
    painter.setPen(penColour);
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
                    qint64 step, double room, const QColor &colour, Ink ink)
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
            horizontalLine(painter, device, tile.strips.x, right, tile.y(i), colour, ink);
    const double bottom = tile.lastLine();
    if (first <= bottom && bottom <= final)
        horizontalLine(painter, device, tile.strips.x, right, tile.y(bottom), colour, ink);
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
    if (faint < strong)
        paintEveryStep(painter, device, tile, first, final, faint, faintRoom, faintPenColour, Ink::Darkening);
    paintEveryStep(painter, device, tile, first, final, strong, strongRoom, penColour, Ink::Covering);
}

// A share of the square that would show fewer than two device pixels between the
// outline and the blue box's edge, blue at the bottom or white at the top, is
// shown two device pixels high: drawn as it is, it would merge with the lines, and
// 1/199 would read as an empty tile and 198/199 as a full one. The white share is
// the painter's background.
void showThinShare(QPainter &painter, const Device &device, const Tile &tile)
{
    constexpr int thinnest = 2;
    if (!tile.blueTop || *tile.blueTop <= tile.strips.y || *tile.blueTop >= tile.bottom())
        return;
    const int left = device.x(tile.strips.x) + device.pen, right = device.x(tile.strips.x + tile.strips.width);
    const int edge = device.y(*tile.blueTop);
    const int top = device.y(tile.strips.y) + device.pen, bottom = device.y(tile.bottom());
    if (bottom - (edge + device.pen) < thinnest) {
        fill(painter, left, bottom - thinnest, right, bottom, fillColour);
    } else if (edge - top < thinnest) {
        fill(painter, left, top, right, top + thinnest, painter.background().color());
        fill(painter, left, top + thinnest, right, edge + device.pen, fillColour);
    }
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
                if constexpr (std::is_same_v<std::decay_t<decltype(shape)>, tiles::StripLines>) {
                    const Tile tile{shape, blueTop(box, shape)};
                    paint(painter, device, tile);
                    showThinShare(painter, device, tile);
                } else
                    paint(painter, device, shape);
            },
            *primitive);
        if (const auto *shape = std::get_if<tiles::Box>(primitive))
            box = shape;
    }
    painter.restore();
}

} // namespace kernel
