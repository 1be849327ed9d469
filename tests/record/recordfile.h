#pragma once

// What the record's tests share: a data folder of the test's own, the fixture of
// the record window's tests, and the record read back with the test's own SQL.

#include "record/dialogs.h"
#include "record/recordform.h"
#include "record/store.h"

#include "support/recorders.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// Sets XDG_DATA_HOME to a fresh folder for as long as it lives.
class DataFolder
{
public:
    DataFolder() { qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.path())); }
    QString path() const { return folder_.path(); }
    QString recordPath() const { return folder_.filePath(QStringLiteral("polkano/record.sqlite")); }

private:
    QTemporaryDir folder_;
};

// A record window's test: a data folder of its own and its messages recorded; at
// the end the shared record is closed and the system's dialogs come back.
struct RecordWindowTest {
    RecordWindowTest() = default;
    RecordWindowTest(const RecordWindowTest &) = delete;
    RecordWindowTest &operator=(const RecordWindowTest &) = delete;
    ~RecordWindowTest()
    {
        record::Store::closeShared();
        record::setDialogs({});
    }

    DataFolder folder;
    MessageRecorder messages;
    // The record window's review sheet, replaced: the names it was asked for, and
    // the window it gives (none, as for a record without a wrong problem).
    QStringList reviewsAsked;
    RecordForm::ReviewSheet review = [this](const QString &name) -> QWidget * {
        reviewsAsked << name;
        return nullptr;
    };
};

// The rows of a query on the record at path, each row's columns joined by '|'.
inline QStringList recordRows(const QString &path, const QString &statement)
{
    QStringList rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            query.exec(statement);
            while (query.next()) {
                QStringList columns;
                for (int i = 0; i < query.record().count(); ++i)
                    columns << query.value(i).toString();
                rows << columns.join(u'|');
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
    return rows;
}
