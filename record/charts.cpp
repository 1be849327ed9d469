/*
 * Turns game totals and counts into boxes and a base line for the record window's charts; each
 * function scales its bars against the largest value in its input, so that value fills the area.
 */
#include "charts.h"

#include <algorithm>

namespace record {

tiles::Primitives rightAnswerBars(const QList<GameTotals> &games, const Area &area)
{
    const double bottom = area.top + area.height;
    tiles::Primitives drawn{tiles::Line{area.left, bottom, area.left + area.width, bottom}};
    // Keeps only the newest chartedGames games: with 45 games, mid(15) leaves the last 30.
    const QList<GameTotals> latest = games.mid(std::max<qsizetype>(0, games.size() - chartedGames));
    if (latest.isEmpty())
        return drawn;
    const int most = std::ranges::max(latest, {}, &GameTotals::right).right;
    // When every game has zero right answers, only the base line is drawn, which also avoids
    // dividing by zero.
    if (most == 0)
        return drawn;
    // Slots are sized for chartedGames even when there are fewer games, so bars keep one width and
    // gather on the left.
    const double slot = area.width / chartedGames;
    for (qsizetype i = 0; i < latest.size(); ++i) {
        if (latest[i].right == 0)
            continue;
        // Each bar takes the middle two thirds of its slot, with a sixth of margin on each side.
        const double left = area.left + double(i) * slot + slot / 6;
        drawn.push_back(tiles::Box{left, bottom - area.height * latest[i].right / most, left + slot * 2 / 3, bottom});
    }
    return drawn;
}

tiles::Primitives countBars(const QList<int> &counts, const Area &area, double rowHeight)
{
    tiles::Primitives drawn;
    if (counts.isEmpty())
        return drawn;
    const int most = std::ranges::max(counts);
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const double top = area.top + double(i) * rowHeight + rowHeight / 5;
        drawn.push_back(
            tiles::Box{area.left, top, area.left + std::max(60.0, area.width * counts[i] / most), top + rowHeight * 3 / 5});
    }
    return drawn;
}

} // namespace record
