/*
 * Folds per-game totals, read oldest first, into per-day totals, newest day first.
 */
#include "progress.h"

namespace record {

QList<DayTotals> daysOf(const QList<GameTotals> &games)
{
    QList<DayTotals> days;
    for (auto game = games.crbegin(); game != games.crend(); ++game) {
        // Only adjacent games merge: dates Mon, Mon, Tue give Tue:1, Mon:2.
        if (days.isEmpty() || days.last().day != game->day)
            days.append({.day = game->day});
        DayTotals &day = days.last();
        ++day.games;
        day.right += game->right;
        day.answers += game->answers;
    }
    return days;
}

} // namespace record
