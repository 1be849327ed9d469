// A damaged SVG module draws no picture wrong and faults nothing: a picture at
// another zoom is its 100 % image scaled.

#include "kernel/widgets/picture.h"
#include "support/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSvgModule : public QObject
{
    Q_OBJECT

private slots:
    void aTruncatedModuleLeavesThePictureScaled()
    {
        QTemporaryDir folder;
        const QByteArray whole = contentsOf(QStringLiteral(POLKANO_SVG_MODULE_IN_BUILD));
        QVERIFY(!whole.isEmpty());
        const QString truncated = folder.filePath(u"libpolkanosvg.so"_s);
        QVERIFY(put(truncated, whole.left(whole.size() / 2)));
        // Read at the first picture drawn at another size: this one.
        qputenv("POLKANO_SVG_MODULE", QFile::encodeName(truncated));

        QWidget window;
        auto *picture = new kernel::Picture(&window, u":/dog-puppy.svg"_s, false);
        picture->setScale(2);
        picture->resize(picture->pictureSize());
        (void)picture->grab();
        QCoreApplication::processEvents(); // the turn on which a picture renders itself sharp
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage scaled = kernel::renderedImage(u":/dog-puppy.argb32"_s)
                                  .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(344, 386));
        for (const QPoint &at : {QPoint(172, 192), QPoint(100, 300), QPoint(250, 80)})
            QCOMPARE(shown.pixel(at), scaled.pixel(at));
    }
};

QTEST_MAIN(TestSvgModule)
#include "tst_svgmodule.moc"
