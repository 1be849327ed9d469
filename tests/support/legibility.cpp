#include "legibility.h"

#include "kernel/widgets/layout.h"
#include "kernel/painting/strippainter.h"
#include "kernel/widgets/surface.h"
#include "kernel/widgets/typeset.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QtMath>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace legibility {

namespace {

// QLineEdit keeps these inner margins around its line of text, and draws the
// text cursor this far right of the text's end.
constexpr int entryHorizontalMargin = 2;
constexpr int cursorRoom = 1;
// A whole-unit stack's squares and the band that ten of them fill, in twips.
constexpr double stackSide = 800;
constexpr double stackBandTop = 3800;
constexpr double stackBandBottom = 5000; // the top edge of the tiles below
constexpr int countedFrom = 10;        // squares of a stack that has its count written

// A control as the check sees it, in the window's coordinates.
struct Seen {
    const QWidget *widget;
    int stackIndex;         // higher lies above
    bool opaque;            // paints its whole rectangle
    QString text;           // empty: shows no text
    QRect glyphs;           // where the text's ink lies
    QString textFault = {}; // the text cut or scrolled by its own box
};

QString describe(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return u"%1 \"%2\""_s.arg(widget->objectName(), box->text());
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return u"%1 \"%2\""_s.arg(widget->objectName(), label->text());
    return widget->objectName();
}

// The ink of a single line of text laid out in rect with the given alignment.
QRect inkOf(const QFontMetrics &metrics, const QRect &rect, Qt::Alignment alignment, const QString &text)
{
    const QRect line = metrics.boundingRect(rect, static_cast<int>(alignment), text);
    return metrics.tightBoundingRect(text).translated(line.x(), line.y() + metrics.ascent());
}

Seen seeEntry(const QLineEdit *box, int stackIndex)
{
    Seen seen{box, stackIndex, true, box->text(), {}};
    if (seen.text.isEmpty())
        return seen;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect clip = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                           .marginsRemoved(box->textMargins());
    const QFontMetrics metrics = box->fontMetrics();
    const int lineHeight = std::max(metrics.boundingRect(seen.text).height(), metrics.height());
    const QRect line(clip.x() + entryHorizontalMargin, clip.y() + (clip.height() - lineHeight + 1) / 2,
                     clip.width() - 2 * entryHorizontalMargin, lineHeight);
    const int used = metrics.horizontalAdvance(seen.text) + 1 + cursorRoom;
    int left = line.x();
    if (box->alignment() & Qt::AlignHCenter)
        left -= (used - line.width()) / 2;
    else if (box->alignment() & Qt::AlignRight)
        left -= used - line.width() + 1;
    const QRect ink = metrics.tightBoundingRect(seen.text).translated(left, line.y() + metrics.ascent());
    if (used > line.width())
        seen.textFault = u"%1 is wider than its box and scrolls"_s.arg(describe(box));
    else if (!clip.contains(ink))
        seen.textFault = u"%1 is cut by its box"_s.arg(describe(box));
    else if (ink.left() <= line.left() || ink.right() >= line.right())
        seen.textFault = u"%1 touches the border of its box"_s.arg(describe(box));
    // The boxes of one typed fraction show their texts at one size.
    if (const auto *entry = qobject_cast<const kernel::Entry *>(box))
        for (const kernel::Entry *other : entry->fraction())
            if (other && !other->text().isEmpty() && other->font().pointSizeF() != box->font().pointSizeF())
                seen.textFault = u"%1 and %2 of one fraction differ in size"_s.arg(describe(box), describe(other));
    // What lies outside the box is not drawn at all.
    seen.glyphs = ink.intersected(clip).translated(box->pos());
    return seen;
}

// The text as the label shows it. A label with a buddy shows its access key
// underlined, not after an "&", and "&&" as one "&".
QString shownText(const QLabel *label)
{
    const QString text = label->text();
    if (!label->buddy())
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

Seen seeLabel(const QLabel *label, int stackIndex)
{
    Seen seen{label, stackIndex, label->autoFillBackground(), shownText(label), {}};
    if (seen.text.isEmpty())
        return seen;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
    QRect ink;
    if (label->wordWrap() && metrics.horizontalAdvance(seen.text) > contents.width()) {
        // The lines' width, from the first line's tallest glyph to the last line's
        // deepest: the room under the last line's glyphs shows nothing.
        const QRect lines =
            metrics.boundingRect(contents, static_cast<int>(label->alignment()) | Qt::TextWordWrap, seen.text);
        const QRect glyphs = metrics.tightBoundingRect(seen.text);
        const int lastBaseline = lines.bottom() + 1 - metrics.height() + metrics.ascent();
        ink = QRect(QPoint(lines.left(), lines.top() + metrics.ascent() + glyphs.top()),
                    QPoint(lines.right(), lastBaseline + glyphs.bottom()));
    } else
        ink = inkOf(metrics, contents, label->alignment(), seen.text);
    if (!label->rect().contains(ink))
        seen.textFault = u"%1 is cut by its box"_s.arg(describe(label));
    seen.glyphs = ink.intersected(label->rect()).translated(label->pos());
    return seen;
}

std::optional<Seen> see(const QWidget *widget, int stackIndex)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return seeEntry(box, stackIndex);
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return seeLabel(label, stackIndex);
    if (qobject_cast<const kernel::DrawingSurface *>(widget))
        return std::nullopt;
    // Buttons, pictures and the fraction bars paint their whole rectangle.
    const bool paintsItself = widget->autoFillBackground() || widget->inherits("QAbstractButton")
                              || qobject_cast<const kernel::Picture *>(widget);
    if (!paintsItself)
        return std::nullopt;
    return Seen{widget, stackIndex, true, {}, {}};
}

// Where a drawn picture puts ink, in the window's pixels at its zoom; a row of
// strip lines closer than a pixel apart inks its whole rectangle.
QList<QRect> inkOf(const tiles::Primitive &primitive, const kernel::Scale &scale)
{
    const double perPixel = kernel::twipsPerPixel / scale.factor;
    const auto pixels = [&scale, perPixel](double x1, double y1, double x2, double y2) {
        const QRectF twips = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        const QRectF area(twips.topLeft() / perPixel + QPointF(scale.origin), twips.size() / perPixel);
        return QRect(QPoint(static_cast<int>(std::floor(area.left())), static_cast<int>(std::floor(area.top()))),
                     QPoint(static_cast<int>(std::floor(area.right())),
                            static_cast<int>(std::floor(area.bottom()))));
    };
    if (const auto *box = std::get_if<tiles::Box>(&primitive))
        return {pixels(box->x1, box->y1, box->x2, box->y2)};
    if (const auto *line = std::get_if<tiles::Line>(&primitive))
        return {pixels(line->x1, line->y1, line->x2, line->y2)};
    if (const auto *text = std::get_if<tiles::Text>(&primitive)) {
        const QFontMetrics metrics(kernel::drawnTextFont(text->height / perPixel));
        const QRect area = pixels(text->x, text->y, text->x + text->width, text->y + text->height);
        return {metrics.boundingRect(area, Qt::AlignCenter, text->text)};
    }
    const auto &strips = std::get<tiles::StripLines>(primitive);
    const double last = strips.y + strips.spacing * static_cast<double>(strips.count - 1);
    if (strips.spacing < perPixel)
        return {pixels(strips.x, strips.y, strips.x + strips.width, last)};
    QList<QRect> lines;
    for (qint64 i = 0; i < strips.count; ++i) {
        const double y = strips.y + strips.spacing * static_cast<double>(i);
        lines << pixels(strips.x, y, strips.x + strips.width, y);
    }
    return lines;
}

QString describe(const tiles::Primitive &primitive)
{
    return std::visit([](const auto &shape) {
        using Shape = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Shape, tiles::StripLines>)
            return u"strip lines at (%1, %2)"_s.arg(shape.x).arg(shape.y);
        else if constexpr (std::is_same_v<Shape, tiles::Text>)
            return u"text \"%1\" at (%2, %3)"_s.arg(shape.text).arg(shape.x).arg(shape.y);
        else if constexpr (std::is_same_v<Shape, tiles::Box>)
            return u"box (%1, %2)-(%3, %4)"_s.arg(shape.x1).arg(shape.y1).arg(shape.x2).arg(shape.y2);
        else
            return u"line (%1, %2)-(%3, %4)"_s.arg(shape.x1).arg(shape.y1).arg(shape.x2).arg(shape.y2);
    }, primitive);
}

