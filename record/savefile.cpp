/*
 * Hands the bytes to kernel::writeFile, whose empty reason means success.
 */
#include "savefile.h"

#include "kernel/filewriter.h"

namespace record {

bool saveFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    *reason = kernel::writeFile(path, bytes);
    return reason->isEmpty();
}

} // namespace record
