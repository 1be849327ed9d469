#include "tuuwanform.h"

#include "bark.h"
#include "colours.h"
#include "commonhint.h"
#include "commonproblem.h"
#include "gameclock.h"
#include "hint.h"

#include "kernel/widgets/entries.h"
#include "kernel/widgets/layout.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "numbers/numbers.h"
#include "kernel/widgets/surface.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using kernel::Kind;
using quiz::blue;
using quiz::red;

namespace {

const kernel::Control controls[] = {
    {u"Label1(0)"_s, Kind::Label, 480, 360, 225, 720, {}, 36, kernel::AutoSize | kernel::Centred, u"左の問題の分子"_s},
    {u"Label1(1)"_s, Kind::Label, 480, 1560, 225, 720, {}, 36, kernel::AutoSize | kernel::Centred, u"左の問題の分母"_s},
    {u"Label2(0)"_s, Kind::Label, 1560, 960, 360, 720, u"・"_s, 36, kernel::AutoSize, u"2つの分数の区切り"_s},
    {u"Label1(2)"_s, Kind::Label, 2760, 360, 225, 720, {}, 36, kernel::AutoSize | kernel::Centred, u"右の問題の分子"_s},
    {u"Label1(3)"_s, Kind::Label, 2760, 1560, 225, 720, {}, 36, kernel::AutoSize | kernel::Centred, u"右の問題の分母"_s},
    {u"Label3"_s, Kind::Label, 3960, 960, 495, 855, u"="_s, 36, kernel::Centred, u"等号"_s},
    {u"Text1(0)"_s, Kind::Entry, 5040, 240, 855, 855, {}, 36, kernel::Centred, u"左の答えの分子"_s},
    {u"Text1(1)"_s, Kind::Entry, 5040, 1560, 855, 855, {}, 36, kernel::Centred, u"左の答えの分母"_s},
    {u"Label2(1)"_s, Kind::Label, 6600, 960, 360, 720, u"・"_s, 36, kernel::AutoSize, u"2つの分数の区切り"_s},
    {u"Text1(2)"_s, Kind::Entry, 7680, 240, 855, 855, {}, 36, kernel::Centred, u"右の答えの分子"_s},
    {u"Text1(3)"_s, Kind::Entry, 7680, 1560, 855, 855, {}, 36, kernel::Centred,
     u"右の答えの分母（左の答えの分母と同じ）"_s},
    {u"Command1"_s, Kind::Button, 10320, 240, 1935, 495, u"はじめる"_s, 12},
    {u"Command3"_s, Kind::Button, 10320, 840, 1935, 495, u"おわる"_s, 12},
    {u"Command4"_s, Kind::Button, 10320, 1440, 1935, 495, u"３分ゲームをする"_s, 12},
    {u"Command5"_s, Kind::Button, 10320, 2040, 1935, 495, u"やり直し"_s, 12},
    {u"Command2"_s, Kind::Button, 10320, 2640, 1935, 495, u"答えを確かめる"_s, 12},
    {u"Label4"_s, Kind::Label, 10200, 3360, 1935, 1575, {}, 48, kernel::Plain, u"答えのしるし"_s, red},
    {u"Picture1"_s, Kind::Picture, 9600, 3600, 2700, 2040, u":/dog-family.svg"_s, 0,
     kernel::AutoSize | kernel::Hidden, u"柴犬の絵"_s},
    // Sized to its text, as ケスタ's countdown is: never shrunk to a box.
    {u"Label7"_s, Kind::Label, 9120, 5640, 3015, 375, {}, 14.25, kernel::AutoSize | kernel::RightAligned,
     u"のこり時間"_s, blue},
    {u"Label5"_s, Kind::Label, 8760, 6240, 735, 735, {}, 36, kernel::Centred, u"正解した問題の数"_s, blue},
    {u"Label6"_s, Kind::Label, 9720, 6360, 2415, 615, {}, 20.25, kernel::Plain, u"正解のおしらせ"_s},
    // Under the tiles, where an answer's tile of a negative numerator may reach.
    {u"Label8"_s, Kind::Label, 120, 4800, 8520, 1320, {}, 14.25, kernel::Transparent, u"ヒント"_s},
    {u"Label9"_s, Kind::Label, 240, 6480, 735, 495, u"名前"_s, 12},
    {u"Text2"_s, Kind::Entry, 1080, 6360, 3255, 615, {}, 12, kernel::Plain, u"名前（書かなくてもよい）"_s},
};

const kernel::Bar bars[] = {
    {u"Line1(0)"_s, 120, 1080, 1320, true, u"左の問題の分数の線"_s},
    {u"Line1(1)"_s, 2400, 3360, 1320, true, u"右の問題の分数の線"_s},
    {u"Line1(2)"_s, 4920, 6000, 1320, true, u"左の答えの分数の線"_s},
    {u"Line1(3)"_s, 7560, 8640, 1320, true, u"右の答えの分数の線"_s},
};

const kernel::TypesetRow rows[] = {{
    kernel::FractionUnit{{}, u"Label1(0)"_s, u"Label1(1)"_s, u"Line1(0)"_s},
    kernel::Sign{u"Label2(0)"_s},
    kernel::FractionUnit{{}, u"Label1(2)"_s, u"Label1(3)"_s, u"Line1(1)"_s},
    kernel::Sign{u"Label3"_s},
}};

} // namespace

