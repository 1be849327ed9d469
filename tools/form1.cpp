#include "form1.h"

#include "kernel/entries.h"
#include "kernel/fractions.h"
#include "kernel/layout.h"
#include "kernel/messages.h"
#include "kernel/numbers.h"
#include "kernel/surface.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

constexpr double numberFont = 36;
constexpr double buttonFont = 12;
constexpr unsigned result = kernel::AutoSize | kernel::Centred;

const kernel::Bar bars[] = {
    {u"Line1(0)"_s, 1320, 2160, 1680, true, u"1つ目の分数の線"_s},
    {u"Line1(1)"_s, 3600, 4680, 1680, true, u"2つ目の分数の線"_s},
    {u"Line1(2)"_s, 5640, 6240, 1680, true, u"通分した1つ目の分数の線"_s},
    {u"Line1(3)"_s, 7440, 8040, 1680, true, u"通分した2つ目の分数の線"_s},
};

// The table names a colour of the system's scheme, so it is made once the
// application runs.
void buildLayout(QWidget *window)
{
    const kernel::Control controls[] = {
        {u"Label3"_s, Kind::Label, 360, 120, 5655, 375, u"□に数字を入力してください！"_s, buttonFont},
        {u"Text1(4)"_s, Kind::Entry, 360, 1320, 855, 855, {}, numberFont, kernel::Centred, u"1つ目の数の整数の部分"_s},
        {u"Text1(0)"_s, Kind::Entry, 1320, 600, 855, 855, {}, numberFont, kernel::Centred, u"1つ目の分数の分子"_s},
        {u"Text1(1)"_s, Kind::Entry, 1320, 1920, 855, 855, {}, numberFont, kernel::Centred, u"1つ目の分数の分母"_s},
        {u"Label1(0)"_s, Kind::Label, 2280, 1320, 360, 720, u"・"_s, numberFont, kernel::AutoSize,
         u"2つの数の区切り"_s},
        {u"Text1(5)"_s, Kind::Entry, 2760, 1200, 855, 855, {}, numberFont, kernel::Centred, u"2つ目の数の整数の部分"_s},
        {u"Text1(2)"_s, Kind::Entry, 3720, 600, 855, 855, {}, numberFont, kernel::Centred, u"2つ目の分数の分子"_s},
        {u"Text1(3)"_s, Kind::Entry, 3720, 1920, 855, 855, {}, numberFont, kernel::Centred, u"2つ目の分数の分母"_s},
        {u"Label1(2)"_s, Kind::Label, 4800, 1320, 360, 720, u"="_s, numberFont, kernel::AutoSize, u"等号"_s},
        {u"Label2(7)"_s, Kind::Label, 5280, 1320, 240, 720, {}, numberFont, result, u"通分した1つ目の数の整数の部分"_s},
        {u"Label2(0)"_s, Kind::Label, 5880, 720, 240, 720, {}, numberFont, result, u"通分した1つ目の分数の分子"_s},
        {u"Label2(1)"_s, Kind::Label, 5880, 1920, 240, 720, {}, numberFont, result, u"通分した1つ目の分数の分母"_s},
        {u"Label1(1)"_s, Kind::Label, 6480, 1320, 360, 720, u"・"_s, numberFont, kernel::AutoSize,
         u"2つの数の区切り"_s, kernel::systemColour(kernel::SystemColour::TooltipText)},
        {u"Label2(8)"_s, Kind::Label, 6960, 1320, 240, 720, {}, numberFont, result, u"通分した2つ目の数の整数の部分"_s},
        {u"Label2(2)"_s, Kind::Label, 7560, 720, 240, 720, {}, numberFont, result, u"通分した2つ目の分数の分子"_s},
        {u"Label2(3)"_s, Kind::Label, 7560, 1920, 240, 720, {}, numberFont, result, u"通分した2つ目の分数の分母"_s},
        {u"Command2"_s, Kind::Button, 120, 3120, 1935, 495, u"はじめから"_s, buttonFont},
        {u"Command1"_s, Kind::Button, 2160, 3120, 2055, 495, u"通分(分母）"_s, buttonFont},
        {u"Command3"_s, Kind::Button, 4320, 3120, 2055, 495, u"通分(分母・分子）"_s, buttonFont},
        {u"Command4"_s, Kind::Button, 6480, 3120, 2055, 495, u"おわる"_s, buttonFont},
    };
    kernel::build(window, controls, bars);
}

