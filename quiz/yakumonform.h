#pragma once

#include "quizform.h"

#include "numbers/tiles.h"

class QLineEdit;

namespace kernel {
class Label;
}

// ケスタ, the reduction quiz: it poses a fraction that can be reduced, the pupil
// types it in lowest terms, and a right answer brings the puppy and its bark. The
// three-minute game counts the right answers against a countdown.
class YakumonForm : public quiz::QuizForm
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
    void Command1_Click(); // はじめる
    void Command2_Click(); // おわる
    void Command3_Click(); // ３分ゲームにちょう戦
    void Command4_Click(); // やり直し
    void Command5_Click(); // 答えを確かめる
    void Timer1_Timer() override;

private:
    void nextProblem();
    void poseProblem();
    void answeredRight();
    void answeredWrong(const QString &hint);

    Variables &variables_;
    QLineEdit *Text1[2];       // the answer: denominator, numerator
    kernel::Label *Label1[2];  // the problem: denominator, numerator
    kernel::Label *Label2[2];  // "=" between the fractions and between their tiles
    kernel::Label *Label3;     // "×" after a wrong answer
    kernel::Label *Label4;     // the countdown
    kernel::Label *Label5;     // the count of right answers
    kernel::Label *Label7;     // the hint after a wrong answer
};
