/*
 * Writes answers into a database file through a Qt SQL connection of its own, opened on the first
 * write or lastName call rather than at construction. open hands the path to openRecord, reports
 * any file kept aside through notify, and on success sets opened_ and runs whenOpened_. write
 * finds or inserts the game's row through gameRow, which caches row ids in games_, then inserts
 * the answer bound to that row. Any failure goes through stop, which sets stopped_ so that every
 * later write and lastName returns at once.
 */
#include "writer.h"

#include "reasons.h"
#include "schema.h"

#include "kernel/messages.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace record {

namespace {

// Both answers.time and games.started are stored as ISO 8601 text in this one form.
QString timeText(const QDateTime &time)
{
    return time.toString(Qt::ISODate);
}


} // namespace

// The object's address in the name keeps each live Writer on a Qt SQL connection of its own.
Writer::Writer(const QString &path, std::function<void(const QString &notice)> notify,
               std::function<void()> opened)
    : path_(path)
    , connection_(u"record-writer-%1"_s.arg(quintptr(this)))
    , notify_(std::move(notify))
    , whenOpened_(std::move(opened))
{
}

Writer::~Writer()
{
    if (opened_)
        QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

void Writer::write(const Answer &answer)
{
    // A failed open sets stopped_, so open is tried again only while it has neither succeeded nor
    // failed.
    if (stopped_ || (!opened_ && !open(answer.time)))
        return;
    const qint64 game = gameRow(answer);
    // A negative row means gameRow has already stopped the writer.
    if (game < 0)
        return;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(u"INSERT INTO answers (game, time, problem, typed, right, mistake, try)"
                  u" VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
    // Bind order must follow the column list above; right goes in as 1 or 0.
    for (const QVariant &value : {QVariant(game), QVariant(timeText(answer.time)), QVariant(answer.problem),
                                  QVariant(answer.typed), QVariant(answer.right ? 1 : 0),
                                  QVariant(mistakeKey(answer.mistake)), QVariant(answer.attempt)})
        query.addBindValue(value);
    // A refused insert loses this answer and stops all later writes for the run.
    if (!query.exec())
        stop(reasonOf(query.lastError()));
}

QString Writer::lastName(const QDateTime &now)
{
    // Asking for the name can itself be what opens the file; stopped, unopened or empty records
    // give an empty name.
    if (stopped_ || (!opened_ && !open(now)))
        return {};
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(u"SELECT name FROM games ORDER BY id DESC LIMIT 1"_s) || !query.next())
        return {};
    return query.value(0).toString();
}

bool Writer::open(const QDateTime &now)
{
    // An empty path stops without calling notify, so nothing is recorded and the pupil is told
    // nothing.
    if (path_.isEmpty()) {
        stopped_ = true;
        return false;
    }
    const Opened opened = openRecord(connection_, path_, now);
    // The kept-aside notice goes out even when the open then fails.
    if (!opened.setAside.isEmpty())
        notify_(messages::recordSetAside.arg(QFileInfo(opened.setAside).fileName()));
    if (!opened.ok) {
        stop(opened.error);
        return false;
    }
    // opened_ is set before whenOpened_ runs, and open is never entered again, so the callback
    // runs once.
    opened_ = true;
    whenOpened_();
    return true;
}

qint64 Writer::gameRow(const Answer &answer)
{
    // Only the first answer of a game inserts its row; a game with no answers gets no row.
    if (const auto known = games_.constFind(answer.game); known != games_.cend())
        return *known;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(u"INSERT INTO games (quiz, name, timed, started) VALUES (?, coalesce(?, ''), ?, ?)"_s);
    query.addBindValue(answer.quiz);
    query.addBindValue(answer.name);
    query.addBindValue(answer.timed ? 1 : 0);
    query.addBindValue(timeText(answer.gameStarted));
    if (!query.exec()) {
        stop(reasonOf(query.lastError()));
        return -1;
    }
    const qint64 row = query.lastInsertId().toLongLong();
    games_.insert(answer.game, row);
    return row;
}

// Every entry returns early while stopped_ is set, so stop runs at most once and the notice is
// sent once.
void Writer::stop(const QString &reason)
{
    stopped_ = true;
    notify_(messages::recordOff.arg(reason));
}

} // namespace record
