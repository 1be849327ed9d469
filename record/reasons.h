#pragma once

// Why the record could not be written, in the pupil's language where it is one of
// the usual reasons, else as SQLite says it.

#include <QString>

class QSqlError;

namespace record {

QString reasonOf(const QSqlError &error);

} // namespace record
