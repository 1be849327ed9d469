#include "kernel/widgets/typeset.h"

#include "kernel/widgets/controls.h"
#include "kernel/widgets/fitting.h"
#include "kernel/widgets/fittinghold.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

constexpr char barPlaceProperty[] = "polkanoBarPlace";

// A unit's controls, found by their names.
struct Unit {
    Label *whole; // null where the unit has none
    Label *numerator;
    Label *denominator;
    QWidget *bar;
};

using Part = std::variant<Label *, Unit>;

QRect barPlace(const QWidget *bar)
{
    return bar->property(barPlaceProperty).toRect();
}

bool shows(const Label *label)
{
    return label && !label->caption().isEmpty();
}

QFont atShare(const Label *label, double share)
{
    QFont font = label->fullFont();
    font.setPointSizeF(font.pointSizeF() * share);
    return font;
}

// The room kept between two neighbours of a row, and between a whole part and its
// bar: half a digit, so that a sign does not read as part of a number ("-1") and
// a whole part not as a number subtracted from its fraction.
int spaceIn(const QFont &font)
{
    return std::max(2, static_cast<int>(std::ceil(0.5 * QFontMetrics(font).horizontalAdvance(u'0'))));
}

// How far a bar reaches past the wider of its numbers on either side: a tenth of a
// digit, so that a one-digit fraction keeps the bar of the layout.
int overhangIn(const QFont &font)
{
    return std::max(1, qRound(0.1 * QFontMetrics(font).horizontalAdvance(u'0')));
}

// Where the part puts ink: its shown labels and its bar while that shows.
QRect extentOf(const Part &part)
{
    if (const auto *sign = std::get_if<Label *>(&part))
        return (*sign)->ink();
    const Unit &unit = std::get<Unit>(part);
    QRect extent = unit.bar->isHidden() ? QRect() : unit.bar->geometry();
    for (const Label *label : {unit.whole, unit.numerator, unit.denominator})
        if (shows(label))
            extent |= label->ink();
    return extent;
}

void shiftPart(const Part &part, int by)
{
    if (const auto *sign = std::get_if<Label *>(&part)) {
        (*sign)->shift({by, 0});
        return;
    }
    const Unit &unit = std::get<Unit>(part);
    for (Label *label : {unit.whole, unit.numerator, unit.denominator})
        if (label)
            label->shift({by, 0});
    unit.bar->move(unit.bar->pos() + QPoint(by, 0));
}

int middleOf(const QRect &place)
{
    return place.y() + place.height() / 2;
}

// A text shrunk with its row comes nearer the line of the bars in proportion, so
// that numerator, bar, denominator and signs keep together as they stand at full
// size; at full size it stays where its table puts it.
void keepNearLine(Label *label, double share, int line)
{
    if (share >= 1 || !shows(label))
        return;
    const QFontMetrics full(label->fullFont());
    const int middle = label->laidOut().y() + full.ascent() + label->glyphsIn(label->fullFont()).center().y();
    const int wanted = line + qRound(share * (middle - line));
    label->shift({0, wanted - label->ink().center().y()});
}

// The unit where its table puts it: numbers centred on the bar, which grows to the
// right past the wider of them; the whole part level with the bar, moved left only
// as far as it must to keep half a digit from it.
void setUnit(const Unit &unit, double share)
{
    for (Label *label : {unit.whole, unit.numerator, unit.denominator})
        if (label)
            label->setTypesetFont(atShare(label, share));
    const int gap = spaceIn(unit.numerator->font());
    int widest = 0;
    for (const Label *label : {unit.numerator, unit.denominator})
        if (shows(label))
            widest = std::max(widest, label->ink().width());
    const QRect place = barPlace(unit.bar);
    for (Label *label : {unit.numerator, unit.denominator})
        keepNearLine(label, share, middleOf(place));
    const int length = widest + 2 * overhangIn(unit.numerator->font());
    const QRect bar(place.x(), place.y(), std::max(place.width(), length), place.height());
    unit.bar->setGeometry(bar);
    const int middle = bar.x() + bar.width() / 2;
    for (Label *label : {unit.numerator, unit.denominator}) {
        if (shows(label)) {
            const QRect ink = label->ink();
            label->shift({middle - (ink.x() + ink.width() / 2), 0});
        }
    }
    if (shows(unit.whole)) {
        const QRect ink = unit.whole->ink();
        unit.whole->shift({std::min(0, bar.x() - gap - 1 - ink.right()), middleOf(place) - (ink.y() + ink.height() / 2)});
    }
}

