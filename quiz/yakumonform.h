#pragma once

#include "kernel/tiles.h"

#include <QWidget>

class QLineEdit;

namespace quiz {
class GameClock;
}

namespace kernel {
class DrawingSurface;
class Label;
class Picture;
} // namespace kernel

// ケスタ, the reduction quiz: it poses a fraction that can be reduced, the pupil
// types it in lowest terms, and a right answer brings the puppy and its bark. The
// three-minute game counts the right answers against a countdown.
class YakumonForm : public QWidget
{
    Q_OBJECT

public:
    // The window's variables, kept by the program while the window comes and goes.
    struct Variables : tiles::Inputs {
        qint64 n = 0;   // right answers since the last start
        qint64 tt1 = 0; // seconds gone in the three-minute game
        qint64 tt2 = 0; // seconds left in it
    };

    explicit YakumonForm(Variables &variables);

private slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Timer1_Timer();

private:
    void nextProblem();
    void poseProblem();

    Variables &variables_;
    kernel::DrawingSurface *surface_;
    QLineEdit *Text1[2];
    kernel::Label *Label1[2];
    kernel::Label *Label2[2];
    kernel::Label *Label3;
    kernel::Label *Label4;
    kernel::Label *Label5;
    kernel::Label *Label7; // the hint after a wrong answer
    kernel::Picture *Picture1;
    quiz::GameClock *clock_;
    int wrongTries_ = 0; // at the problem on screen
};
