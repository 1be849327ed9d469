/*
 * Builds the calculation window from one table of controls, one of fraction bars and one typeset
 * row, then looks up the numbered controls into the Text1, Label1, Label2 and Line1 arrays that
 * every step works on. Each button handler first reads and checks what it needs, returning after a
 * message without touching the window, and only then writes labels and draws on the surface.
 * Drawing goes through the program-wide tile variables: a step sets them, then asks the surface to
 * draw. The subclass supplies 答え, where 約分 draws its result and how the conversion is pictured.
 */
#include "calcform.h"

#include "kernel/widgets/entries.h"
#include "fractionpair/fractionpair.h"
#include "numbers/fractions.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "numbers/numbers.h"

#include <QIcon>
#include <QLineEdit>

#include <vector>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

// Numbers and signs size themselves to their text; the answer digits are also centred on their
// place.
constexpr unsigned sized = kernel::AutoSize;
constexpr unsigned sizedCentred = kernel::AutoSize | kernel::Centred;
// A sign between two tiles is centred in the gap between them, three pixels clear
// of each (45 twips), and shrinks where its glyph would be wider than that; it has
// no background of its own.
constexpr unsigned signBetweenTiles = kernel::Centred | kernel::Transparent;

// The window's controls; sign is the operator between the typed numbers.
std::vector<kernel::Control> calculationLayout(const QString &sign)
{
    const QColor tooltipText = kernel::systemColour(kernel::SystemColour::TooltipText);
    std::vector<kernel::Control> controls{
        {u"Label3"_s, Kind::Label, 1680, 120, 2790, 240, u"□に問題を入力してください"_s, 12, sized}};
    // The pair's controls go right after the heading; the first sign shows the tool's sign from
    // the start, the second stays empty until 通分(分母・分子） writes it.
    const std::vector<kernel::Control> pair = fractionPair::rows(
        {u"Label1(0)"_s, Kind::Label, 2280, 1320, 360, 720, sign, 36, sized, u"計算の記号"_s},
        {u"Label1(1)"_s, Kind::Label, 6480, 1320, 225, 720, {}, 36, sized, u"計算の記号"_s, tooltipText});
    controls.insert(controls.end(), pair.begin(), pair.end());
    // The answer and reduced answer each have a whole part, numerator and denominator; the "="
    // labels start empty and are filled only when a step writes its result.
    controls.insert(controls.end(), {
        {u"Label1(3)"_s, Kind::Label, 8400, 1320, 225, 720, {}, 36, sized, u"等号"_s},
        {u"Label2(4)"_s, Kind::Label, 8910, 1320, 240, 720, {}, 36, sizedCentred, u"答えの整数の部分"_s},
        {u"Label2(5)"_s, Kind::Label, 9480, 720, 240, 720, {}, 36, sizedCentred, u"答えの分子"_s},
        {u"Label2(6)"_s, Kind::Label, 9480, 1920, 240, 720, {}, 36, sizedCentred, u"答えの分母"_s},
        {u"Label1(4)"_s, Kind::Label, 10080, 1320, 225, 720, {}, 36, sized, u"等号"_s},
        {u"Label2(9)"_s, Kind::Label, 10560, 1320, 240, 720, {}, 36, sizedCentred, u"約分した答えの整数の部分"_s},
        {u"Label2(11)"_s, Kind::Label, 11160, 720, 240, 720, {}, 36, sizedCentred, u"約分した答えの分子"_s},
        {u"Label2(10)"_s, Kind::Label, 11160, 1920, 240, 720, {}, 36, sizedCentred, u"約分した答えの分母"_s},
        {u"Command2"_s, Kind::Button, 120, 3240, 1935, 495, u"はじめから"_s, 12},
        {u"Command1"_s, Kind::Button, 2160, 3240, 2055, 495, u"通分(分母）"_s, 12},
        {u"Command3"_s, Kind::Button, 4320, 3240, 2055, 495, u"通分(分母・分子）"_s, 12},
        {u"Command4"_s, Kind::Button, 6480, 3240, 2055, 495, u"答え"_s, 12},
        {u"Command5"_s, Kind::Button, 8640, 3240, 2055, 495, u"約分"_s, 12},
        {u"Command6"_s, Kind::Button, 10800, 3240, 2055, 495, u"おわる"_s, 12},
        {u"Label1(5)"_s, Kind::Label, 2045, 5520, 410, 720, {}, 36, signBetweenTiles, u"タイル図の間の計算の記号"_s},
        {u"Label1(7)"_s, Kind::Label, 4045, 5520, 910, 720, {}, 36, signBetweenTiles, u"タイル図の間の等号"_s},
        {u"Label1(6)"_s, Kind::Label, 6545, 5520, 410, 720, {}, 36, signBetweenTiles, u"タイル図の間の計算の記号"_s},
        {u"Label1(8)"_s, Kind::Label, 8545, 5520, 910, 720, {}, 36, signBetweenTiles, u"タイル図の間の等号"_s},
    });
    return controls;
}

