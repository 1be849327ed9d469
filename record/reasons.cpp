#include "reasons.h"

#include "kernel/messages.h"

#include <QSqlError>

namespace record {

QString reasonOf(const QSqlError &error)
{
    // SQLite's primary result codes, the low byte of its extended ones.
    constexpr int readOnly = 8;
    constexpr int full = 13;
    constexpr int cannotOpen = 14;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (code == readOnly || code == cannotOpen)
        return messages::writeNotAllowed;
    if (code == full)
        return messages::diskFull;
    return error.text();
}

} // namespace record
