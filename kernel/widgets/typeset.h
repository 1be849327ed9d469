#pragma once

// Fractions set as units, the way they are written by hand: numerator and
// denominator in one size, centred on a bar at least as long as the wider of them,
// and a whole part of the same size level with the bar, just left of it. A window
// declares its rows of units and signs next to its layout table; every change of a
// caption, of a bar's showing or of the zoom sets them again. A unit stands where
// the table puts it while its numbers fit there; wider numbers lengthen the bar
// and push the rest of the row to the right, and a row that would run into the
// window's edge or a control beside it shrinks as a whole, by one factor.

#include <QRect>
#include <QString>

#include <variant>
#include <vector>

class QWidget;

namespace kernel {

// A sign between the fractions of a row ("=", "+", "・"): the name of its label.
struct Sign {
    QString label;
};

// A fraction as one unit: the names of its whole-part label (empty where it has
// none), its numerator and denominator labels and its bar.
struct FractionUnit {
    QString whole;
    QString numerator;
    QString denominator;
    QString bar;
};

using RowItem = std::variant<Sign, FractionUnit>;
// The signs and fractions of a row, left to right.
using TypesetRow = std::vector<RowItem>;

// The window typesets these rows from now on, and at once.
void typesetRows(QWidget *window, std::vector<TypesetRow> rows);

// Sets the window's rows again, where it has any; every number label's fitting
// starts here.
void typeset(QWidget *window);

// The rows the window typesets; none for a window without.
std::vector<TypesetRow> typesetRowsOf(const QWidget *window);

// The place the layout gives a bar at the window's zoom; typesetting lengthens the
// bar and moves it from there.
void setBarPlace(QWidget *bar, const QRect &place);

} // namespace kernel
