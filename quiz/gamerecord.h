#pragma once

#include "summary.h"

#include "record/answer.h"

#include <QDateTime>
#include <QString>

namespace quiz {

// A fraction as the record writes problems and answers: "6/12".
QString fractionText(qint64 numerator, qint64 denominator);

// A quiz's game as the record keeps it: every answer goes to the learning record
// with its kind of mistake and its try, and adds to the game's summary. A game
// begins with はじめる or the three-minute game and ends with the next of them,
// the end of the countdown or おわる.
class GameRecord
{
public:
    explicit GameRecord(const QString &quiz);

    void start(bool timed);
    // A problem is posed: its time starts and its tries are counted afresh.
    void poseProblem();
    // An answer to the problem on screen, as typed. It counts when the hint had not
    // given the answer away.
    void answer(const QString &problem, const QString &typed, record::Mistake mistake, int attempt, bool counts);
    // The game so far; whether any answer was given in it.
    const Summary &summary() const { return summary_; }
    bool hasAnswers() const { return summary_.tries > 0; }
    // The game is over; the next answers start a game of their own.
    void finish();

    // The pupil's name, written beside each game; empty when none is typed.
    void setName(const QString &name) { name_ = name.trimmed(); }

private:
    QString quiz_;
    QString name_;
    quint64 game_ = 0;
    bool timed_ = false;
    QDateTime started_;
    QDateTime posed_;
    Summary summary_;
};

} // namespace quiz
