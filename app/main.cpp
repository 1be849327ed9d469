#include "program.h"

#include "kernel/zoom.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"polkano"_s);
    QGuiApplication::setDesktopFileName(u"polkano"_s);
    QApplication::setWindowIcon(QIcon(u":/polkano.svg"_s));

    kernel::Zoom::instance().restore();
    Program program;
    program.showLauncher();
    return QApplication::exec();
}
