#include "zoomsettings.h"

#include <QDir>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

const QString settingKey = u"zoom"_s;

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

SavedZoom readZoom(const QString &file)
{
    const QSettings settings(file, QSettings::IniFormat);
    bool readable = false;
    const int saved = settings.value(settingKey).toString().toInt(&readable);
    // A file the program cannot read is the user's to mend: it is neither read nor
    // written. (QSettings reads the file at the first value asked for.)
    if (settings.status() != QSettings::NoError)
        return {};
    return {true, readable ? std::optional<int>(saved) : std::nullopt};
}

void writeZoom(const QString &file, int percent)
{
    QSettings(file, QSettings::IniFormat).setValue(settingKey, percent);
}

} // namespace kernel
