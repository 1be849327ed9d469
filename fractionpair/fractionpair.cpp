/*
 * Gives the two-number windows their shared layout and pictures: the control rows and fraction
 * bars in window order, the typeset row of the converted numbers, one common size for each typed
 * number's three boxes, and the tiles and whole-part stacks drawn on a kernel::DrawingSurface. The
 * drawing functions take the caller's tiles::Inputs and set its fields before each surface call,
 * so one Inputs serves every tile and stack.
 */
#include "fractionpair.h"

#include "kernel/widgets/surface.h"

using namespace Qt::StringLiterals;
// The rows are layout tables of the kernel's.
using namespace kernel;

namespace fractionPair {

namespace {

constexpr double numberFont = 36;
// Results are empty, centred labels; kernel::build raises such labels above the signs and other
// labels, and AutoSize lets them take the width of the number written into them.
constexpr unsigned result = AutoSize | Centred;

} // namespace

std::vector<Control> rows(const Control &sign, const Control &convertedSign)
{
    // The caller's sign goes between the first number's boxes and the second's, and convertedSign
    // between the two converted numbers, so the list order is the windows' order.
    return {
        {u"Text1(4)"_s, Kind::Entry, 360, 1320, 855, 855, {}, numberFont, Centred, u"1つ目の数の整数の部分"_s},
        {u"Text1(0)"_s, Kind::Entry, 1320, 600, 855, 855, {}, numberFont, Centred, u"1つ目の分数の分子"_s},
        {u"Text1(1)"_s, Kind::Entry, 1320, 1920, 855, 855, {}, numberFont, Centred, u"1つ目の分数の分母"_s},
        sign,
        {u"Text1(5)"_s, Kind::Entry, 2760, 1200, 855, 855, {}, numberFont, Centred, u"2つ目の数の整数の部分"_s},
        {u"Text1(2)"_s, Kind::Entry, 3720, 600, 855, 855, {}, numberFont, Centred, u"2つ目の分数の分子"_s},
        {u"Text1(3)"_s, Kind::Entry, 3720, 1920, 855, 855, {}, numberFont, Centred, u"2つ目の分数の分母"_s},
        {u"Label1(2)"_s, Kind::Label, 4800, 1320, 360, 720, u"="_s, numberFont, AutoSize, u"等号"_s},
        {u"Label2(7)"_s, Kind::Label, 5280, 1320, 240, 720, {}, numberFont, result, u"通分した1つ目の数の整数の部分"_s},
        {u"Label2(0)"_s, Kind::Label, 5880, 720, 240, 720, {}, numberFont, result, u"通分した1つ目の分数の分子"_s},
        {u"Label2(1)"_s, Kind::Label, 5880, 1920, 240, 720, {}, numberFont, result, u"通分した1つ目の分数の分母"_s},
        convertedSign,
        {u"Label2(8)"_s, Kind::Label, 6960, 1320, 240, 720, {}, numberFont, result, u"通分した2つ目の数の整数の部分"_s},
        {u"Label2(2)"_s, Kind::Label, 7560, 720, 240, 720, {}, numberFont, result, u"通分した2つ目の分数の分子"_s},
        {u"Label2(3)"_s, Kind::Label, 7560, 1920, 240, 720, {}, numberFont, result, u"通分した2つ目の分数の分母"_s},
    };
}

TypesetRow convertedRow()
{
    return {
        Sign{u"Label1(2)"_s},
        FractionUnit{u"Label2(7)"_s, u"Label2(0)"_s, u"Label2(1)"_s, u"Line1(2)"_s},
        Sign{u"Label1(1)"_s},
        FractionUnit{u"Label2(8)"_s, u"Label2(2)"_s, u"Label2(3)"_s, u"Line1(3)"_s},
    };
}

void fitTypedAsOne(const QWidget *window)
{
    fitAsOne(window, {u"Text1(4)"_s, u"Text1(0)"_s, u"Text1(1)"_s});
    fitAsOne(window, {u"Text1(5)"_s, u"Text1(2)"_s, u"Text1(3)"_s});
}

// Only the two converted bars follow convertedShown; the typed fractions' bars are always created
// visible.
std::vector<Bar> bars(bool convertedShown)
{
    return {
        {u"Line1(0)"_s, 1320, 2160, 1680, true, u"1つ目の分数の線"_s},
        {u"Line1(1)"_s, 3600, 4680, 1680, true, u"2つ目の分数の線"_s},
        {u"Line1(2)"_s, 5640, 6240, 1680, convertedShown, u"通分した1つ目の分数の線"_s},
        {u"Line1(3)"_s, 7440, 8040, 1680, convertedShown, u"通分した2つ目の分数の線"_s},
    };
}

void drawFractions(DrawingSurface *surface, tiles::Inputs &variables, const fractions::Conversion &converted,
                   const fractions::Fraction &first, const fractions::Fraction &second)
{
    // Every tile shares tileTop and tileSide, so the four differ only in their left edge.
    const auto at = [](qint64 left) { return tiles::Place{.kitenx = left, .kiteny = tileTop, .ookisa = tileSide}; };
    surface->tileAt(variables, converted.m, converted.c1, at(firstConvertedTileX));
    surface->tileAt(variables, converted.m, converted.c2, at(secondConvertedTileX));
    // Each typed tile is drawn from its own denominator and numerator, while both converted tiles
    // use the common denominator converted.m.
    surface->tileAt(variables, first.denominator, first.numerator, at(firstTileX));
    surface->tileAt(variables, second.denominator, second.numerator, at(secondTileX));
}

void drawStacks(DrawingSurface *surface, tiles::Inputs &variables, qint64 whole, std::initializer_list<qint64> lefts)
{
    // The count is set once and only the left edge changes between calls, so every stack in lefts
    // shows the same whole part.
    variables.maisuu = whole;
    for (qint64 left : lefts) {
        variables.tkitenx = left;
        surface->tail2(variables);
    }
}

} // namespace fractionPair
