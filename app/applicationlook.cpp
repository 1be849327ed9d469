#include "applicationlook.h"
#include "programstyle.h"

#include "kernel/painting/fonts.h"
#include "kernel/widgets/picture.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

using namespace Qt::StringLiterals;

void dressApplication()
{
    QApplication::setStyle(new ProgramStyle);
    QGuiApplication::setDesktopFileName(u"org.example.polkano"_s);
    // Rendered at build time, so that no SVG is read for the window manager's icons.
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addPixmap(QPixmap::fromImage(kernel::renderedImage(u":/polkano-%1.argb32"_s.arg(size))));
    QApplication::setWindowIcon(icon);
    // Every text is Japanese: in the gothic from the start, menus too, no text
    // looks for a font that has its characters.
    QApplication::setFont(kernel::gothic(QApplication::font().pointSizeF()));
}