// The fraction bars: the pair's, then the answer's bar Line1(5) left of the reduced
// answer's Line1(4).
std::vector<kernel::Bar> calculationBars()
{
    // The order here decides the Line1 indices, so Line1[5] and Line1[4] are the answer's and
    // reduced answer's bars.
    std::vector<kernel::Bar> bars = fractionPair::bars(false);
    bars.insert(bars.end(), {{u"Line1(5)"_s, 9240, 9840, 1680, false, u"答えの分数の線"_s},
                             {u"Line1(4)"_s, 10920, 11520, 1680, false, u"約分した答えの分数の線"_s}});
    return bars;
}

// The converted problem, the answer and the reduced answer, each after its "=".
kernel::TypesetRow calculationRow()
{
    // The converted problem comes first, so the answer fractions are laid out after it on the same
    // line.
    kernel::TypesetRow row = fractionPair::convertedRow();
    row.insert(row.end(), {
        kernel::Sign{u"Label1(3)"_s},
        kernel::FractionUnit{u"Label2(4)"_s, u"Label2(5)"_s, u"Label2(6)"_s, u"Line1(5)"_s},
        kernel::Sign{u"Label1(4)"_s},
        kernel::FractionUnit{u"Label2(9)"_s, u"Label2(11)"_s, u"Label2(10)"_s, u"Line1(4)"_s},
    });
    return row;
}

// Fills a control array with the controls named Name(0), Name(1), ...
template <class Widget, std::size_t count>
void fetch(std::array<Widget *, count> &array, const QWidget *window, const QString &name)
{
    // Index i of the array is the control named with (i), e.g. Text1[2] is "Text1(2)"; an array
    // longer than the names built would look up controls that do not exist.
    for (std::size_t i = 0; i < count; ++i)
        array[i] = kernel::control<Widget>(window, u"%1(%2)"_s.arg(name).arg(i));
}

} // namespace

// The controls must be built before fetch looks them up, and the arrays filled before any handler
// can run, so these steps keep their order.
CalcForm::CalcForm(Variables &variables, const QString &caption, const QString &sign)
    : variables(variables)
    , sign(sign)
{
    kernel::setUpWindow(this, caption, 13335, 8685, kernel::Frame::FixedSingle);
    setWindowIcon(QIcon(u":/polkano-plus.svg"_s));
    kernel::setBackground(this, kernel::SystemColour::ActiveBorder);

    surface = new kernel::DrawingSurface(this);
    kernel::build(this, calculationLayout(sign), calculationBars());
    kernel::typesetRows(this, {calculationRow()});
    fractionPair::fitTypedAsOne(this);
    // Tab runs through the four fraction boxes first, then the buttons, with the two whole-part
    // boxes just before おわる.
    kernel::setFocusOrder(this, {u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"Text1(3)"_s, u"Command1"_s,
                                 u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s, u"Text1(4)"_s,
                                 u"Text1(5)"_s, u"Command6"_s});

    fetch(Text1, this, u"Text1"_s);
    fetch(Label1, this, u"Label1"_s);
    fetch(Label2, this, u"Label2"_s);
    fetch(Line1, this, u"Line1"_s);

    kernel::connectButtons(this, {{u"Command1"_s, &CalcForm::Command1_Click},
                                  {u"Command2"_s, &CalcForm::Command2_Click},
                                  {u"Command3"_s, &CalcForm::Command3_Click},
                                  {u"Command4"_s, &CalcForm::Command4_Click},
                                  {u"Command5"_s, &CalcForm::Command5_Click},
                                  {u"Command6"_s, &CalcForm::Command6_Click}});

    Text1[0]->setFocus();
}

