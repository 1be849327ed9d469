// Renders one of the program's SVG pictures: square, of the given size, or
// without a size at the picture's own size; into a PNG for the icon theme's
// fixed-size folders, or into OUTPUT.argb32 for the program itself, which shows it
// without decoding anything (kernel::renderedImage): the width and the height as
// 32-bit numbers, then the premultiplied ARGB32 pixels, row by row, all in the
// byte order of the machine that builds, which is the one that runs the program.
// rendericon PICTURE.svg OUTPUT.png|OUTPUT.argb32 [SIZE]
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool sized = arguments.size() == 4;
    bool isNumber = true;
    const int size = sized ? arguments.value(3).toInt(&isNumber) : 0;
    QSvgRenderer renderer(arguments.value(1));
    if (arguments.size() < 3 || arguments.size() > 4 || !isNumber || (sized && size <= 0) || !renderer.isValid()) {
        QTextStream(stderr) << "usage: rendericon PICTURE.svg OUTPUT.png|OUTPUT.argb32 [SIZE]\n";
        return 1;
    }

    QImage image(sized ? QSize(size, size) : renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QString output = arguments.value(2);
    if (!output.endsWith(QStringLiteral(".argb32")))
        return image.save(output) ? 0 : 1;
    QFile raw(output);
    const quint32 dimensions[] = {quint32(image.width()), quint32(image.height())};
    const bool written = raw.open(QIODevice::WriteOnly)
                         && raw.write(reinterpret_cast<const char *>(dimensions), sizeof dimensions) == sizeof dimensions
                         && raw.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
                                == image.sizeInBytes();
    return written && raw.flush() ? 0 : 1;
}
