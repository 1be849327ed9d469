#pragma once

// What the pupil sees of a tool window, written out as lines of text so that a
// comparison names what differs: every box's text, every label's caption and
// place, which fraction bars show, and every picture drawn.

#include "kernel/widgets/layout.h"
#include "kernel/widgets/surface.h"

#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace windowsnapshot {

using namespace Qt::StringLiterals;

// Six decimals: close enough to tell pictures apart, loose enough that two ways
// of working out the same strip height read the same.
inline QString number(double value)
{
    return QString::number(value, 'f', 6);
}

inline QString describe(const tiles::Box &box)
{
    return u"box (%1, %2)-(%3, %4)"_s.arg(number(box.x1), number(box.y1), number(box.x2), number(box.y2));
}

inline QString describe(const tiles::Line &line)
{
    return u"line (%1, %2)-(%3, %4)"_s.arg(number(line.x1), number(line.y1), number(line.x2), number(line.y2));
}

inline QString describe(const tiles::StripLines &strips)
{
    return u"%1 strip lines from (%2, %3), %4 wide, %5 apart"_s.arg(strips.count)
        .arg(number(strips.x), number(strips.y), number(strips.width), number(strips.spacing));
}

inline QString describe(const tiles::Text &text)
{
    return u"text \"%1\" in (%2, %3), %4 wide, %5 tall"_s.arg(text.text, number(text.x), number(text.y),
                                                             number(text.width), number(text.height));
}

inline QStringList pictureOf(const tiles::Primitives &primitives)
{
    QStringList lines;
    for (const tiles::Primitive &primitive : primitives)
        lines << std::visit([](const auto &shape) { return describe(shape); }, primitive);
    return lines;
}

inline tiles::Primitives operator+(tiles::Primitives first, const tiles::Primitives &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline const tiles::Primitives &drawn(const QWidget *window)
{
    return window->findChild<kernel::DrawingSurface *>()->primitives();
}

inline QStringList snapshot(const QWidget *window)
{
    QStringList lines;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        lines << u"%1: \"%2\""_s.arg(box->objectName(), box->text());
    for (const kernel::Label *label : window->findChildren<kernel::Label *>()) {
        QString line = u"%1: \"%2\""_s.arg(label->objectName(), label->caption());
        // An empty label shows nothing, whatever its size.
        if (!label->caption().isEmpty()) {
            const QRect place = label->geometry();
            line += u" at %1,%2 %3x%4"_s.arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        }
        lines << line;
    }
    for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->objectName().startsWith(u"Line1("_s))
            lines << u"%1: %2"_s.arg(child->objectName(), child->isHidden() ? u"hidden"_s : u"shown"_s);
    lines << pictureOf(drawn(window));
    return lines;
}

} // namespace windowsnapshot
