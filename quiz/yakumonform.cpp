#include "yakumonform.h"

#include "bark.h"
#include "colours.h"
#include "gameclock.h"
#include "hint.h"
#include "reductionhint.h"
#include "reductionproblem.h"

#include "kernel/widgets/entries.h"
#include "kernel/widgets/layout.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "numbers/numbers.h"
#include "kernel/widgets/surface.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using kernel::Kind;
using quiz::blue;
using quiz::red;

namespace {

const kernel::Control controls[] = {
    {u"Label6"_s, Kind::Label, 360, 120, 7095, 495,
     u"「はじめる」または、「３分ゲームにちょう戦」をクリックしてください"_s, 12},
    {u"Label1(1)"_s, Kind::Label, 600, 840, 975, 975, {}, 48, kernel::Centred, u"問題の分子"_s},
    {u"Label1(0)"_s, Kind::Label, 600, 2400, 975, 975, {}, 48, kernel::Centred, u"問題の分母"_s},
    {u"Label2(0)"_s, Kind::Label, 2880, 1680, 480, 960, u"="_s, 48, kernel::AutoSize, u"等号"_s},
    {u"Text1(1)"_s, Kind::Entry, 4440, 840, 1095, 1095, {}, 48, kernel::Centred, u"答えの分子"_s},
    {u"Text1(0)"_s, Kind::Entry, 4440, 2400, 1095, 1095, {}, 48, kernel::Centred, u"答えの分母"_s},
    // Under the tiles: above them an improper answer's tile reaches up to the answer boxes.
    {u"Label7"_s, Kind::Label, 360, 7620, 5760, 1860, {}, 14.25, kernel::Transparent, u"ヒント"_s},
    {u"Command1(0)"_s, Kind::Button, 7800, 480, 2655, 615, u"はじめる"_s, 12},
    {u"Command2"_s, Kind::Button, 7800, 1320, 2655, 615, u"おわる"_s, 12},
    {u"Command3"_s, Kind::Button, 7800, 2160, 2655, 615, u"３分ゲームにちょう戦"_s, 12},
    {u"Command4"_s, Kind::Button, 7800, 3000, 2655, 615, u"やり直し"_s, 12},
    {u"Command5"_s, Kind::Button, 7800, 3840, 2655, 615, u"答えを確かめる"_s, 12},
    // The countdown grows to the left from the right edge of the button column, so
    // that its longest text stays inside the window.
    {u"Label4"_s, Kind::Label, 9600, 4680, 855, 285, {}, 14.25, kernel::AutoSize | kernel::RightAligned,
     u"のこり時間"_s, blue},
    {u"Picture1"_s, Kind::Picture, 7800, 5160, 2655, 2895, u":/dog-puppy.svg"_s, 0, kernel::Hidden, u"子犬の絵"_s},
    {u"Label3"_s, Kind::Label, 9000, 5760, 435, 1455, {}, 72, kernel::AutoSize | kernel::Centred, u"答えのしるし"_s,
     red},
    // In the middle of the gap between the tiles, from 2800 to 4000, clear of both.
    {u"Label2(1)"_s, Kind::Label, 2845, 5880, 1110, 960, {}, 48, kernel::Centred | kernel::Transparent,
     u"タイル図の間の等号"_s},
    {u"Label5"_s, Kind::Label, 6240, 8520, 4095, 615, {}, 15.75, kernel::Centred, u"正解の数"_s, blue},
    {u"Label9"_s, Kind::Label, 360, 8880, 735, 495, u"名前"_s, 12},
    {u"Text2"_s, Kind::Entry, 1200, 8760, 3255, 615, {}, 12, kernel::Plain, u"名前（書かなくてもよい）"_s},
};

constexpr tiles::Place problemTile{.kitenx = 300, .kiteny = 5000, .ookisa = 2500};
// A blue box that runs out of the square upwards shows up to the answer boxes
// (Text1(0) ends at 3495); one of a negative numerator stops above the hint, Label7.
constexpr tiles::Place answerTile{
    .kitenx = 4000, .kiteny = 5000, .ookisa = 2500, .bandTop = 2400 + 1095, .bandBottom = 7620};

const kernel::Bar bars[] = {
    {u"Line1(0)"_s, 360, 1800, 2160, true, u"問題の分数の線"_s},
    {u"Line1(1)"_s, 4200, 5760, 2160, true, u"答えの分数の線"_s},
};

const kernel::TypesetRow rows[] = {{
    kernel::FractionUnit{{}, u"Label1(1)"_s, u"Label1(0)"_s, u"Line1(0)"_s},
    kernel::Sign{u"Label2(0)"_s},
}};

} // namespace