// The squares of a whole-unit stack (tiles are larger) and the count beside it.
bool partOfStack(const tiles::Primitive &primitive)
{
    if (std::holds_alternative<tiles::Text>(primitive))
        return true;
    const auto *box = std::get_if<tiles::Box>(&primitive);
    return box && std::abs(box->x2 - box->x1) == stackSide && std::abs(box->y2 - box->y1) == stackSide;
}

// The height of the smallest label text the window shows, in its pixels.
int smallestLabelText(const QList<Seen> &controls)
{
    int smallest = std::numeric_limits<int>::max();
    for (const Seen &control : controls)
        if (!control.text.isEmpty() && qobject_cast<const QLabel *>(control.widget))
            smallest = std::min(smallest, QFontInfo(control.widget->font()).pixelSize());
    return smallest;
}

// A stack keeps to its band between the buttons and the tiles, inside the window,
// clear of every tile, its outline included, and of every text. A stack of ten
// squares has its count, at least as large as the smallest label text, black on
// white.
QStringList stackFaults(const QWidget *window, const QList<Seen> &controls, const tiles::Primitives &drawn)
{
    const kernel::Scale scale = kernel::scaleOf(window);
    const double perPixel = kernel::twipsPerPixel / scale.factor;
    QList<QRect> tiles;
    for (const tiles::Primitive &primitive : drawn)
        if (const auto *strips = std::get_if<tiles::StripLines>(&primitive))
            tiles << inkOf(tiles::Box{strips->x, strips->y, strips->x + strips->width,
                                      strips->y + strips->spacing * static_cast<double>(strips->count - 1)},
                           scale);
    QStringList found;
    int squares = 0; // of the stack drawn last
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const tiles::Primitive &primitive = drawn[i];
        if (!partOfStack(primitive)) {
            squares = 0;
            continue;
        }
        const QRect ink = inkOf(primitive, scale).constFirst();
        if (const auto *count = std::get_if<tiles::Text>(&primitive)) {
            if (count->height / perPixel < smallestLabelText(controls) - 0.5)
                found << u"%1 is smaller than the window's labels"_s.arg(describe(primitive));
        } else if (std::min(std::get<tiles::Box>(primitive).y1, std::get<tiles::Box>(primitive).y2) == stackBandTop) {
            squares = 1; // a stack's first square
        } else if (++squares == countedFrom
                   && (i + 1 == drawn.size() || !std::holds_alternative<tiles::Text>(drawn[i + 1]))) {
            found << u"%1 ends a stack of ten without its count"_s.arg(describe(primitive));
        }
        if (!window->rect().contains(ink))
            found << u"%1 leaves the window"_s.arg(describe(primitive));
        if (const auto *square = std::get_if<tiles::Box>(&primitive);
            square && (std::min(square->y1, square->y2) < stackBandTop || std::max(square->y1, square->y2) >= stackBandBottom))
            found << u"%1 leaves the band of its stack"_s.arg(describe(primitive));
        for (const QRect &tile : std::as_const(tiles))
            if (ink.intersects(tile))
                found << u"%1 covers a tile"_s.arg(describe(primitive));
        for (const Seen &control : controls)
            if (!control.text.isEmpty() && ink.intersects(control.glyphs))
                found << u"%1 runs under %2"_s.arg(describe(primitive), describe(control.widget));
    }
    return found;
}

