#include "form1.h"

#include "kernel/entries.h"
#include "kernel/layout.h"
#include "kernel/messages.h"
#include "kernel/numbers.h"
#include "kernel/surface.h"

#include <QLineEdit>
#include <QPushButton>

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
std::optional<qint64> readAtLeast(QLineEdit *box, qint64 least, const QString &refusal)
{
    const std::optional<qint64> value = kernel::readEntry(box);
    if (value && *value < least) {
        (void)kernel::refuse(box, refusal);
        return std::nullopt;
    }
    return value;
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
    connect(kernel::control<QPushButton>(this, u"Command1"_s), &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(kernel::control<QPushButton>(this, u"Command2"_s), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(kernel::control<QPushButton>(this, u"Command3"_s), &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(kernel::control<QPushButton>(this, u"Command4"_s), &QPushButton::clicked, this, &Form1::Command4_Click);
    Text1[0]->setFocus();
}

// 通分(分母）
void Form1::Command1_Click()
{
    const std::optional<qint64> d1 = readAtLeast(Text1[1], 1, messages::denominatorBelowOne);
    if (!d1)
        return;
    const std::optional<qint64> d2 = readAtLeast(Text1[3], 1, messages::denominatorBelowOne);
    if (!d2)
        return;

    Label2[7]->setCaption(Text1[4]->text());
    Label2[8]->setCaption(Text1[5]->text());
    const qint64 m = *numbers::tuubun(*d1, *d2);
    Label2[1]->setCaption(numbers::plainText(m));
    Label2[3]->setCaption(numbers::plainText(m));
}

// 通分(分母・分子）
void Form1::Command3_Click()
{
    const std::optional<qint64> d1 = readAtLeast(Text1[1], 1, messages::denominatorBelowOne);
    if (!d1)
        return;
    const std::optional<qint64> d2 = readAtLeast(Text1[3], 1, messages::denominatorBelowOne);
    if (!d2)
        return;
    const std::optional<qint64> n1 = readAtLeast(Text1[0], 0, messages::numeratorBelowZero);
    if (!n1)
        return;
    const std::optional<qint64> n2 = readAtLeast(Text1[2], 0, messages::numeratorBelowZero);
    if (!n2)
        return;
    // An empty whole-part box means no whole part; any other text must be a number.
    const bool hasWhole1 = !numbers::isEmpty(Text1[4]->text());
    const std::optional<qint64> whole1 = hasWhole1 ? kernel::readEntry(Text1[4]) : 0;
    if (!whole1)
        return;
    const bool hasWhole2 = !numbers::isEmpty(Text1[5]->text());
    const std::optional<qint64> whole2 = hasWhole2 ? kernel::readEntry(Text1[5]) : 0;
    if (!whole2)
        return;

    Label2[7]->setCaption(Text1[4]->text());
    Label2[8]->setCaption(Text1[5]->text());
    if (hasWhole1) {
        variables.maisuu = *whole1;
        variables.tkitenx = 900;
        surface->tail2(variables);
        variables.tkitenx = 5300;
        surface->tail2(variables);
    }
    if (hasWhole2) {
        variables.maisuu = *whole2;
        variables.tkitenx = 3000;
        surface->tail2(variables);
        variables.tkitenx = 7200;
        surface->tail2(variables);
    }
    const qint64 m = *numbers::tuubun(*d1, *d2);
    Label2[1]->setCaption(numbers::plainText(m));
    Label2[3]->setCaption(numbers::plainText(m));
    // m is a multiple of both denominators, so the whole quotients are exact.
    const qint64 c1 = *n1 * (m / *d1);
    const qint64 c2 = *n2 * (m / *d2);
    Label2[0]->setCaption(numbers::plainText(c1));
    Label2[2]->setCaption(numbers::plainText(c2));

    variables.ookisa = tileSide;
    variables.kiteny = tileTop;
    variables.bunbo = m;
    variables.bunsi = c1;
    variables.kitenx = 5000;
    surface->tail(variables);
    variables.bunsi = c2;
    variables.kitenx = 7000;
    surface->tail(variables);
    variables.bunbo = *d1;
    variables.bunsi = *n1;
    variables.kitenx = 500;
    surface->tail(variables);
    variables.bunbo = *d2;
    variables.bunsi = *n2;
    variables.kitenx = 2500;
    surface->tail(variables);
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