// Only the four fraction boxes are checked; the whole-part boxes Text1[4] and Text1[5] may be
// empty. The first empty box shows the message; if message returns false the boxes are left as
// typed, otherwise all four are emptied, so focus goes to Text1[0].
bool CalcForm::checkEntries()
{
    for (QLineEdit *box : {Text1[0], Text1[1], Text1[2], Text1[3]}) {
        if (numbers::isEmpty(box->text())) {
            if (!kernel::message(this, messages::enterNumbers))
                return false;
            for (QLineEdit *emptied : {Text1[1], Text1[2], Text1[3], Text1[0]})
                emptied->clear();
            kernel::focusFirstEmpty({Text1[0], Text1[1], Text1[2], Text1[3]});
            return false;
        }
    }
    return true;
}

std::optional<CalcForm::Problem> CalcForm::readProblem()
{
    if (!checkEntries())
        return std::nullopt;
    // The boxes are read in the order the tuple unpacks: Text1[1] and Text1[3] are the
    // denominators, Text1[0] and Text1[2] the numerators, Text1[4] and Text1[5] the whole parts.
    const auto read = kernel::readAll({Text1[1], Text1[3], Text1[0], Text1[2], kernel::Field::wholePart(Text1[4]),
                                       kernel::Field::wholePart(Text1[5])});
    if (!read)
        return std::nullopt;
    const auto [d1, d2, n1, n2, w1, w2] = *read;
    // The checks short-circuit, so only the first rule broken is reported: denominators below 1
    // before numerators below 0 before whole parts below 0.
    if (!kernel::atLeast({{Text1[1], d1}, {Text1[3], d2}}, 1, messages::denominatorBelowOne)
        || !kernel::atLeast({{Text1[0], n1}, {Text1[2], n2}}, 0, messages::numeratorBelowZero)
        || !kernel::atLeast({{Text1[4], w1}, {Text1[5], w2}}, 0, messages::wholeBelowZero))
        return std::nullopt;

    // The conversion is made only once every check has passed.
    const fractions::Conversion converted = *fractions::convert(n1, d1, n2, d2);
    // hasW1 and hasW2 come from the box text, so a typed 0 counts as a whole part while an empty
    // box does not, though both give w as 0.
    return Problem{.n1 = n1, .d1 = d1, .n2 = n2, .d2 = d2,
                   .hasW1 = !numbers::isEmpty(Text1[4]->text()), .hasW2 = !numbers::isEmpty(Text1[5]->text()),
                   .w1 = w1, .w2 = w2, .m = converted.m, .c1 = converted.c1, .c2 = converted.c2};
}

std::optional<CalcForm::Problem> CalcForm::convert()
{
    // A refused problem leaves every label and picture as it was.
    const std::optional<Problem> problem = readProblem();
    if (!problem)
        return std::nullopt;
    showConversion(*problem);
    drawConversion(*problem);
    return problem;
}

void CalcForm::showCommonDenominator(qint64 m)
{
    // The whole parts are copied as text, not as the numbers read, so they show exactly what was
    // typed.
    Label2[7]->setCaption(Text1[4]->text());
    Label2[8]->setCaption(Text1[5]->text());
    Line1[2]->show();
    Line1[3]->show();
    // Label2[1] and Label2[3] are the denominators under the converted bars Line1[2] and Line1[3].
    Label2[1]->setCaption(numbers::plainText(m));
    Label2[3]->setCaption(numbers::plainText(m));
}

void CalcForm::showConversion(const Problem &problem)
{
    showCommonDenominator(problem.m);
    // Label2[0] and Label2[2] are the converted numerators over m.
    Label2[0]->setCaption(numbers::plainText(problem.c1));
    Label2[2]->setCaption(numbers::plainText(problem.c2));
    Label1[1]->setCaption(sign);
    Label1[5]->setCaption(sign);
    Label1[7]->setCaption(u"="_s);
    Label1[6]->setCaption(sign);
    Label1[8]->setCaption(u"="_s);
}

void CalcForm::drawFractions(const Problem &problem)
{
    // The converted fractions go first, then the typed fractions as numerator and denominator
    // pairs.
    fractionPair::drawFractions(surface, variables, {problem.m, problem.c1, problem.c2},
                                        {problem.n1, problem.d1}, {problem.n2, problem.d2});
}

void CalcForm::openAnswer()
{
    Label1[3]->setCaption(u"="_s);
    Line1[5]->show();
}

void CalcForm::clearAnswer()
{
    for (kernel::Label *label : {Label2[4], Label2[5], Label2[6], Label2[9], Label2[10], Label2[11], Label1[3],
                                 Label1[4]})
        label->setCaption({});
    Line1[5]->hide();
    Line1[4]->hide();
}

