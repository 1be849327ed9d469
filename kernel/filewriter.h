#pragma once

// The one way the program writes a file, so that nothing is lost and nothing is
// replaced that should not be. A regular file (or a new one) is written under a
// temporary name in its own folder, every write, the flush and the sync checked,
// and only a complete file is renamed over the old one; a failure leaves the old
// file as it was and removes the temporary one. A device or a FIFO is written
// directly, its errors reported, and never replaced or removed; a directory, a
// socket or anything else that is not a file is refused. A symbolic link is
// followed: the file it names is written.

#include <QByteArrayView>
#include <QString>

namespace kernel {

// Writes contents to fileName. Empty when the file was written whole; otherwise
// why not, in Japanese, to be shown as it stands.
[[nodiscard]] QString writeFile(const QString &fileName, QByteArrayView contents);

} // namespace kernel