// A stack's count stands on white: no pixel of the blue squares shows within its
// text, so its black glyphs read.
QStringList countsOnBlue(const QImage &picture, const kernel::Scale &scale, const tiles::Primitives &drawn)
{
    const double ratio = picture.devicePixelRatio();
    QStringList found;
    for (const tiles::Primitive &primitive : drawn) {
        if (!std::holds_alternative<tiles::Text>(primitive))
            continue;
        const QRect text = inkOf(primitive, scale).constFirst();
        const QRect inside = QRect(QPointF(text.topLeft() * ratio).toPoint(), QSizeF(text.size() * ratio).toSize())
                                 .adjusted(1, 1, -1, -1)
                                 .intersected(picture.rect());
        bool blue = false;
        for (int y = inside.top(); y <= inside.bottom() && !blue; ++y)
            for (int x = inside.left(); x <= inside.right() && !blue; ++x)
                blue = picture.pixel(x, y) == qRgb(0, 0, 255);
        if (blue)
            found << u"%1 stands on blue"_s.arg(describe(primitive));
    }
    return found;
}

// A tile reads as its fraction only while most of it shows its colours: strip
// lines may cover at most a third of its square.
QStringList darkTiles(const QImage &picture, const kernel::Scale &scale, const tiles::Primitives &drawn)
{
    const double ratio = picture.devicePixelRatio();
    QStringList found;
    for (const tiles::Primitive &primitive : drawn) {
        const auto *strips = std::get_if<tiles::StripLines>(&primitive);
        if (!strips)
            continue;
        const QRect square = inkOf(tiles::Box{strips->x, strips->y, strips->x + strips->width,
                                              strips->y + strips->spacing * static_cast<double>(strips->count - 1)},
                                   scale).constFirst();
        const QRect inside = QRect(QPointF(square.topLeft() * ratio).toPoint(), QSizeF(square.size() * ratio).toSize())
                                 .adjusted(4, 4, -4, -4)
                                 .intersected(picture.rect());
        if (inside.isEmpty())
            continue;
        qint64 black = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                black += picture.pixel(x, y) == qRgb(0, 0, 0);
        if (3 * black > qint64(inside.width()) * inside.height())
            found << u"%1 make a dark square"_s.arg(describe(primitive));
    }
    return found;
}

