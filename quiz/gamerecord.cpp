/*
 * Keeps one quiz game's record. start resets it, and each answer is stored under the game's id and
 * added to the summary. finish clears the id, so the next answer opens a new game.
 */
#include "gamerecord.h"

#include "record/clock.h"
#include "record/store.h"

namespace quiz {

QString fractionText(qint64 numerator, qint64 denominator)
{
    return QString::number(numerator) + u'/' + QString::number(denominator);
}

GameRecord::GameRecord(const QString &quiz)
    : quiz_(quiz)
{
}

void GameRecord::start(bool timed)
{
    finish();
    timed_ = timed;
}

void GameRecord::poseProblem()
{
    posed_ = record::now();
}

void GameRecord::answer(const QString &problem, const QString &typed, record::Mistake mistake, int attempt,
                        bool counts)
{
    const QDateTime time = record::now();
    // With no game open, the first answer takes a new id and marks the game's start time.
    if (game_ == 0) {
        game_ = record::newGame();
        started_ = time;
    }
    const bool right = mistake == record::Mistake::None;
    record::Store::shared().add({.game = game_, .quiz = quiz_, .name = name_, .timed = timed_,
                                 .gameStarted = started_, .time = time, .problem = problem, .typed = typed,
                                 .right = right, .mistake = mistake, .attempt = attempt});
    summary_.add(right, counts, mistake);
    if (right) {
        ++summary_.solved;
        // Counts the seconds since the last poseProblem, or 0 when no problem was posed.
        summary_.solvedSeconds += posed_.isValid() ? posed_.secsTo(time) : 0;
    }
}

void GameRecord::finish()
{
    game_ = 0;
    summary_ = {};
}

} // namespace quiz
