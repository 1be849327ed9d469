/*
 * Builds the common-denominator window from a control table, the fraction-pair rows and bars, then
 * looks up the six entry boxes and result labels by object name for the click handlers. Command1
 * reads only the two denominators and shows their common value from numbers::tuubun. Command3
 * reads every box, draws the whole-part stacks and both fractions on the shared surface, and fills
 * in the converted numerators. Command2 erases the surface and empties the boxes and labels, and
 * Command4 closes the window.
 */
#include "form1.h"

#include "kernel/widgets/entries.h"
#include "fractionpair/fractionpair.h"
#include "numbers/fractions.h"
#include "kernel/widgets/layout.h"
#include "kernel/messages.h"
#include "numbers/numbers.h"
#include "kernel/widgets/surface.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

constexpr double numberFont = 36;
constexpr double buttonFont = 12;

// The table names a colour of the system's scheme, so it is made once the
// application runs.
void buildLayout(QWidget *window)
{
    // The instruction label comes first, then the rows fractionPair builds around the two
    // separator dots, then the buttons; only the second dot is given the tooltip-text colour.
    std::vector<kernel::Control> controls{
        {u"Label3"_s, Kind::Label, 360, 120, 5655, 375, u"□に数字を入力してください！"_s, buttonFont}};
    const std::vector<kernel::Control> pair = fractionPair::rows(
        {u"Label1(0)"_s, Kind::Label, 2280, 1320, 360, 720, u"・"_s, numberFont, kernel::AutoSize, u"2つの数の区切り"_s},
        {u"Label1(1)"_s, Kind::Label, 6480, 1320, 360, 720, u"・"_s, numberFont, kernel::AutoSize, u"2つの数の区切り"_s,
         kernel::systemColour(kernel::SystemColour::TooltipText)});
    controls.insert(controls.end(), pair.begin(), pair.end());
    controls.insert(controls.end(), {
        {u"Command2"_s, Kind::Button, 120, 3120, 1935, 495, u"はじめから"_s, buttonFont},
        {u"Command1"_s, Kind::Button, 2160, 3120, 2055, 495, u"通分(分母）"_s, buttonFont},
        {u"Command3"_s, Kind::Button, 4320, 3120, 2055, 495, u"通分(分母・分子）"_s, buttonFont},
        {u"Command4"_s, Kind::Button, 6480, 3120, 2055, 495, u"おわる"_s, buttonFont},
    });
    // Typesetting and fitting run after build, since they work on the controls build has just
    // created.
    kernel::build(window, controls, fractionPair::bars(true));
    kernel::typesetRows(window, {fractionPair::convertedRow()});
    fractionPair::fitTypedAsOne(window);
}

// Denominators below 1 have no common multiple and numerators below 0 no strips
// to colour, so both are refused the way a text that is not a number is.
kernel::Field denominator(QLineEdit *box)
{
    return {box, 1, messages::denominatorBelowOne};
}

kernel::Field numerator(QLineEdit *box)
{
    // Same rule with a floor of 0, so an empty picture such as 0/5 is accepted where a denominator
    // of 0 is not.
    return {box, 0, messages::numeratorBelowZero};
}

} // namespace

Form1::Form1(Variables &variables)
    : variables(variables)
{
    setObjectName(u"Form1"_s);
    kernel::setUpWindow(this, u"ナムリ"_s, 8925, 7215, kernel::Frame::FixedSingle);
    kernel::setBackground(this, kernel::SystemColour::ButtonFace);

    surface = new kernel::DrawingSurface(this);
    buildLayout(this);
    for (int i = 0; i < 6; ++i)
        Text1[i] = kernel::control<QLineEdit>(this, u"Text1(%1)"_s.arg(i));
    // The index matches the number in the control's name, so Label2[7] is the control named
    // Label2(7).
    for (int i : {0, 1, 2, 3, 7, 8})
        Label2[i] = kernel::control<kernel::Label>(this, u"Label2(%1)"_s.arg(i));

    // The whole-part boxes Text1(4) and Text1(5) come after the buttons in the tab order, not
    // beside their fractions.
    kernel::setFocusOrder(this, {u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"Text1(3)"_s, u"Command1"_s,
                                 u"Command2"_s, u"Command3"_s, u"Text1(4)"_s, u"Text1(5)"_s, u"Command4"_s});
    kernel::connectButtons(this, {{u"Command1"_s, &Form1::Command1_Click}, {u"Command2"_s, &Form1::Command2_Click},
                                  {u"Command3"_s, &Form1::Command3_Click}, {u"Command4"_s, &Form1::Command4_Click}});
    Text1[0]->setFocus();
}

// 通分(分母）
void Form1::Command1_Click()
{
    // If any field is refused, readAll gives nothing back and the window is left exactly as it
    // was.
    const auto read = kernel::readAll({denominator(Text1[1]), denominator(Text1[3])});
    if (!read)
        return;
    const auto [d1, d2] = *read;
    // Through showCommonDenominator this also copies the whole-part boxes into Label2[7] and
    // Label2[8], even though Command1 never parses them.
    showCommonDenominator(*numbers::tuubun(d1, d2));
}

// 通分(分母・分子）
void Form1::Command3_Click()
{
    // The order of the fields fixes the order of the values unpacked below, so both lists must
    // change together.
    const auto read = kernel::readAll({denominator(Text1[1]), denominator(Text1[3]), numerator(Text1[0]),
                                       numerator(Text1[2]), kernel::Field::wholePart(Text1[4]),
                                       kernel::Field::wholePart(Text1[5])});
    if (!read)
        return;
    const auto [d1, d2, n1, n2, whole1, whole2] = *read;
    namespace pair = fractionPair;
    // An empty whole-part box means no whole part and no stack.
    if (!numbers::isEmpty(Text1[4]->text()))
        pair::drawStacks(surface, variables, whole1, {pair::firstStackX, pair::firstConvertedStackX});
    if (!numbers::isEmpty(Text1[5]->text()))
        pair::drawStacks(surface, variables, whole2, {pair::secondStackX, pair::secondConvertedStackX});
    // Conversion carries the common denominator m and the converted numerators c1 and c2, which go
    // above it in Label2[0] and Label2[2].
    const fractions::Conversion converted = *fractions::convert(n1, d1, n2, d2);
    showCommonDenominator(converted.m);
    Label2[0]->setCaption(numbers::plainText(converted.c1));
    Label2[2]->setCaption(numbers::plainText(converted.c2));
    // Both the converted and the entered fractions are passed so that the before and after
    // diagrams can be drawn.
    pair::drawFractions(surface, variables, converted, {n1, d1}, {n2, d2});
}

// The whole parts as they were typed, and the common denominator under both
// converted fractions.
void Form1::showCommonDenominator(qint64 m)
{
    // The typed text is copied rather than the parsed number, so an empty box leaves its label
    // empty.
    Label2[7]->setCaption(Text1[4]->text());
    Label2[8]->setCaption(Text1[5]->text());
    Label2[1]->setCaption(numbers::plainText(m));
    Label2[3]->setCaption(numbers::plainText(m));
}

// はじめから
void Form1::Command2_Click()
{
    // A single erase removes both the stacks and the tiles; the whole-part labels 7 and 8 are
    // emptied along with the fraction labels.
    surface->erase();
    for (int i : {1, 2, 3, 0})
        Text1[i]->clear();
    for (int i : {0, 1, 2, 3, 7, 8})
        Label2[i]->setCaption({});
    Text1[4]->clear();
    Text1[5]->clear();
}

// おわる
void Form1::Command4_Click()
{
    close();
}