YakumonForm::YakumonForm(Variables &variables)
    : QuizForm({.objectName = u"yakumonForm"_s, .caption = u"ケスタ"_s, .controls = controls, .bars = bars, .rows = rows,
                .focusOrder = {u"Text1(0)"_s, u"Text1(1)"_s, u"Command1(0)"_s, u"Command2"_s, u"Command3"_s,
                               u"Command4"_s, u"Command5"_s, u"Text2"_s},
                .widthTwips = 10680, .heightTwips = 9600, .countdown = u"Label4"_s,
                .number = numbers::signedPlaceText, .quiz = record::reductionQuiz},
               variables.tt1)
    , variables_(variables)
{
    setFont(kernel::gothic(12));

    Text1[0] = kernel::control<QLineEdit>(this, u"Text1(0)"_s);
    Text1[1] = kernel::control<QLineEdit>(this, u"Text1(1)"_s);
    Label1[0] = kernel::control<kernel::Label>(this, u"Label1(0)"_s);
    Label1[1] = kernel::control<kernel::Label>(this, u"Label1(1)"_s);
    Label2[0] = kernel::control<kernel::Label>(this, u"Label2(0)"_s);
    Label2[1] = kernel::control<kernel::Label>(this, u"Label2(1)"_s);
    Label3 = kernel::control<kernel::Label>(this, u"Label3"_s);
    Label4 = kernel::control<kernel::Label>(this, u"Label4"_s);
    Label5 = kernel::control<kernel::Label>(this, u"Label5"_s);
    Label7 = kernel::control<kernel::Label>(this, u"Label7"_s);

    kernel::connectButtons(this, {{u"Command1(0)"_s, &YakumonForm::Command1_Click},
                                  {u"Command2"_s, &YakumonForm::Command2_Click},
                                  {u"Command3"_s, &YakumonForm::Command3_Click},
                                  {u"Command4"_s, &YakumonForm::Command4_Click},
                                  {u"Command5"_s, &YakumonForm::Command5_Click}});
    kernel::setReturnButton(Text1[1], kernel::control<QPushButton>(this, u"Command5"_s));
    kernel::fitAsOne(this, {u"Text1(1)"_s, u"Text1(0)"_s});
    Text1[0]->setFocus();
}

// はじめる: problems without a time limit.
void YakumonForm::Command1_Click()
{
    clock_->stop();
    game_.start(false);
    variables_.n = 0;
    Label4->setCaption({});
    Label5->setCaption({});
    nextProblem();
}

// おわる
void YakumonForm::Command2_Click()
{
    // Pressed while a message is open (a screen reader can), the window just closes.
    if (kernel::messageOpen(this) || showSummary())
        close();
}

// ３分ゲームにちょう戦: the countdown keeps its old text until the first tick.
void YakumonForm::Command3_Click()
{
    clock_->start();
    game_.start(true);
    variables_.n = 0;
    Label5->setCaption({});
    nextProblem();
}

// やり直し
void YakumonForm::Command4_Click()
{
    Text1[0]->clear();
    Text1[1]->clear();
    Text1[0]->setFocus();
}

// 答えを確かめる: the answer's diagram beside the problem's, then right or wrong.
void YakumonForm::Command5_Click()
{
    if (numbers::isEmpty(Label1[0]->caption())) {
        (void)kernel::message(this, messages::pressStart);
        return;
    }
    if (!kernel::demandFilled({Text1[0], Text1[1]}, messages::enterAnswer))
        return;
    const auto read = kernel::readAll({Label1[0], Label1[1], Text1[0], Text1[1]});
    if (!read)
        return;
    const auto [denominator, numerator, answerDenominator, answerNumerator] = *read;
    if (!kernel::atLeast({{Text1[0], answerDenominator}}, 1, messages::denominatorBelowOne))
        return;

    Label2[1]->setCaption(u"="_s);
    surface_->eraseBetween(answerTile.kitenx, answerTile.kitenx + answerTile.ookisa);
    surface_->tileAt(variables_, answerDenominator, answerNumerator, answerTile);

    const record::Mistake mistake =
        quiz::reductionMistake(numerator, denominator, answerNumerator, answerDenominator);
    if (!recordAnswer(quiz::fractionText(numerator, denominator), quiz::fractionText(answerNumerator, answerDenominator),
                      mistake))
        return;
    if (mistake == record::Mistake::None)
        answeredRight();
    else
        answeredWrong(quiz::reductionHint(numerator, denominator, answerNumerator, answerDenominator, ++wrongTries_));
}

// The puppy, the count, and the next problem once the message is read.
void YakumonForm::answeredRight()
{
    Label7->setCaption({});
    Picture1->show();
    quiz::bark();
    // Once the hint has given the answer away, the puppy still comes but the
    // answer does not count.
    if (wrongTries_ < quiz::answerTry)
        ++variables_.n;
    Label5->setCaption(numbers::signedPlaceText(variables_.n) + u"問の正解です"_s);
    if (kernel::message(this, messages::nextProblem))
        nextProblem();
}

// The hint and a cross; the boxes emptied for another try.
void YakumonForm::answeredWrong(const QString &hint)
{
    Label7->setCaption(hint);
    Label3->setCaption(u"×"_s);
    Text1[0]->clear();
    Text1[1]->clear();
    if (kernel::message(this, messages::answerAgain))
        Text1[0]->setFocus();
}

// One second of the three-minute game; at its end the boxes are crossed out.
void YakumonForm::Timer1_Timer()
{
    variables_.tt2 = clock_->tick();
    if (variables_.tt2 != 0)
        return;
    Text1[0]->setText(u"×"_s);
    Text1[1]->setText(u"×"_s);
    if (kernel::message(this, messages::reductionGameOver))
        (void)showSummary();
}

// Clears the window of the last problem and poses the next.
void YakumonForm::nextProblem()
{
    Picture1->hide();
    Text1[0]->clear();
    Text1[1]->clear();
    surface_->erase();
    Label3->setCaption({});
    Label2[1]->setCaption({});
    Label7->setCaption({});
    wrongTries_ = 0;
    poseProblem();
}

void YakumonForm::poseProblem()
{
    const quiz::ReductionProblem problem = quiz::drawReductionProblem();
    Label1[0]->setCaption(numbers::plainText(problem.denominator()));
    Label1[1]->setCaption(numbers::plainText(problem.numerator()));
    surface_->tileAt(variables_, problem.denominator(), problem.numerator(), problemTile);
    game_.poseProblem();
    Text1[0]->setFocus();
}
