/*
 * Builds the reduction window from a fixed control table and two bars, fits the three entry boxes
 * as one unit and typesets the reduced fraction after "=". Command1 checks the numerator and
 * denominator, draws the entered fraction's tile, reduces it with fractions::lowestTerms, fills
 * the labels, shows the reduced bar and draws the second tile. Command2 reverses each of these
 * steps, and Command3 closes the window. The member arrays are looked up by name once build has
 * created the controls.
 */
#include "yakuform.h"

#include "kernel/widgets/entries.h"
#include "numbers/fractions.h"
#include "kernel/widgets/layout.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "numbers/numbers.h"
#include "kernel/widgets/surface.h"
#include "kernel/widgets/typeset.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

constexpr double windowFont = 48;
constexpr double buttonFont = 12;
constexpr unsigned entryStyle = kernel::Centred | kernel::KeepSelection;

const kernel::Control controls[] = {
    {u"Label3"_s, Kind::Label, 240, 120, 7095, 615, u"□に数字を入力してください！"_s, buttonFont},
    {u"Text1(0)"_s, Kind::Entry, 480, 1680, 1095, 1095, {}, windowFont, entryStyle, u"整数の部分"_s},
    {u"Text1(1)"_s, Kind::Entry, 1920, 960, 1095, 1095, {}, windowFont, entryStyle, u"分子"_s},
    {u"Text1(2)"_s, Kind::Entry, 1920, 2520, 1095, 1095, {}, windowFont, entryStyle, u"分母"_s},
    {u"Label1(0)"_s, Kind::Label, 3600, 1800, 615, 975, u"="_s, windowFont, kernel::Plain, u"等号"_s},
    {u"Label2(0)"_s, Kind::Label, 4440, 1800, 300, 960, {}, windowFont, kernel::AutoSize,
     u"約分した分数の整数の部分"_s},
    {u"Label2(1)"_s, Kind::Label, 5640, 1200, 300, 960, {}, windowFont, kernel::AutoSize | kernel::Centred,
     u"約分した分数の分子"_s},
    {u"Label2(2)"_s, Kind::Label, 5640, 2520, 300, 960, {}, windowFont, kernel::AutoSize | kernel::Centred,
     u"約分した分数の分母"_s},
    // In the middle of the gap between the tiles, from 2900 to 5000.
    {u"Label1(1)"_s, Kind::Label, 3643, 5640, 615, 975, {}, windowFont, kernel::Centred, u"タイル図の間の等号"_s},
    {u"Command2"_s, Kind::Button, 7560, 240, 2415, 540, u"はじめから"_s, buttonFont},
    {u"Command1"_s, Kind::Button, 7560, 1200, 2415, 540, u"答えをたしかめる"_s, buttonFont},
    {u"Command3"_s, Kind::Button, 7560, 2160, 2415, 540, u"おわる"_s, buttonFont},
};

// Line1(1), the reduced fraction's bar, is shown by Command1 and hidden again by Command2; nothing
// here touches Line1(0) after build.
const kernel::Bar bars[] = {
    {u"Line1(0)"_s, 1680, 3240, 2280, true, u"入力した分数の線"_s},
    {u"Line1(1)"_s, 5400, 6240, 2280, false, u"約分した分数の線"_s},
};

// The reduced fraction after "=", set as one unit.
const kernel::TypesetRow reducedRow{
    kernel::Sign{u"Label1(0)"_s},
    kernel::FractionUnit{u"Label2(0)"_s, u"Label2(1)"_s, u"Label2(2)"_s, u"Line1(1)"_s},
};

// Both tile diagrams are squares of this side between these heights; the entered
// fraction's stands on the left, the reduced one's in the middle.
constexpr double tileSide = 2400;
constexpr double tileTop = 5000;
constexpr double tileBottom = tileTop + tileSide;
// With a side of 2400 the entered tile spans x 500 to 2900 and the reduced tile 5000 to 7400, both
// from y 5000 down to 7400. Label1(1) is 615 wide at 3643, so its centre sits at 3950.5, about the
// gap's midpoint of 3950.
constexpr double enteredLeft = 500;
constexpr double reducedLeft = 5000;

} // namespace

