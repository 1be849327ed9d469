#pragma once

// The record's SQLite file, through the record module, libpolkanorecord.so (Qt SQL),
// loaded at the first answer or the first reading of the record (see
// kernel/modules.h): Qt SQL costs the start nothing. Without a good module no
// answer is written, the quiz saying so once, and a record that exists cannot be
// read. Loaded from the GUI thread alone. The readings, readRecord and
// readProgress, are declared with what they read in reading.h and progress.h.

#include "answer.h"

#include <QObject>
#include <QString>

#include <functional>

class QDateTime;

namespace record {

// The version the module says it is through polkanoRecordVersion.
inline constexpr int recordModuleVersion = 1;

// Writes answers into the record on the thread it is moved to (writer.h).
class RecordWriter : public QObject
{
public:
    virtual void write(const Answer &answer) = 0;
    // The name written with the last game; empty where there is none.
    virtual QString lastName(const QDateTime &now) = 0;
};

// A writer of the record at path: notify says once, from the writer's thread, why
// the record is not written; opened runs once the file is open. Without a good
// module, a writer that writes nothing and says so at the first answer.
RecordWriter *newWriter(const QString &path, std::function<void(const QString &notice)> notify,
                        std::function<void()> opened);

} // namespace record
