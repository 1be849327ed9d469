/*
 * Reads the record's rows and writes them as CSV to file, reporting how many answers were read
 * and, on failure, why.
 */
#include "exporting.h"

#include "csv.h"
#include "reading.h"
#include "savefile.h"

#include "kernel/messages.h"

namespace record {

Exported exportRecord(const QString &recordPath, const QString &file)
{
    Exported exported;
    // An empty record path exports only the header, with no answers.
    const std::optional<QList<Row>> rows = recordPath.isEmpty() ? QList<Row>() : readRecord(recordPath);
    if (!rows) {
        exported.reason = messages::recordUnreadable;
        return exported;
    }
    // Counted before saving, so answers is set even when the save fails.
    exported.answers = int(rows->size());
    exported.ok = saveFile(file, csvOf(*rows), &exported.reason);
    return exported;
}

} // namespace record
