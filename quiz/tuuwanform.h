#pragma once

#include "quizform.h"

#include "numbers/tiles.h"

class QLineEdit;

namespace kernel {
class Label;
}

namespace quiz {
struct CommonAnswer;
struct CommonProblem;
} // namespace quiz

// ヴォリン, the common-denominator quiz: it poses two fractions with different
// denominators, the pupil brings both to their least common denominator, and a
// right answer brings the family dog and its bark. The count of right answers goes
// on across problems, starts and reopenings; the three-minute game resets it.
class TuuwanForm : public quiz::QuizForm
{
    Q_OBJECT

public:
    // The window's variables, kept by the program while the window comes and goes.
    struct Variables : tiles::Inputs {
        qint64 n = 0;        // right answers
        qint64 kasanari = 0; // right answers to the problem on screen
        qint64 t = 0;        // seconds gone in the three-minute game
    };

    explicit TuuwanForm(Variables &variables);

private slots:
    void Command1_Click(); // はじめる
    void Command2_Click(); // 答えを確かめる
    void Command3_Click(); // おわる
    void Command4_Click(); // ３分ゲームをする
    void Command5_Click(); // やり直し
    void Timer1_Timer() override;
    void Timer2_Timer();

private:
    void mondai();
    void clearProblem();
    void poseProblem();
    void rightAnswer(const quiz::CommonAnswer &answer);
    void wrongAnswer(const quiz::CommonProblem &problem, const quiz::CommonAnswer &answer);
    void drawAnswer(const quiz::CommonAnswer &answer);
    void emptyBoxes();

    Variables &variables_;
    QLineEdit *Text1[4];        // the answer: numerator, denominator, left then right
    kernel::Label *Label1[4];   // the problem: numerator, denominator, left then right
    kernel::Label *Label4;      // "×" after a wrong answer
    kernel::Label *Label5;      // the count of right answers
    kernel::Label *Label6;      // "問の正解です" beside the count
    kernel::Label *Label7;      // the countdown
    kernel::Label *Label8;      // the hint after a wrong answer
};