// Every share of a tile shows: a tile whose numerator is neither 0 nor its
// denominator shows at least two device pixels of blue and two of its light
// background down the middle of its square, however thin its share (1/199,
// 198/199).
QStringList hiddenShares(const QImage &picture, const kernel::Scale &scale, const tiles::Primitives &drawn)
{
    const double ratio = picture.devicePixelRatio();
    QStringList found;
    const tiles::Box *box = nullptr;
    for (const tiles::Primitive &primitive : drawn) {
        const auto *strips = std::get_if<tiles::StripLines>(&primitive);
        if (!strips) {
            if (const auto *latest = std::get_if<tiles::Box>(&primitive))
                box = latest;
            continue;
        }
        const double bottom = strips->y + strips->width;
        if (!box || std::max(box->y1, box->y2) != bottom)
            continue;
        const double top = std::min(box->y1, box->y2);
        if (top <= strips->y || top >= bottom)
            continue;
        const QRect square = inkOf(tiles::Box{strips->x, strips->y, strips->x + strips->width, bottom}, scale).constFirst();
        const int x = qRound(square.center().x() * ratio);
        int blue = 0, light = 0;
        for (int y = qFloor(square.top() * ratio); y < qCeil((square.bottom() + 1) * ratio); ++y) {
            if (!picture.rect().contains(x, y))
                continue;
            const QRgb pixel = picture.pixel(x, y);
            blue += pixel == qRgb(0, 0, 255);
            light += qGray(pixel) > 128;
        }
        if (blue < 2 || light < 2)
            found << u"%1 shows %2 device pixels of blue and %3 of background"_s.arg(describe(primitive)).arg(blue).arg(light);
    }
    return found;
}

