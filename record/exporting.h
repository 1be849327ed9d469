#pragma once

// The record written out as CSV, for the command line and the record window alike.

#include <QString>

namespace record {

struct Exported {
    bool ok = false;
    int answers = 0;
    QString reason; // why not, when not ok
};

// Writes every answer of the record at recordPath into file.
Exported exportRecord(const QString &recordPath, const QString &file);

} // namespace record
