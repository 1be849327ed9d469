// Renders the program's SVG icon into a square PNG of the given size, for the
// icon theme's fixed-size folders: rendericon ICON.svg OUTPUT.png SIZE
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const int size = arguments.value(3).toInt(&isNumber);
    QSvgRenderer renderer(arguments.value(1));
    if (arguments.size() != 4 || !isNumber || size <= 0 || !renderer.isValid()) {
        QTextStream(stderr) << "usage: rendericon ICON.svg OUTPUT.png SIZE\n";
        return 1;
    }

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(arguments.value(2)) ? 0 : 1;
}
