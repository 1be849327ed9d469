#include "app/version.h"
#include "commandline.h"
#include "program.h"

#include "kernel/zoom.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(u"polkano"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(POLKANO_VERSION));

    // Read before the application object exists, so that --help and --version
    // answer on a machine without a display.
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (const std::optional<int> exitCode = commandline::answer(commandline::fromMain(argc, argv), out, err))
        return *exitCode;

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(u"org.example.polkano"_s);
    QApplication::setWindowIcon(QIcon(u":/polkano.svg"_s));

    kernel::Zoom::instance().restore();
    Program program;
    program.showLauncher();
    return QApplication::exec();
}
