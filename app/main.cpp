#include "app/version.h"
#include "commandline.h"
#include "program.h"

#include "kernel/layout.h"
#include "kernel/zoom.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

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
    // Rendered at build time, so that no SVG is read for the window manager's icons.
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addPixmap(QPixmap::fromImage(kernel::renderedImage(u":/polkano-%1.argb32"_s.arg(size))));
    QApplication::setWindowIcon(icon);
    // Every text is Japanese: in the gothic from the start, menus too, no text
    // looks for a font that has its characters.
    QApplication::setFont(kernel::gothic(QApplication::font().pointSizeF()));

    kernel::Zoom::instance().restore();
    Program program;
    program.showLauncher();
    return QApplication::exec();
}