// How far a number's middle may stand from its bar's, and the whole part's middle
// from the bar's height: the rounding of a pixel on either side.
constexpr int centringSlack = 2;

const Seen *seenOf(const QList<Seen> &controls, const QString &name)
{
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&name](const Seen &seen) { return seen.widget->objectName() == name; });
    return found == controls.end() || found->text.isEmpty() ? nullptr : &*found;
}

double pointsOf(const Seen *seen)
{
    return seen->widget->font().pointSizeF();
}

// Where a part of a row shows anything: its texts' glyphs and its bar.
QRect extentOf(const QList<Seen> &controls, const kernel::RowItem &item)
{
    if (const auto *sign = std::get_if<kernel::Sign>(&item)) {
        const Seen *seen = seenOf(controls, sign->label);
        return seen ? seen->glyphs : QRect();
    }
    const auto &unit = std::get<kernel::FractionUnit>(item);
    QRect extent;
    for (const QString &name : {unit.whole, unit.numerator, unit.denominator})
        if (const Seen *seen = seenOf(controls, name))
            extent |= seen->glyphs;
    const auto bar = std::find_if(controls.begin(), controls.end(),
                                  [&unit](const Seen &seen) { return seen.widget->objectName() == unit.bar; });
    if (bar != controls.end())
        extent |= bar->widget->geometry();
    return extent;
}

// One fraction as one unit: one size, the numbers over and under the middle of a
// bar as long as they are, close to it, the whole part as large, level with the
// bar and left of it.
QStringList unitFaults(const QWidget *window, const QList<Seen> &controls, const kernel::FractionUnit &unit)
{
    QStringList found;
    const Seen *whole = unit.whole.isEmpty() ? nullptr : seenOf(controls, unit.whole);
    QList<const Seen *> numbers;
    for (const QString &name : {unit.numerator, unit.denominator})
        if (const Seen *seen = seenOf(controls, name))
            numbers << seen;
    QList<const Seen *> texts = numbers;
    if (whole)
        texts << whole;
    for (const Seen *text : std::as_const(texts))
        if (pointsOf(text) != pointsOf(texts.constFirst()))
            found << u"%1 and %2 of one fraction differ in size"_s.arg(describe(texts.constFirst()->widget),
                                                                       describe(text->widget));
    const auto *bar = window->findChild<const QWidget *>(unit.bar, Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisibleTo(window))
        return found;
    const QRect line = bar->geometry();
    for (const Seen *number : std::as_const(numbers)) {
        if (number->glyphs.left() < line.left() || number->glyphs.right() > line.right())
            found << u"%1 is wider than its bar %2"_s.arg(describe(number->widget), unit.bar);
        if (std::abs(number->glyphs.center().x() - line.center().x()) > centringSlack)
            found << u"%1 is not centred on its bar %2"_s.arg(describe(number->widget), unit.bar);
        // Over or under the bar by less than the digits' height: the fraction reads as one.
        const bool over = number->widget->objectName() == unit.numerator;
        const int apart = over ? line.top() - number->glyphs.bottom() : number->glyphs.top() - line.bottom();
        if (apart <= 0 || apart > 0.75 * number->glyphs.height())
            found << u"%1 stands apart from its bar %2"_s.arg(describe(number->widget), unit.bar);
    }
    if (whole) {
        // Half a digit of room, or "11 3/6" reads as "11 − 3/6".
        const double halfDigit = whole->widget->fontMetrics().horizontalAdvance(u'0') / 2.0;
        if (whole->glyphs.right() >= line.left())
            found << u"%1 is not left of its bar %2"_s.arg(describe(whole->widget), unit.bar);
        else if (line.left() - whole->glyphs.right() - 1 < halfDigit)
            found << u"%1 stands within half a digit of its bar %2"_s.arg(describe(whole->widget), unit.bar);
        if (std::abs(whole->glyphs.center().y() - line.center().y()) > centringSlack)
            found << u"%1 is not level with its bar %2"_s.arg(describe(whole->widget), unit.bar);
    }
    return found;
}

