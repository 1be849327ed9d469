#include "progress.h"

#include "schema.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

using namespace Qt::StringLiterals;

namespace record {

namespace {

// Statements over the games of one name, or of every name where the name given
// twice is empty.
const QString gamesStatement = u"SELECT substr(games.started, 1, 10), sum(answers.right), count(*)"
                               u" FROM games JOIN answers ON answers.game = games.id"
                               u" WHERE ? = '' OR games.name = ?"
                               u" GROUP BY games.id ORDER BY games.id"_s;
const QString mistakesStatement = u"SELECT answers.mistake, count(*)"
                                  u" FROM games JOIN answers ON answers.game = games.id"
                                  u" WHERE (? = '' OR games.name = ?) AND answers.right = 0"
                                  u" GROUP BY answers.mistake"_s;

bool read(QSqlDatabase database, const QString &name, Progress &progress)
{
    QSqlQuery games(database);
    games.setForwardOnly(true);
    games.prepare(gamesStatement);
    games.addBindValue(name);
    games.addBindValue(name);
    if (!games.exec())
        return false;
    while (games.next())
        progress.games.append({.day = QDate::fromString(games.value(0).toString(), Qt::ISODate),
                               .right = games.value(1).toInt(), .answers = games.value(2).toInt()});
    QSqlQuery mistakes(database);
    mistakes.prepare(mistakesStatement);
    mistakes.addBindValue(name);
    mistakes.addBindValue(name);
    if (!mistakes.exec())
        return false;
    while (mistakes.next()) {
        if (const std::optional<Mistake> kind = mistakeFromKey(mistakes.value(0).toString()))
            progress.mistakes[*kind] += mistakes.value(1).toInt();
    }
    return true;
}

} // namespace

std::optional<Progress> readProgress(const QString &path, const QString &name)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Progress();
    const QString connection = u"record-progress-%1"_s.arg(quintptr(QThread::currentThreadId()));
    Progress progress;
    const bool ok = openToRead(connection, path) && read(QSqlDatabase::database(connection, false), name, progress);
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
    return ok ? std::optional(progress) : std::nullopt;
}

QList<DayTotals> daysOf(const QList<GameTotals> &games)
{
    QList<DayTotals> days;
    for (auto game = games.crbegin(); game != games.crend(); ++game) {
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
