/*
 * Reads the record two ways, each on a connection that onConnection opens read-only for one call
 * and removes afterwards. One reading gives every answer joined with its game. The other gives the
 * per-game and per-kind totals the record window shows. SQLite sums those totals, so only one row
 * per game and one per kind of mistake reach the program.
 */
#include "sqlreading.h"

#include "schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

using namespace Qt::StringLiterals;

namespace record::sqlite {

namespace {

// Rows come in answer-id order, and an unknown mistake key reads as None.
std::optional<QList<Row>> rowsOf(QSqlDatabase database)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT games.id, games.quiz, games.name, games.timed, games.started, answers.time,"
                    u" answers.problem, answers.typed, answers.right, answers.mistake, answers.try"
                    u" FROM answers JOIN games ON games.id = answers.game ORDER BY answers.id"_s))
        return std::nullopt;
    QList<Row> rows;
    while (query.next()) {
        rows.append({.game = query.value(0).toLongLong(), .quiz = query.value(1).toString(),
                     .name = query.value(2).toString(), .timed = query.value(3).toInt() != 0,
                     .started = query.value(4).toString(), .time = query.value(5).toString(),
                     .problem = query.value(6).toString(), .typed = query.value(7).toString(),
                     .right = query.value(8).toInt() != 0,
                     .mistake = mistakeFromKey(query.value(9).toString()).value_or(Mistake::None),
                     .attempt = query.value(10).toInt()});
    }
    return rows;
}

// Statements over the games of one name, or of every name where the name given
// twice is empty.
const QString gamesStatement = u"SELECT substr(games.started, 1, 10), sum(answers.right), count(*)"
                               u" FROM games JOIN answers ON answers.game = games.id"
                               u" WHERE ? = '' OR games.name = ?"
                               u" GROUP BY games.id ORDER BY games.id"_s;
// gamesStatement gives one row per game that has answers: the first ten characters of its ISO 8601
// start (the date), the sum of its right column and its answer count. This statement counts wrong
// answers by stored key.
const QString mistakesStatement = u"SELECT answers.mistake, count(*)"
                                  u" FROM games JOIN answers ON answers.game = games.id"
                                  u" WHERE (? = '' OR games.name = ?) AND answers.right = 0"
                                  u" GROUP BY answers.mistake"_s;

// Each statement takes the name twice because each ? binds in turn; an empty name makes the first
// test true and matches every game.
bool readInto(Progress &progress, QSqlDatabase database, const QString &name)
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
        // Keys the table does not know are dropped. Each key arrives once, so += adds to the map's
        // default zero.
        if (const std::optional<Mistake> kind = mistakeFromKey(mistakes.value(0).toString()))
            progress.mistakes[*kind] += mistakes.value(1).toInt();
    }
    return true;
}

// What read finds in the record at path, on a connection of this thread's, named
// for the kind of reading, that is gone when it returns.
template <class Result, class Read>
std::optional<Result> onConnection(const QString &kind, const QString &path, Read read)
{
    // The thread id keeps readers on different threads apart, as a Qt SQL connection belongs to
    // the thread that made it.
    const QString connection = u"record-%1-%2"_s.arg(kind).arg(quintptr(QThread::currentThreadId()));
    std::optional<Result> result;
    if (openToRead(connection, path))
        result = read(QSqlDatabase::database(connection, false));
    // Removed only after read has returned and its queries are gone; this also runs when
    // openToRead failed.
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace

std::optional<QList<Row>> readRows(const QString &path)
{
    return onConnection<QList<Row>>(u"reader"_s, path, rowsOf);
}

std::optional<Progress> readProgress(const QString &path, const QString &name)
{
    return onConnection<Progress>(u"progress"_s, path, [&name](QSqlDatabase database) -> std::optional<Progress> {
        Progress progress;
        if (!readInto(progress, database, name))
            return std::nullopt;
        return progress;
    });
}

} // namespace record::sqlite