void CalcForm::showAnswerFraction(qint64 numerator, qint64 denominator)
{
    // With no fraction part both answer bars are hidden, including the reduced answer's;
    // denominator is not used then.
    if (numerator == 0) {
        Label2[5]->setCaption({});
        Label2[6]->setCaption({});
        Line1[5]->hide();
        Line1[4]->hide();
        return;
    }
    Label2[5]->setCaption(numbers::plainText(numerator));
    Label2[6]->setCaption(numbers::plainText(denominator));
}

void CalcForm::showAnswerWhole(qint64 whole)
{
    // A whole part of 0 shows nothing rather than "0".
    Label2[4]->setCaption(whole == 0 ? QString() : numbers::plainText(whole));
}

void CalcForm::tile(qint64 bunbo, qint64 bunsi, qint64 kitenx, qint64 kiteny)
{
    // These fields are the program's shared tile variables, so the values stay after drawing until
    // the next step overwrites them; the size is always 1500 here.
    variables.bunbo = bunbo;
    variables.bunsi = bunsi;
    variables.ookisa = 1500;
    variables.kitenx = kitenx;
    variables.kiteny = kiteny;
    surface->tail(variables);
}

void CalcForm::stack(qint64 maisuu, qint64 tkitenx)
{
    fractionPair::drawStacks(surface, variables, maisuu, {tkitenx});
}

// 通分(分母）: the common denominator only; the numerators are not even read.
void CalcForm::Command1_Click()
{
    if (!checkEntries())
        return;
    // Only the denominators Text1[1] and Text1[3] are read, though checkEntries still needs all
    // four fraction boxes filled.
    const auto read = kernel::readAll({Text1[1], Text1[3]});
    if (!read)
        return;
    const auto [d1, d2] = *read;
    if (!kernel::atLeast({{Text1[1], d1}, {Text1[3], d2}}, 1, messages::denominatorBelowOne))
        return;
    showCommonDenominator(*numbers::tuubun(d1, d2));
}

// はじめから: the window as it opened, ready for the next problem.
void CalcForm::Command2_Click()
{
    // Label1[0], which has held the tool's sign since construction, is not emptied, nor are the
    // pair's bars.
    surface->erase();
    for (QLineEdit *box : Text1)
        box->clear();
    for (kernel::Label *label : Label2)
        label->setCaption({});
    for (kernel::Label *label : {Label1[1], Label1[3], Label1[4], Label1[5], Label1[7], Label1[6], Label1[8]})
        label->setCaption({});
    for (QWidget *bar : {Line1[2], Line1[3], Line1[4], Line1[5]})
        bar->hide();
    Text1[0]->setFocus();
}

// 約分: the answer in the labels, reduced by its greatest common divisor.
void CalcForm::Command5_Click()
{
    // The answer is read back from the labels, so 約分 needs the numerator and denominator left by
    // 答え; with a numerator of 0 these are empty and the message is shown.
    if (numbers::isEmpty(Label2[5]->caption()) || numbers::isEmpty(Label2[6]->caption())) {
        (void)kernel::message(this, messages::cannotReduce);
        return;
    }
    const auto read = kernel::readAll({Label2[5], Label2[6]});
    if (!read)
        return;
    const auto [an, ad] = *read;
    const std::optional<fractions::Fraction> reduced = fractions::reduction(an, ad);
    // Both refusals show the same message, before reducedLeft is asked.
    if (!reduced) {
        (void)kernel::message(this, messages::cannotReduce);
        return;
    }
    const std::optional<qint64> left = reducedLeft();
    if (!left)
        return;

    // Nothing changes until reading, reduction and reducedLeft have all succeeded.
    Label1[4]->setCaption(u"="_s);
    Line1[4]->show();
    Label2[10]->setCaption(numbers::plainText(reduced->denominator));
    Label2[11]->setCaption(numbers::plainText(reduced->numerator));
    // The whole part is copied unchanged; only the fraction is reduced, e.g. whole 1 and 6/8 would
    // show whole 1 and 3/4.
    Label2[9]->setCaption(Label2[4]->caption());
    // The reduced fraction is drawn in the lower row of tiles, at the left edge the tool gives.
    tile(reduced->denominator, reduced->numerator, *left, lowerRowY);
}

// 通分(分母・分子）
void CalcForm::Command3_Click()
{
    // The problem convert returns is not needed here; 答え uses it.
    convert();
}

void CalcForm::Command6_Click()
{
    close();
}
