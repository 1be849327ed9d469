#include "program.h"

#include <QApplication>
#include <QIcon>
#include <QStyleHints>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"polkano"_s);
    QGuiApplication::setDesktopFileName(u"polkano"_s);
    QApplication::setWindowIcon(QIcon(u":/polkano.svg"_s));
    // A steady text cursor: a blinking one would wake the idle program twice a second.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    Program program;
    program.showLauncher();
    return QApplication::exec();
}
