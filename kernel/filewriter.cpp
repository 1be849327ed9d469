#include "kernel/filewriter.h"

#include "kernel/messages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

QString reasonFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return messages::diskFull;
    case EACCES:
    case EPERM:
    case EROFS: return messages::writeNotAllowed;
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Writes every byte, going on after a write cut short; false with errno set.
bool writeAll(int fd, QByteArrayView contents)
{
    // A file larger than the process may write fails with EFBIG rather than
    // ending the program.
    static const bool ignoringSizeSignal = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    Q_UNUSED(ignoringSizeSignal);
    const char *next = contents.data();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// A device or FIFO takes the bytes as they come; nothing is created or removed.
// A FIFO that no one reads is an error, not a wait.
QString writeDirectly(const QByteArray &path, QByteArrayView contents)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return reasonFor(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bool written = writeAll(fd, contents);
    // Devices that keep nothing answer the sync with EINVAL: nothing to wait for.
    if (written && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        written = false;
    const int error = errno;
    if (::close(fd) != 0 && written)
        return reasonFor(errno);
    return written ? QString() : reasonFor(error);
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Writes a temporary file beside path and renames it over path once it is whole.
QString replaceRegular(const QByteArray &path, QByteArrayView contents, mode_t mode)
{
    const QFileInfo info(QFile::decodeName(path));
    QByteArray temporary = QFile::encodeName(info.dir().filePath(u"."_s + info.fileName() + u".XXXXXX"_s));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return reasonFor(errno);
    bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, contents) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.constData(), path.constData()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.constData());
        return reasonFor(error);
    }
    // The new name lasts once the folder is synced too.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

} // namespace

QString writeFile(const QString &fileName, QByteArrayView contents)
{
    QByteArray path = QFile::encodeName(fileName);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        if (errno != ENOENT)
            return reasonFor(errno);
        return replaceRegular(path, contents, 0666 & ~currentUmask());
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode))
        return writeDirectly(path, contents);
    if (!S_ISREG(status.st_mode))
        return messages::notAFile;
    // Through a symbolic link, the file it names is replaced and the link stays.
    const QString target = QFileInfo(fileName).canonicalFilePath();
    if (!target.isEmpty())
        path = QFile::encodeName(target);
    return replaceRegular(path, contents, status.st_mode & 07777);
}

} // namespace kernel
