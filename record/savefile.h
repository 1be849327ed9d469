#pragma once

// Every file the record writes (the CSV export) goes through here, and so through
// the program's one checked writer (kernel::writeFile): the bytes go to a temporary
// file beside the target, which replaces it only once it is complete.

#include <QByteArray>
#include <QString>

namespace record {

// False, with the reason in reason, where the file could not be written whole; an
// old file of that name is then left as it was.
bool saveFile(const QString &path, const QByteArray &bytes, QString *reason);

} // namespace record
