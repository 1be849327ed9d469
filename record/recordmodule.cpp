// The record's SQLite file, kept out of the program's start: database.cpp loads
// this module at the first answer or the first reading of the record, so that Qt
// SQL is linked only then.
#include "database.h"
#include "sqlreading.h"
#include "writer.h"

// Which module this is: the program loads only its own version.
extern "C" Q_DECL_EXPORT int polkanoRecordVersion()
{
    return record::recordModuleVersion;
}

extern "C" Q_DECL_EXPORT record::RecordWriter *polkanoNewWriter(const QString &path,
                                                               std::function<void(const QString &)> notify,
                                                               std::function<void()> opened)
{
    return new record::Writer(path, std::move(notify), std::move(opened));
}

extern "C" Q_DECL_EXPORT std::optional<QList<record::Row>> polkanoReadRows(const QString &path)
{
    return record::sqlite::readRows(path);
}

extern "C" Q_DECL_EXPORT std::optional<record::Progress> polkanoReadProgress(const QString &path, const QString &name)
{
    return record::sqlite::readProgress(path, name);
}
