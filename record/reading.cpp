/*
 * Reads every answer with its game's fields in one joined query, in answer-id order. Each call
 * uses a connection opened only for that call. A missing file gives an empty list, and a failed
 * open or query gives nothing.
 */
#include "reading.h"

#include "schema.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

using namespace Qt::StringLiterals;

namespace record {

namespace {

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
        // A mistake key the table does not know reads as None.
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

} // namespace

std::optional<QList<Row>> readRecord(const QString &path)
{
    // A missing file reads as an empty record rather than as a failure.
    if (!QFileInfo::exists(path))
        return QList<Row>();
    // The name carries the thread id, since a Qt SQL connection is used only from the thread that
    // made it.
    const QString connection = u"record-reader-%1"_s.arg(quintptr(QThread::currentThreadId()));
    std::optional<QList<Row>> rows;
    if (openToRead(connection, path))
        rows = rowsOf(QSqlDatabase::database(connection, false));
    // Closed and removed only after rowsOf has returned and its query is gone, and also when
    // openToRead failed, so the name never stays registered.
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

} // namespace record