// The parts of a row follow one another without touching, and numbers of one role
// that are equal are equal in size.
QStringList typesetFaults(const QWidget *window, const QList<Seen> &controls)
{
    QStringList found;
    QHash<QString, double> sizeOf; // by role and text
    for (const kernel::TypesetRow &row : kernel::typesetRowsOf(window)) {
        QRect before;
        std::optional<double> digits; // the size of the row's numbers
        for (const kernel::RowItem &item : row)
            if (const auto *unit = std::get_if<kernel::FractionUnit>(&item); unit && !digits)
                if (const Seen *numerator = seenOf(controls, unit->numerator))
                    digits = pointsOf(numerator);
        for (const kernel::RowItem &item : row) {
            if (const auto *unit = std::get_if<kernel::FractionUnit>(&item)) {
                found << unitFaults(window, controls, *unit);
                const QList<std::pair<QString, QString>> roles{
                    {u"whole part"_s, unit->whole}, {u"numerator"_s, unit->numerator},
                    {u"denominator"_s, unit->denominator}};
                for (const auto &[role, name] : roles) {
                    const Seen *seen = name.isEmpty() ? nullptr : seenOf(controls, name);
                    if (!seen)
                        continue;
                    const QString key = role + u' ' + seen->text;
                    if (sizeOf.contains(key) && sizeOf[key] != pointsOf(seen))
                        found << u"the %1 %2 shows in two sizes"_s.arg(role, seen->text);
                    sizeOf.insert(key, pointsOf(seen));
                }
            }
            const QRect extent = extentOf(controls, item);
            if (extent.isEmpty())
                continue;
            // Half a digit between a sign and a number or a bar, so that "-" and "1"
            // do not read as "-1" nor a sign as part of a bar.
            const QString name = std::holds_alternative<kernel::Sign>(item) ? std::get<kernel::Sign>(item).label
                                                                             : std::get<kernel::FractionUnit>(item).numerator;
            const double apart = kernel::control<QWidget>(window, name)->fontMetrics().horizontalAdvance(u'0') / 2.0;
            if (!before.isNull() && extent.left() - before.right() - 1 < apart)
                found << u"%1 runs into what stands before it in its row"_s.arg(name);
            before = extent;
            // A sign shrinks with its row's numbers, never further.
            if (const auto *sign = std::get_if<kernel::Sign>(&item)) {
                const Seen *shown = seenOf(controls, sign->label);
                if (shown && digits && pointsOf(shown) < *digits)
                    found << u"%1 is smaller than the numbers of its row"_s.arg(describe(shown->widget));
            }
        }
    }
    return found;
}

// A minus is drawn as a sign as wide as a plus at the plus's height, never as a
// hyphen; a sign between two tiles stands in the middle of the gap, clear of both.
QStringList signFaults(const QList<Seen> &controls, const tiles::Primitives &drawn, const kernel::Scale &scale)
{
    QList<QRect> tiles;
    for (const tiles::Primitive &primitive : drawn)
        if (const auto *strips = std::get_if<tiles::StripLines>(&primitive))
            tiles << inkOf(tiles::Box{strips->x, strips->y, strips->x + strips->width, strips->y + strips->width},
                           scale).constFirst();
    QStringList found;
    for (const Seen &seen : controls) {
        if (!QStringList{u"+"_s, u"\u2212"_s, u"-"_s, u"="_s, u"・"_s}.contains(seen.text))
            continue;
        const QFontMetrics metrics = seen.widget->fontMetrics();
        const QRect plus = metrics.tightBoundingRect(u"+"_s);
        if (seen.text == u"-"_s)
            found << u"%1 shows a hyphen for a minus"_s.arg(describe(seen.widget));
        if (seen.text == u"\u2212"_s && metrics.horizontalAdvance(seen.text) < metrics.horizontalAdvance(u"+"_s))
            found << u"%1 is narrower than a plus (%2 pixels)"_s.arg(describe(seen.widget)).arg(plus.width());
        QRect left, right;
        for (const QRect &tile : std::as_const(tiles)) {
            if (tile.top() > seen.glyphs.bottom() || tile.bottom() < seen.glyphs.top())
                continue;
            if (tile.right() < seen.glyphs.center().x() && (left.isNull() || tile.right() > left.right()))
                left = tile;
            if (tile.left() > seen.glyphs.center().x() && (right.isNull() || tile.left() < right.left()))
                right = tile;
        }
        if (left.isNull() || right.isNull())
            continue;
        if (seen.glyphs.left() <= left.right() + 1 || seen.glyphs.right() >= right.left() - 1)
            found << u"%1 touches a tile beside it"_s.arg(describe(seen.widget));
        const int middle = (left.right() + right.left()) / 2;
        if (std::abs(seen.glyphs.center().x() - middle) > centringSlack)
            found << u"%1 is not in the middle of the gap between its tiles"_s.arg(describe(seen.widget));
    }
    return found;
}

} // namespace