// Lays the row out with every font at share of its full size, each part where
// its table puts it or, where the part before reaches there, just right of that;
// the right end of the row's ink.
int setRow(const std::vector<Part> &row, double share)
{
    const auto unit = std::find_if(row.begin(), row.end(), [](const Part &part) { return std::holds_alternative<Unit>(part); });
    const int line = unit == row.end() ? 0 : middleOf(barPlace(std::get<Unit>(*unit).bar));
    std::optional<int> reached;
    for (const Part &part : row) {
        const Label *sized = nullptr; // whose font measures the space before the part
        if (Label *const *sign = std::get_if<Label *>(&part)) {
            (*sign)->setTypesetFont(atShare(*sign, share));
            keepNearLine(*sign, share, line);
            sized = *sign;
        } else {
            setUnit(std::get<Unit>(part), share);
            sized = std::get<Unit>(part).numerator;
        }
        const QRect extent = extentOf(part);
        if (extent.isEmpty())
            continue;
        const int by = reached ? std::max(0, *reached + 1 + spaceIn(sized->font()) - extent.left()) : 0;
        shiftPart(part, by);
        reached = extent.right() + by;
    }
    return reached.value_or(0);
}

// The row's band: its labels' laid-out boxes and its bars' places.
QRect bandOf(const std::vector<Part> &row)
{
    QRect band;
    for (const Part &part : row) {
        if (const auto *sign = std::get_if<Label *>(&part)) {
            band |= (*sign)->laidOut();
            continue;
        }
        const Unit &unit = std::get<Unit>(part);
        band |= barPlace(unit.bar);
        for (const Label *label : {unit.whole, unit.numerator, unit.denominator})
            if (label)
                band |= label->laidOut();
    }
    return band;
}

bool partOf(const std::vector<Part> &row, const QWidget *widget)
{
    return std::any_of(row.begin(), row.end(), [widget](const Part &part) {
        if (const auto *sign = std::get_if<Label *>(&part))
            return *sign == widget;
        const Unit &unit = std::get<Unit>(part);
        return widget == unit.whole || widget == unit.numerator || widget == unit.denominator || widget == unit.bar;
    });
}

// How far right the row may reach: short of the window's edge and of every control
// beside it that shows something.
int limitOf(const QWidget *window, const std::vector<Part> &row, int gap)
{
    const QRect band = bandOf(row);
    int limit = window->width() - 1 - gap;
    for (const QObject *object : window->children()) {
        const auto *other = qobject_cast<const QWidget *>(object);
        if (!other || other->isHidden() || other->isWindow() || liesBeneath(other) || partOf(row, other))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(other); label && label->text().isEmpty())
            continue;
        const QRect place = other->geometry();
        if (place.left() > band.left() && place.top() <= band.bottom() && place.bottom() >= band.top())
            limit = std::min(limit, place.left() - gap);
    }
    return limit;
}

// What a row's setting depends on and gives, control by control: what a label
// shows and in what, where the layout and the setting put it, whether it shows.
struct ControlState {
    QString caption;
    QFont full;
    QFont font;
    QRect laidOut;
    QRect geometry;
    bool hidden;
    bool operator==(const ControlState &) const = default;
};

struct RowState {
    int limit = -1;
    std::vector<ControlState> parts;
};

std::vector<ControlState> stateOf(const std::vector<Part> &row)
{
    std::vector<ControlState> state;
    const auto add = [&state](const Label *label) {
        if (label)
            state.push_back({label->caption(), label->fullFont(), label->font(), label->laidOut(), label->geometry(),
                             label->isHidden()});
    };
    for (const Part &part : row) {
        if (const auto *sign = std::get_if<Label *>(&part)) {
            add(*sign);
            continue;
        }
        const Unit &unit = std::get<Unit>(part);
        for (const Label *label : {unit.whole, unit.numerator, unit.denominator})
            add(label);
        state.push_back({{}, {}, {}, barPlace(unit.bar), unit.bar->geometry(), unit.bar->isHidden()});
    }
    return state;
}