YakuForm::YakuForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"yakuForm"_s);
    kernel::setUpWindow(this, u"ピコル"_s, 10155, 7725, kernel::Frame::Resizable);
    kernel::setBackground(this, kernel::SystemColour::Menu);

    surface = new kernel::DrawingSurface(this);
    kernel::build(this, controls, bars);
    kernel::fitAsOne(this, {u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s});
    kernel::typesetRows(this, {reducedRow});
    for (int i = 0; i < 3; ++i)
        Text1[i] = kernel::control<QLineEdit>(this, u"Text1(%1)"_s.arg(i));
    for (int i = 0; i < 2; ++i) {
        Label1[i] = kernel::control<kernel::Label>(this, u"Label1(%1)"_s.arg(i));
        Line1[i] = kernel::control<QWidget>(this, u"Line1(%1)"_s.arg(i));
    }
    for (int i = 0; i < 3; ++i)
        Label2[i] = kernel::control<kernel::Label>(this, u"Label2(%1)"_s.arg(i));

    kernel::setFocusOrder(this, {u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"Command1"_s, u"Command2"_s,
                                 u"Command3"_s});
    kernel::connectButtons(this, {{u"Command1"_s, &YakuForm::Command1_Click},
                                  {u"Command2"_s, &YakuForm::Command2_Click},
                                  {u"Command3"_s, &YakuForm::Command3_Click}});
    Text1[0]->setFocus();
}

// 答えをたしかめる
void YakuForm::Command1_Click()
{
    // Empty boxes get their own message here, before readAll tries to parse them; the whole-part
    // box Text1[0] is never read as a number.
    if (!kernel::demandFilled({Text1[1], Text1[2]}, messages::enterNumeratorAndDenominator))
        return;
    const auto read = kernel::readAll({Text1[1], Text1[2]});
    if (!read)
        return;
    const auto [bunsi, bunbo] = *read;
    // Improper fractions are refused, so 5 over 3 must be typed as a whole part of 1 with 2 over
    // 3; the box is cleared only when refuse returns true.
    if (bunbo < bunsi) {
        if (kernel::refuse(Text1[1], messages::numeratorAboveDenominator))
            Text1[1]->clear();
        return;
    }
    // Below 1 the divisor search has nothing to find; with the test above this
    // also keeps a denominator of 0 or below away from the drawing.
    if (bunsi < 1) {
        (void)kernel::refuse(Text1[1], messages::numeratorBelowOne);
        return;
    }

    drawTile(bunsi, bunbo, enteredLeft);
    const fractions::Fraction reduced = fractions::lowestTerms(bunsi, bunbo);
    // The whole part is copied as typed, since reducing the fraction never changes it.
    Label2[0]->setCaption(Text1[0]->text());
    Line1[1]->show();
    Label2[1]->setCaption(numbers::plainText(reduced.numerator));
    Label2[2]->setCaption(numbers::plainText(reduced.denominator));
    drawTile(reduced.numerator, reduced.denominator, reducedLeft);
    Label1[1]->setCaption(u"="_s);
}

// はじめから
void YakuForm::Command2_Click()
{
    // The loops cover all three boxes and labels, and one erase removes both tiles.
    for (QLineEdit *box : Text1)
        box->clear();
    for (kernel::Label *label : Label2)
        label->setCaption({});
    surface->erase();
    Label1[1]->setCaption({});
    Line1[1]->hide();
}

// おわる
void YakuForm::Command3_Click()
{
    close();
}

// The picture that tail draws for a side of 2400 at y = 5000, but with one strip
// line fewer: the bottom edge is the blue box's own outline.
void YakuForm::drawTile(qint64 bunsi, qint64 bunbo, double left)
{
    // Command1 guarantees 1 ≤ bunsi ≤ bunbo, so the division is never by zero. For 6/8 a strip is
    // 300 and the box rises 1800 from 7400 to 5600; for the reduced 3/4 a strip is 600, giving the
    // same 1800.
    const double strip = tileSide / static_cast<double>(bunbo);
    // The filled box grows up from the bottom by bunsi strips; the two side lines and the strip
    // lines starting at the top complete the square.
    const tiles::Primitives tile = {
        tiles::Box{left, tileBottom - static_cast<double>(bunsi) * strip, left + tileSide, tileBottom},
        tiles::Line{left, tileTop, left, tileBottom},
        tiles::Line{left + tileSide, tileTop, left + tileSide, tileBottom},
        tiles::StripLines{left, tileTop, tileSide, strip, bunbo},
    };
    // tileDescription takes the denominator first, then the numerator.
    surface->draw(tile, kernel::tileDescription(bunbo, bunsi));
}