QStringList faults(const QWidget *window)
{
    QList<Seen> controls;
    const QObjectList children = window->children();
    for (int i = 0; i < children.size(); ++i) {
        const auto *widget = qobject_cast<const QWidget *>(children[i]);
        if (!widget || !widget->isVisibleTo(window) || widget->isWindow())
            continue;
        if (std::optional<Seen> seen = see(widget, i))
            controls << *seen;
    }

    QStringList found;
    const QRect client = window->rect();
    for (const Seen &text : controls) {
        if (text.text.isEmpty())
            continue;
        if (!text.textFault.isEmpty())
            found << text.textFault;
        if (!client.contains(text.glyphs))
            found << u"%1 leaves the window"_s.arg(describe(text.widget));
        for (const Seen &other : controls) {
            if (other.widget == text.widget)
                continue;
            const bool above = other.stackIndex > text.stackIndex;
            // Two texts must not touch, whichever lies above.
            if (!other.text.isEmpty() && above && other.glyphs.adjusted(-1, -1, 1, 1).intersects(text.glyphs))
                found << u"%1 touches %2"_s.arg(describe(text.widget), describe(other.widget));
            // Bars, boxes, buttons and pictures strike through a text even from below;
            // an opaque label below is only the text's background.
            const bool isLabel = qobject_cast<const QLabel *>(other.widget);
            if (other.opaque && (above || !isLabel) && other.widget->geometry().intersects(text.glyphs))
                found << u"%1 is covered by %2"_s.arg(describe(text.widget), describe(other.widget));
        }
    }

    found << typesetFaults(window, controls);

    if (const auto *surface = window->findChild<const kernel::DrawingSurface *>(QString(), Qt::FindDirectChildrenOnly)) {
        found << stackFaults(window, controls, surface->primitives());
        found << signFaults(controls, surface->primitives(), kernel::scaleOf(surface));
        const QImage picture =
            const_cast<kernel::DrawingSurface *>(surface)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        found << darkTiles(picture, kernel::scaleOf(surface), surface->primitives());
        found << countsOnBlue(picture, kernel::scaleOf(surface), surface->primitives());
        found << hiddenShares(picture, kernel::scaleOf(surface), surface->primitives());
        for (const tiles::Primitive &primitive : surface->primitives()) {
            const QList<QRect> ink = inkOf(primitive, kernel::scaleOf(window));
            for (const Seen &control : controls) {
                if (!control.opaque)
                    continue;
                const QRect hidden = control.widget->geometry();
                if (std::any_of(ink.begin(), ink.end(), [&](const QRect &rect) {
                        return rect.intersects(hidden) && client.intersects(rect);
                    }))
                    found << u"%1 hides %2"_s.arg(describe(control.widget), describe(primitive));
            }
        }
    }
    return found;
}

} // namespace legibility