Label *label(const QWidget *window, const QString &name)
{
    return name.isEmpty() ? nullptr : control<Label>(window, name);
}

// Keeps a window's rows and sets them again whenever a bar shows or hides.
class Typesetter : public QObject
{
    Q_OBJECT

public:
    Typesetter(QWidget *window, std::vector<TypesetRow> rows)
        : QObject(window)
        , window_(window)
        , rows_(std::move(rows))
    {
        setObjectName(u"typesetter"_s);
        for (const TypesetRow &row : rows_) {
            for (const Part &part : partsOf(row)) {
                if (const auto *unit = std::get_if<Unit>(&part)) {
                    unit->bar->installEventFilter(this);
                    for (Label *each : {unit->whole, unit->numerator, unit->denominator})
                        if (each)
                            each->setTypeset();
                } else {
                    std::get<Label *>(part)->setTypeset();
                }
            }
        }
    }

    const std::vector<TypesetRow> &rows() const { return rows_; }

    void typesetAll() const
    {
        for (size_t index = 0; index < rows_.size(); ++index)
            if (!rows_[index].empty())
                typesetRow(partsOf(rows_[index]), setRows_[index]);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) && !deferFitting(window_))
            typesetAll();
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<Part> partsOf(const TypesetRow &row) const
    {
        std::vector<Part> parts;
        for (const RowItem &item : row) {
            if (const auto *sign = std::get_if<Sign>(&item))
                parts.emplace_back(label(window_, sign->label));
            else if (const auto *unit = std::get_if<FractionUnit>(&item))
                parts.emplace_back(Unit{label(window_, unit->whole), label(window_, unit->numerator),
                                        label(window_, unit->denominator), control<QWidget>(window_, unit->bar)});
        }
        return parts;
    }

    // At full size where the row has room, else at the largest share of it that
    // keeps the row short of its limit: the row's extent from its left end is
    // near proportional to its size.
    void typesetRow(const std::vector<Part> &row, RowState &set) const
    {
        const Label *first = std::holds_alternative<Unit>(row.front()) ? std::get<Unit>(row.front()).numerator
                                                                        : std::get<Label *>(row.front());
        const QFont full = first->fullFont();
        const int limit = limitOf(window_, row, spaceIn(full));
        // A row stands as it was set while nothing of it or around it changed.
        if (set.limit == limit && set.parts == stateOf(row))
            return;
        setAtLargestFitting(row, full, limit);
        set = {limit, stateOf(row)};
    }

    void setAtLargestFitting(const std::vector<Part> &row, const QFont &full, int limit) const
    {
        const int left = bandOf(row).left();
        double setAt = 0;
        const QFont fitting = largestFitting(full, [&](const QFont &font) {
            setAt = font.pointSizeF() / full.pointSizeF();
            return double(setRow(row, setAt) - left) / std::max(1, limit - left);
        });
        if (const double share = fitting.pointSizeF() / full.pointSizeF(); share != setAt)
            setRow(row, share);
    }

    QWidget *window_;
    std::vector<TypesetRow> rows_;
    mutable std::vector<RowState> setRows_ = std::vector<RowState>(rows_.size());
};

const Typesetter *typesetterOf(const QWidget *window)
{
    return window->findChild<const Typesetter *>(u"typesetter"_s, Qt::FindDirectChildrenOnly);
}

} // namespace

void typesetRows(QWidget *window, std::vector<TypesetRow> rows)
{
    (new Typesetter(window, std::move(rows)))->typesetAll();
}

void typeset(QWidget *window)
{
    if (const Typesetter *typesetter = typesetterOf(window))
        typesetter->typesetAll();
}

std::vector<TypesetRow> typesetRowsOf(const QWidget *window)
{
    const Typesetter *typesetter = typesetterOf(window);
    return typesetter ? typesetter->rows() : std::vector<TypesetRow>{};
}

void setBarPlace(QWidget *bar, const QRect &place)
{
    bar->setProperty(barPlaceProperty, place);
}

} // namespace kernel

#include "typeset.moc"
