#pragma once

#include "mistakes.h"

#include <QDateTime>
#include <QString>

namespace record {

// The quizzes as the record names them.
inline const QString reductionQuiz = QStringLiteral("yakumon");
inline const QString commonQuiz = QStringLiteral("tuuwan");

// One answer as a quiz gives it, with the game it belongs to.
struct Answer {
    quint64 game = 0;         // the game in this run of the program (newGame)
    QString quiz;             // reductionQuiz or commonQuiz
    QString name;             // the pupil's name, empty when none was typed
    bool timed = false;       // in a three-minute game
    QDateTime gameStarted;
    QDateTime time;
    QString problem;          // "6/12", or "1/4 1/6" for two fractions
    QString typed;            // the answer as typed, "3/6" or "3/12 2/12"
    bool right = false;
    Mistake mistake = Mistake::None;
    int attempt = 1;          // the try at this problem, 1 for the first
};

// A game of this run, different from every other game of it.
quint64 newGame();

} // namespace record
