#pragma once

// A benchmark run as on a new account: the learning record and the settings go to
// folders of the run's own, removed at its end. What quiz benchmarks play and the
// zoom they set never reach the user's record and settings, and no earlier run's
// record or zoom changes what is measured. Made before the application, it holds
// for every process the run starts; a process that makes one takes its own.

#include <QFile>
#include <QTemporaryDir>

namespace bench {

class NewAccount
{
public:
    NewAccount()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("config"))));
    }

private:
    QTemporaryDir folder_;
};

} // namespace bench
