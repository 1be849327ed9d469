/*
 * Opens the record on a named Qt SQL connection and checks the version that SQLite keeps in
 * user_version. For writing, a file whose version is unreadable or newer than schemaVersion is
 * renamed aside and a fresh file is opened at the same path. The tables are then made in one
 * immediate transaction. For reading, the file opens read-only and counts only at exactly
 * schemaVersion.
 */
#include "schema.h"

#include "reasons.h"

#include "kernel/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace record {

namespace {

// Every statement is IF NOT EXISTS, so makeTables runs on each open and adds only what is missing.
// The indexes serve the join on answers.game and the filter on games.name.
const QString tables[] = {
    u"CREATE TABLE IF NOT EXISTS games ("
    u" id INTEGER PRIMARY KEY,"
    u" quiz TEXT NOT NULL,"
    u" name TEXT NOT NULL,"
    u" timed INTEGER NOT NULL,"
    u" started TEXT NOT NULL)"_s,
    u"CREATE TABLE IF NOT EXISTS answers ("
    u" id INTEGER PRIMARY KEY,"
    u" game INTEGER NOT NULL REFERENCES games(id),"
    u" time TEXT NOT NULL,"
    u" problem TEXT NOT NULL,"
    u" typed TEXT NOT NULL,"
    u" right INTEGER NOT NULL,"
    u" mistake TEXT NOT NULL,"
    u" try INTEGER NOT NULL)"_s,
    u"CREATE INDEX IF NOT EXISTS answers_game ON answers(game)"_s,
    u"CREATE INDEX IF NOT EXISTS games_name ON games(name)"_s,
};

// Two programs writing at once wait up to this long for each other.
const QString busyTimeout = u"QSQLITE_BUSY_TIMEOUT=10000"_s;

QSqlDatabase connect(const QString &connection, const QString &path, const QString &options)
{
    // A name already registered is reused rather than added twice, and its path and options are
    // set anew.
    QSqlDatabase database = QSqlDatabase::contains(connection) ? QSqlDatabase::database(connection, false)
                                                               : QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
    database.setDatabaseName(path);
    database.setConnectOptions(options);
    return database;
}

// Runs the statement; its error, when it fails, stays in error.
bool run(QSqlDatabase &database, const QString &statement, QSqlError *error = nullptr)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

// The version the file's tables have: 0 for a new file, -1 where the file is no database.
int versionOf(QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
        return -1;
    // A file that is no database reads as one until its first page is read.
    QSqlQuery tablesQuery(database);
    if (!tablesQuery.exec(u"SELECT count(*) FROM sqlite_master"_s))
        return -1;
    return query.value(0).toInt();
}

// The file and its log moved to record-YYYYMMDD-hhmmss.sqlite beside it.
QString keepAside(const QString &path, const QDateTime &now)
{
    const QFileInfo file(path);
    // The new name keeps the folder and base name with the time appended; if it is taken, -2, -3
    // and so on are tried until one is free.
    const QString stem = file.dir().filePath(file.completeBaseName() + u'-' + now.toString(u"yyyyMMdd-HHmmss"_s));
    QString aside = stem + u".sqlite"_s;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n) + u".sqlite"_s;
    // An empty result tells openRecord the file could not be moved.
    if (!QFile::rename(path, aside))
        return {};
    // The old -wal and -shm files are removed so the new file at path meets no log of the moved
    // one.
    for (const QString &log : {u"-wal"_s, u"-shm"_s})
        QFile::remove(path + log);
    return aside;
}

bool makeTables(QSqlDatabase &database, QSqlError *error)
{
    // The journal mode is set before the transaction, as SQLite cannot change it inside one. BEGIN
    // IMMEDIATE takes the write lock at once, waiting up to the busy timeout.
    if (!run(database, u"PRAGMA journal_mode=WAL"_s, error) || !run(database, u"PRAGMA synchronous=FULL"_s, error)
        || !run(database, u"BEGIN IMMEDIATE"_s, error))
        return false;
    for (const QString &statement : tables) {
        if (!run(database, statement, error)) {
            run(database, u"ROLLBACK"_s);
            return false;
        }
    }
    // The version is written in the same transaction, so the tables and user_version commit
    // together.
    return run(database, u"PRAGMA user_version=%1"_s.arg(schemaVersion), error) && run(database, u"COMMIT"_s, error);
}

} // namespace

Opened openRecord(const QString &connection, const QString &path, const QDateTime &now)
{
    Opened opened;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        opened.error = messages::writeNotAllowed;
        return opened;
    }
    QSqlDatabase database = connect(connection, path, busyTimeout);
    if (!database.open()) {
        opened.error = reasonOf(database.lastError());
        return opened;
    }
    const int version = versionOf(database);
    // A new empty file reads 0 and is kept; -1, or a version above this program's, is moved aside.
    if (version < 0 || version > schemaVersion) {
        database.close();
        opened.setAside = keepAside(path, now);
        if (opened.setAside.isEmpty() || !database.open()) {
            opened.error = reasonOf(database.lastError());
            return opened;
        }
    }
    QSqlError error;
    if (!makeTables(database, &error)) {
        opened.error = reasonOf(error);
        database.close();
        return opened;
    }
    opened.ok = true;
    return opened;
}

bool openToRead(const QString &connection, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QSqlDatabase database = connect(connection, path, busyTimeout + u";QSQLITE_OPEN_READONLY"_s);
    // A file at version 0 also fails here. The connection stays registered either way, for the
    // caller to remove.
    return database.open() && versionOf(database) == schemaVersion;
}

} // namespace record