TuuwanForm::TuuwanForm(Variables &variables)
    : QuizForm({.objectName = u"tuuwanForm"_s, .caption = u"ヴォリン"_s, .controls = controls, .bars = bars, .rows = rows,
                .focusOrder = {u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"Text1(3)"_s, u"Command1"_s,
                               u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s, u"Text2"_s},
                .widthTwips = 12390, .heightTwips = 7125, .countdown = u"Label7"_s, .number = numbers::plainText,
                .quiz = record::commonQuiz},
               variables.t)
    , variables_(variables)
{
    setWindowIcon(QIcon(u":/polkano.svg"_s));

    for (int i = 0; i < 4; ++i) {
        Text1[i] = kernel::control<QLineEdit>(this, u"Text1(%1)"_s.arg(i));
        Label1[i] = kernel::control<kernel::Label>(this, u"Label1(%1)"_s.arg(i));
    }
    Label4 = kernel::control<kernel::Label>(this, u"Label4"_s);
    Label5 = kernel::control<kernel::Label>(this, u"Label5"_s);
    Label6 = kernel::control<kernel::Label>(this, u"Label6"_s);
    Label7 = kernel::control<kernel::Label>(this, u"Label7"_s);
    Label8 = kernel::control<kernel::Label>(this, u"Label8"_s);

    kernel::connectButtons(this, {{u"Command1"_s, &TuuwanForm::Command1_Click}, {u"Command2"_s, &TuuwanForm::Command2_Click},
                                  {u"Command3"_s, &TuuwanForm::Command3_Click}, {u"Command4"_s, &TuuwanForm::Command4_Click},
                                  {u"Command5"_s, &TuuwanForm::Command5_Click}});
    // The right denominator repeats the left one the moment either changes, however
    // it changes (typing, pasting, undo, a screen reader setting the text), instead
    // of polling; so nothing runs while nobody types.
    connect(Text1[1], &QLineEdit::textChanged, this, &TuuwanForm::Timer2_Timer);
    connect(Text1[3], &QLineEdit::textChanged, this, &TuuwanForm::Timer2_Timer);
    kernel::setReturnButton(Text1[3], kernel::control<QPushButton>(this, u"Command2"_s));
    kernel::fitAsOne(this, {u"Text1(0)"_s, u"Text1(1)"_s});
    kernel::fitAsOne(this, {u"Text1(2)"_s, u"Text1(3)"_s});
    Text1[0]->setFocus();
}

// はじめる: problems without a time limit; the count goes on.
void TuuwanForm::Command1_Click()
{
    game_.start(false);
    clearProblem();
    clock_->stop();
    Label7->setCaption({});
    poseProblem();
}

