/*
 * Finds the record file under XDG_DATA_HOME, or under HOME/.local/share when that variable is
 * unset or relative; returns an empty path when HOME is not absolute either.
 */
#include "folder.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace record {

QString recordFile()
{
    QString folder = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(folder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return {};
        folder = QDir(home).filePath(u".local/share"_s);
    }
    // With HOME set to /home/pupil, this gives /home/pupil/.local/share/polkano/record.sqlite.
    return QDir(folder).filePath(u"polkano/record.sqlite"_s);
}

} // namespace record
