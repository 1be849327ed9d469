#include "kernel/zoom/zoomsettings.h"

#include "kernel/filewriter.h"
#include "kernel/messages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

const QString settingKey = u"zoom"_s;
// The program writes a few bytes; anything larger is not its file.
constexpr qint64 largestSettings = 64 * 1024;

// The file's bytes, when it is a regular file small enough to be the program's
// own: a FIFO or a device is not opened for reading, nothing waits on it.
std::optional<QByteArray> smallRegularFile(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return errno == ENOENT ? std::optional(QByteArray()) : std::nullopt;
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    // Opened without waiting, should it have become a FIFO since.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> contents;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size < largestSettings) {
        QByteArray bytes(largestSettings, Qt::Uninitialized);
        qsizetype length = 0;
        ssize_t read = 0;
        while ((read = ::read(fd, bytes.data() + length, size_t(bytes.size() - length))) > 0)
            length += read;
        if (read == 0 && length < largestSettings)
            contents = bytes.left(length);
    }
    ::close(fd);
    return contents;
}

// The zoom an INI text keeps under [General]: lines "key=value", groups in
// brackets, comments beginning with ';' or '#'. False when a line is none of these.
bool parse(const QByteArray &text, std::optional<int> &percent)
{
    QString group = u"General"_s;
    for (const QString &raw : QString::fromUtf8(text).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                return false;
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 1)
            return false;
        if (group != u"General"_s || line.left(equals).trimmed() != settingKey)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        bool read = false;
        const int number = value.toInt(&read);
        percent = read ? std::optional(number) : std::nullopt;
    }
    return true;
}

} // namespace

// The program writes nowhere else.
QString zoomSettingsFile()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(folder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return {};
        folder = QDir(home).filePath(u".config"_s);
    }
    return QDir(folder).filePath(u"polkano/polkano.conf"_s);
}

// A file the program cannot read is the user's to mend: it is neither read nor
// written. A missing one is written at the first change.
SavedZoom readZoom(const QString &file)
{
    const std::optional<QByteArray> text = smallRegularFile(file);
    SavedZoom saved;
    if (!text || !parse(*text, saved.percent))
        return {};
    saved.writable = true;
    return saved;
}

// The file is the one value, a few bytes: written at once.
void writeZoom(const QString &file, int percent)
{
    QDir().mkpath(QFileInfo(file).path());
    const QString reason = writeFile(file, "[General]\n" + settingKey.toUtf8() + '=' + QByteArray::number(percent) + '\n');
    if (!reason.isEmpty()) {
        std::fputs(messages::settingsNotWritten.arg(QDir::toNativeSeparators(file), reason).toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
}

} // namespace kernel