constexpr qint64 tileSide = 1500;
constexpr qint64 tileTop = 5000;

// Denominators below 1 have no common multiple and numerators below 0 no strips
// to colour, so both are refused the way a text that is not a number is.
kernel::Field denominator(QLineEdit *box)
{
    return {box, 1, messages::denominatorBelowOne};
}

kernel::Field numerator(QLineEdit *box)
{
    return {box, 0, messages::numeratorBelowZero};
}

} // namespace

Form1::Form1(Variables &variables)
    : variables(variables)
{
    setObjectName(u"Form1"_s);
    kernel::setUpWindow(this, u"ナムリ"_s, 8925, 7215, kernel::Frame::FixedSingle);
    QPalette background = palette();
    background.setColor(QPalette::Window, kernel::systemColour(kernel::SystemColour::ButtonFace));
    setPalette(background);
    setAutoFillBackground(true);

    surface = new kernel::DrawingSurface(this);
    buildLayout(this);
    for (int i = 0; i < 6; ++i)
        Text1[i] = kernel::control<QLineEdit>(this, u"Text1(%1)"_s.arg(i));
    for (int i : {0, 1, 2, 3, 7, 8})
        Label2[i] = kernel::control<kernel::Label>(this, u"Label2(%1)"_s.arg(i));

    kernel::setFocusOrder(this, {u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"Text1(3)"_s, u"Command1"_s,
                                 u"Command2"_s, u"Command3"_s, u"Text1(4)"_s, u"Text1(5)"_s, u"Command4"_s});
    kernel::connectButtons(this, {{u"Command1"_s, &Form1::Command1_Click}, {u"Command2"_s, &Form1::Command2_Click},
                                  {u"Command3"_s, &Form1::Command3_Click}, {u"Command4"_s, &Form1::Command4_Click}});
    Text1[0]->setFocus();
}

// 通分(分母）
void Form1::Command1_Click()
{
    const auto read = kernel::readAll({denominator(Text1[1]), denominator(Text1[3])});
    if (!read)
        return;
    const auto [d1, d2] = *read;
    showCommonDenominator(*numbers::tuubun(d1, d2));
}

// 通分(分母・分子）
void Form1::Command3_Click()
{
    const auto read = kernel::readAll({denominator(Text1[1]), denominator(Text1[3]), numerator(Text1[0]),
                                       numerator(Text1[2]), kernel::Field::wholePart(Text1[4]),
                                       kernel::Field::wholePart(Text1[5])});
    if (!read)
        return;
    const auto [d1, d2, n1, n2, whole1, whole2] = *read;
    // An empty whole-part box means no whole part and no stack.
    if (!numbers::isEmpty(Text1[4]->text()))
        drawStacks(whole1, {900, 5300});
    if (!numbers::isEmpty(Text1[5]->text()))
        drawStacks(whole2, {3000, 7200});
    const auto [m, c1, c2] = *fractions::convert(n1, d1, n2, d2);
    showCommonDenominator(m);
    Label2[0]->setCaption(numbers::plainText(c1));
    Label2[2]->setCaption(numbers::plainText(c2));

    surface->tileAt(variables, m, c1, {.kitenx = 5000, .kiteny = tileTop, .ookisa = tileSide});
    surface->tileAt(variables, m, c2, {.kitenx = 7000, .kiteny = tileTop, .ookisa = tileSide});
    surface->tileAt(variables, d1, n1, {.kitenx = 500, .kiteny = tileTop, .ookisa = tileSide});
    surface->tileAt(variables, d2, n2, {.kitenx = 2500, .kiteny = tileTop, .ookisa = tileSide});
}

// The whole parts as they were typed, and the common denominator under both
// converted fractions.
void Form1::showCommonDenominator(qint64 m)
{
    Label2[7]->setCaption(Text1[4]->text());
    Label2[8]->setCaption(Text1[5]->text());
    Label2[1]->setCaption(numbers::plainText(m));
    Label2[3]->setCaption(numbers::plainText(m));
}

// The whole part as a stack of squares, once before and once after the conversion.
void Form1::drawStacks(qint64 whole, std::initializer_list<qint64> lefts)
{
    variables.maisuu = whole;
    for (qint64 left : lefts) {
        variables.tkitenx = left;
        surface->tail2(variables);
    }
}

// はじめから
void Form1::Command2_Click()
{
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