// 答えを確かめる: right or wrong, with the answer's diagrams beside the problem's.
void TuuwanForm::Command2_Click()
{
    if (numbers::isEmpty(Label1[1]->caption())) {
        (void)kernel::message(this, messages::pressStart);
        return;
    }
    if (!kernel::demandFilled({Text1[0], Text1[1], Text1[2], Text1[3]}, messages::enterAnswers))
        return;
    const auto read =
        kernel::readAll({Label1[1], Label1[3], Label1[0], Label1[2], Text1[1], Text1[3], Text1[0], Text1[2]});
    if (!read)
        return;
    const auto [q1, q2, p1, p2, y1, y2, x1, x2] = *read;
    if (!kernel::atLeast({{Text1[1], y1}, {Text1[3], y2}}, 1, messages::denominatorBelowOne))
        return;

    const quiz::CommonProblem problem{.p1 = p1, .q1 = q1, .p2 = p2, .q2 = q2};
    const quiz::CommonAnswer answer{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
    const record::Mistake mistake = quiz::commonMistake(problem, answer);
    if (!recordAnswer(quiz::fractionText(p1, q1) + u' ' + quiz::fractionText(p2, q2),
                      quiz::fractionText(x1, y1) + u' ' + quiz::fractionText(x2, y2), mistake))
        return;
    if (quiz::isLeastCommonAnswer(problem, answer))
        rightAnswer(answer);
    else
        wrongAnswer(problem, answer);
}

// The dog, its bark and the count, then the next problem.
void TuuwanForm::rightAnswer(const quiz::CommonAnswer &answer)
{
    Label8->setCaption({});
    Picture1->show();
    quiz::bark();
    ++variables_.kasanari;
    if (variables_.kasanari == 1)
        ++variables_.n;
    Label5->setCaption(numbers::plainText(variables_.n));
    Label6->setCaption(u"問の正解です"_s);
    drawAnswer(answer);
    if (!kernel::message(this, messages::tryNextProblem))
        return;
    mondai();
}

// The hint and the cross, then empty boxes for another try.
void TuuwanForm::wrongAnswer(const quiz::CommonProblem &problem, const quiz::CommonAnswer &answer)
{
    ++wrongTries_;
    // The answer given away counts as the problem's answer, so that the guard on
    // kasanari keeps a right answer after it from counting.
    if (wrongTries_ == quiz::answerTry)
        ++variables_.kasanari;
    Label8->setCaption(quiz::commonHint(problem, answer, wrongTries_));
    Label4->setCaption(u"×"_s);
    drawAnswer(answer);
    if (!kernel::message(this, messages::answersAgain))
        return;
    Label4->setCaption({});
    emptyBoxes();
    Text1[0]->setFocus();
}

// おわる
void TuuwanForm::Command3_Click()
{
    // Pressed while a message is open (a screen reader can), the window just closes.
    if (kernel::messageOpen(this) || showSummary())
        close();
}

// ３分ゲームをする: the countdown and the count keep their old texts until the
// first tick and the first right answer.
void TuuwanForm::Command4_Click()
{
    clock_->start();
    game_.start(true);
    variables_.n = 0;
    mondai();
}

// やり直し
void TuuwanForm::Command5_Click()
{
    emptyBoxes();
    Text1[0]->setFocus();
}

// One second of the three-minute game; at its end the boxes are crossed out and
// the count starts again.
void TuuwanForm::Timer1_Timer()
{
    if (clock_->tick() != 0)
        return;
    for (QLineEdit *box : Text1)
        box->setText(u"×"_s);
    variables_.n = 0;
    if (kernel::message(this, messages::commonGameOver))
        (void)showSummary();
}

// The right answer's denominator box shows the left one's, whatever is typed into it.
void TuuwanForm::Timer2_Timer()
{
    Text1[3]->setText(Text1[1]->text());
}

// Clears the window and poses a new problem.
void TuuwanForm::mondai()
{
    clearProblem();
    poseProblem();
}

void TuuwanForm::clearProblem()
{
    surface_->erase();
    emptyBoxes();
    Label4->setCaption({});
    variables_.kasanari = 0;
    Picture1->hide();
    Label8->setCaption({});
    wrongTries_ = 0;
}

void TuuwanForm::poseProblem()
{
    const quiz::CommonProblem problem = quiz::drawCommonProblem();
    Label1[1]->setCaption(numbers::plainText(problem.q1));
    Label1[3]->setCaption(numbers::plainText(problem.q2));
    Label1[0]->setCaption(numbers::plainText(problem.p1));
    Label1[2]->setCaption(numbers::plainText(problem.p2));
    surface_->tileAt(variables_, problem.q1, problem.p1, {.kitenx = 100, .kiteny = 3000, .ookisa = 1500});
    surface_->tileAt(variables_, problem.q2, problem.p2, {.kitenx = 2200, .kiteny = 3000, .ookisa = 1500});
    game_.poseProblem();
    Text1[0]->setFocus();
}

// Both branches of the check draw the typed fractions beside the problem's, in
// place of whatever an earlier try left there.
void TuuwanForm::drawAnswer(const quiz::CommonAnswer &answer)
{
    surface_->eraseBetween(4800, 7500 + 1500);
    // A blue box that runs out of its square downwards stops above the hint, Label8.
    surface_->tileAt(variables_, answer.y1, answer.x1,
                     {.kitenx = 4800, .kiteny = 3000, .ookisa = 1500, .bandBottom = 4800});
    surface_->tileAt(variables_, answer.y2, answer.x2,
                     {.kitenx = 7500, .kiteny = 3000, .ookisa = 1500, .bandBottom = 4800});
}

void TuuwanForm::emptyBoxes()
{
    for (QLineEdit *box : Text1)
        box->clear();
}
