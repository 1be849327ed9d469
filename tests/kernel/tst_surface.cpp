#include "kernel/painting/strippainter.h"
#include "kernel/widgets/surface.h"

#include <QPainter>
#include <QTest>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

const QRgb blue = qRgb(0, 0, 255);
const QRgb black = qRgb(0, 0, 0);

// A window of 300 × 300 pixels with a light background, as a tool window has.
struct Window {
    QWidget widget;
    kernel::DrawingSurface *surface;

    Window()
    {
        widget.resize(300, 300);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, Qt::white);
        widget.setPalette(palette);
        surface = new kernel::DrawingSurface(&widget);
    }

    QImage picture() { return surface->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The blue of a box, or the navy of a faint line across it.
bool blueish(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) >= 150;
}

// The rows of a tile test: each fraction (bunbo, bunsi) at each device scale and zoom.
void addTileRows(std::initializer_list<std::pair<qint64, qint64>> fractions,
                 std::initializer_list<std::pair<double, double>> scales)
{
    QTest::addColumn<qint64>("bunbo");
    QTest::addColumn<qint64>("bunsi");
    QTest::addColumn<double>("deviceScale");
    QTest::addColumn<double>("zoom");
    for (const auto &[bunbo, bunsi] : fractions)
        for (const auto &[deviceScale, zoom] : scales)
            QTest::addRow("%lld/%lld at device %g, zoom %g", bunsi, bunbo, deviceScale, zoom)
                << bunbo << bunsi << deviceScale << zoom;
}

// Paints the tile of bunsi/bunbo on a 1500-twip square at (300, 300) twips, as the
// tool windows draw it, over what the image holds, at its device scale and a zoom.
void paintTile(QImage &image, qint64 bunbo, qint64 bunsi, double zoom)
{
    const tiles::Primitives drawn =
        tiles::tail({.bunbo = bunbo, .bunsi = bunsi, .ookisa = 1500, .kitenx = 300, .kiteny = 300});
    QPainter painter(&image);
    kernel::paintPrimitives(painter, drawn.data(), drawn.data() + drawn.size(),
                            QRectF(QPointF(0, 0), QSizeF(140, 140) * zoom), {zoom, {}});
}

// The tile painted on white.
QImage paintedTile(qint64 bunbo, qint64 bunsi, double deviceScale, double zoom)
{
    QImage image((QSizeF(140, 140) * deviceScale * zoom).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(deviceScale);
    image.fill(Qt::white);
    paintTile(image, bunbo, bunsi, zoom);
    return image;
}

// An opaque picture in which every value of every channel lies under some line.
QImage manyColours(double deviceScale, double zoom, QImage::Format format)
{
    QImage image((QSizeF(140, 140) * deviceScale * zoom).toSize(), format);
    image.setDevicePixelRatio(deviceScale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 13 + x * 3) % 256, (x * y) % 256));
    return image;
}

} // namespace

class TestSurface : public QObject
{
    Q_OBJECT

private slots:
    void paintsStripsBlueBoxAndBackground()
    {
        Window window;
        // 2 of 4 strips, a 1500-twip square at (150, 150) twips: pixels 10..110.
        window.surface->tail({.bunbo = 4, .bunsi = 2, .ookisa = 1500, .kitenx = 150, .kiteny = 150});
        const QImage image = window.picture();
        QCOMPARE(image.pixel(60, 80), blue);          // inside the lower half
        QCOMPARE(image.pixel(60, 30), qRgb(255, 255, 255)); // the upper half shows the background
        QCOMPARE(image.pixel(60, 35), black);         // the first strip line, 25 pixels down
        QCOMPARE(image.pixel(60, 85), black);         // a strip line crossing the blue part
        QCOMPARE(image.pixel(10, 30), black);         // the left edge
        QCOMPARE(image.pixel(200, 200), qRgb(255, 255, 255));
    }

    void keepsItsPictureUntilErased()
    {
        Window window;
        window.widget.show();
        window.surface->tail2({.maisuu = 1, .tkitenx = 150});
        const QImage before = window.picture();
        window.widget.hide();
        window.widget.show();
        window.surface->update();
        QCOMPARE(window.picture(), before);
        QCOMPARE(before.pixel(30, 280), blue); // the square from y = 3800 twips

        window.surface->erase();
        QVERIFY(window.surface->primitives().empty());
        QCOMPARE(window.picture().pixel(30, 280), qRgb(255, 255, 255));
    }

    void laterDrawingsCoverOnlyWhereTheyLie()
    {
        Window window;
        window.surface->tail({.bunbo = 4, .bunsi = 4, .ookisa = 1500, .kitenx = 150, .kiteny = 150});
        window.surface->tail({.bunbo = 4, .bunsi = 1, .ookisa = 1500, .kitenx = 150, .kiteny = 150});
        // The earlier blue stays above the new, lower box.
        QCOMPARE(window.picture().pixel(60, 30), blue);
    }

    // However finely a tile is cut, it reads as its fraction: never a dark square,
    // blue up to the top of its numerator's share and background above it.
    void finelyCutTileStaysLight_data()
    {
        addTileRows({{25, 10}, {30, 12}, {72, 27}, {81, 72}, {100, 50}, {199, 1}, {200, 199}, {3540, 1770},
                     {10000, 9999}, {1073643522, 536821761}},
                    {{1.0, 1.0}, {1.5, 1.0}, {2.0, 1.0}, {1.0, 2.0}, {1.5, 2.0}, {1.5, 1.75}});
    }

    void finelyCutTileStaysLight()
    {
        QFETCH(qint64, bunbo);
        QFETCH(qint64, bunsi);
        QFETCH(double, deviceScale);
        QFETCH(double, zoom);
        const double perTwip = deviceScale * zoom / 15;
        const QImage image = paintedTile(bunbo, bunsi, deviceScale, zoom);

        const QRect square(QPoint(qCeil(300 * perTwip) + 3, qCeil(300 * perTwip) + 3),
                           QPoint(qFloor(1800 * perTwip) - 3, qFloor(1800 * perTwip) - 3));
        qint64 black = 0;
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                black += image.pixel(x, y) == qRgb(0, 0, 0);
        const double share = double(black) / double(square.width() * square.height());
        QVERIFY2(share < 0.3, qPrintable(u"%1 %% of the square is black"_s.arg(100 * share)));

        // The blue box's top edge, where the numerator's share ends.
        const int boxTop = qFloor(300 * perTwip + 1500 * perTwip * double(bunbo - bunsi) / double(bunbo));
        const int pen = std::max(1, qRound(deviceScale * zoom));
        const int middle = square.center().x();
        const auto light = [](QRgb pixel) { return qRed(pixel) >= 150 && qRed(pixel) == qBlue(pixel); };
        int blueRows = 0, lightRows = 0;
        for (int y = square.top(); y <= square.bottom(); ++y) {
            if (y < boxTop - pen)
                lightRows += light(image.pixel(middle, y));
            else if (y > boxTop + pen)
                blueRows += blueish(image.pixel(middle, y));
        }
        // Most rows under the box's top are blue and most above it light.
        QVERIFY2(blueRows >= 0.6 * std::max(0, square.bottom() - boxTop - pen),
                 qPrintable(u"%1 blue rows"_s.arg(blueRows)));
        QVERIFY2(lightRows >= 0.6 * std::max(0, boxTop - pen - square.top()),
                 qPrintable(u"%1 light rows"_s.arg(lightRows)));
        // The outline stays crisp: the left edge is a black column all the way down.
        const int left = qFloor(300 * perTwip) - pen / 2;
        for (int y = square.top(); y <= square.bottom(); y += 7)
            QCOMPARE(image.pixel(left, y), qRgb(0, 0, 0));
        // No strip line hugs the bottom edge, which would read as a thick edge: the
        // rows just above it hold no black, unless the blue box's own edge is there.
        const int bottomEdge = qFloor(1800 * perTwip) - pen / 2;
        if (boxTop < bottomEdge - 3 * pen)
            for (int y = bottomEdge - 2 * pen; y < bottomEdge; ++y)
                QVERIFY2(image.pixel(middle, y) != qRgb(0, 0, 0), qPrintable(u"black at row %1"_s.arg(y)));
    }

    // Faint strip lines darken what lies under them, whatever it is: painted on an
    // opaque image of the program's own they come out as Qt's own composition
    // paints them on any other image.
    void faintLinesDarkenAsQtDoes_data()
    {
        addTileRows({{180, 37}, {199, 150}, {3541, 1}, {10000, 9999}},
                    {{1.0, 1.0}, {2.0, 1.0}, {1.0, 2.5}, {1.5, 1.75}});
    }

    void faintLinesDarkenAsQtDoes()
    {
        QFETCH(qint64, bunbo);
        QFETCH(qint64, bunsi);
        QFETCH(double, deviceScale);
        QFETCH(double, zoom);
        QImage own = manyColours(deviceScale, zoom, QImage::Format_RGB32);
        QImage other = manyColours(deviceScale, zoom, QImage::Format_ARGB32_Premultiplied);
        paintTile(own, bunbo, bunsi, zoom);
        paintTile(other, bunbo, bunsi, zoom);
        QCOMPARE(own, other.convertToFormat(QImage::Format_RGB32));
        // Lines were drawn at all: the picture is not the one it was painted over.
        QVERIFY(own != manyColours(deviceScale, zoom, QImage::Format_RGB32));
    }

    // A share thinner than two device pixels, blue or white, shows two device
    // pixels high between the outline's rows, so that 1/199 is not an empty tile
    // nor 198/199 a full one; wide shares keep their own height.
    void thinSharesShow_data()
    {
        addTileRows({{199, 1}, {199, 198}, {3541, 1}, {3541, 3540}, {10000, 9999}, {81, 1}, {81, 80}},
                    {{1.0, 1.0}, {1.5, 1.0}, {2.0, 1.0}, {1.0, 2.0}, {1.5, 2.0}, {2.0, 2.0}, {1.0, 0.5}});
    }

    void thinSharesShow()
    {
        QFETCH(qint64, bunbo);
        QFETCH(qint64, bunsi);
        QFETCH(double, deviceScale);
        QFETCH(double, zoom);
        const double perTwip = deviceScale * zoom / 15;
        const QImage image = paintedTile(bunbo, bunsi, deviceScale, zoom);
        const int middle = image.width() / 2;
        int blueRows = 0, whiteRows = 0;
        for (int y = qFloor(300 * perTwip); y <= qFloor(1800 * perTwip); ++y) {
            blueRows += blueish(image.pixel(middle, y));
            whiteRows += image.pixel(middle, y) == qRgb(255, 255, 255);
        }
        const double blueShare = 1500.0 * double(bunsi) / double(bunbo) * perTwip;
        const double whiteShare = 1500.0 * double(bunbo - bunsi) / double(bunbo) * perTwip;
        QVERIFY2(blueRows >= 2, qPrintable(u"%1 blue rows"_s.arg(blueRows)));
        QVERIFY2(whiteRows >= 2, qPrintable(u"%1 white rows"_s.arg(whiteRows)));
        // Only a thin share is drawn larger than it is, and only up to two pixels.
        if (blueShare < 2)
            QVERIFY2(blueRows <= 2 + 1, qPrintable(u"%1 blue rows"_s.arg(blueRows)));
        if (whiteShare < 2)
            QVERIFY2(whiteRows <= 2 + 1, qPrintable(u"%1 white rows"_s.arg(whiteRows)));
    }

    // A thinned tile reads line by line: no kept strip line lies so close to another
    // line, the blue box's top edge or the outline that the two read as one thick
    // line, so every black run down the tile is one line thick, with at least three
    // line widths of colour between two of them.
    void thinnedLinesStayApart_data()
    {
        addTileRows({{81, 72}, {72, 27}, {60, 59}, {3540, 3421}, {81, 1}, {81, 80}, {81, 82}, {81, -1}, {200, 199},
                     {199, 1}, {37, 36}, {10000, 9999}, {3541, 1}, {3541, 3540}},
                    {{1.0, 1.0}, {1.0, 1.75}, {1.0, 2.0}, {1.5, 1.0}, {1.5, 1.75}, {1.5, 2.0}, {2.0, 1.0}, {2.0, 1.75},
                     {2.0, 2.0}});
    }

    void thinnedLinesStayApart()
    {
        QFETCH(qint64, bunbo);
        QFETCH(qint64, bunsi);
        QFETCH(double, deviceScale);
        QFETCH(double, zoom);
        const QImage image = paintedTile(bunbo, bunsi, deviceScale, zoom);
        const int pen = std::max(1, qRound(deviceScale * zoom));
        const int middle = image.width() / 2;
        int lineStart = -1, lineEnd = -1; // the black run met last, [start, end)
        for (int y = 0; y <= image.height(); ++y) {
            const bool dark = y < image.height() && image.pixel(middle, y) == black;
            if (dark && (y == 0 || image.pixel(middle, y - 1) != black)) {
                if (lineEnd >= 0)
                    QVERIFY2(y - lineEnd >= 3 * pen,
                             qPrintable(u"lines at rows %1 and %2 read as one"_s.arg(lineStart).arg(y)));
                lineStart = y;
            } else if (!dark && lineStart > lineEnd) {
                lineEnd = y;
                QVERIFY2(lineEnd - lineStart <= pen,
                         qPrintable(u"a line %1 rows thick at row %2"_s.arg(lineEnd - lineStart).arg(lineStart)));
            }
        }

        // The blue still begins where the numerator's share ends, within a line's
        // width: going up from the bottom edge, through blue (navy under a faint
        // line) and black lines, to the first row of another colour.
        if (bunsi <= 0 || bunsi >= bunbo)
            return;
        const double perTwip = deviceScale * zoom / 15;
        const double share = (300 + 1500 * double(bunbo - bunsi) / double(bunbo)) * perTwip;
        int blueTop = qFloor(1800 * perTwip) - pen / 2;
        for (int y = blueTop - 1; y > 0 && (image.pixel(middle, y) == black || blueish(image.pixel(middle, y))); --y)
            if (blueish(image.pixel(middle, y)))
                blueTop = y;
        // A white share thinner than two device pixels shows two pixels high.
        const double thinWhite = 1500 * double(bunbo - bunsi) / double(bunbo) * perTwip < 2 ? 2 : 0;
        QVERIFY2(std::abs(blueTop - share) <= pen + 1 + thinWhite, qPrintable(u"blue from row %1"_s.arg(blueTop)));
    }

    // Strips whose lines cover at most a quarter of the tile are drawn exactly as the
    // same lines drawn one by one: up to 24 strips at 100 %.
    void coarseStripsAreEveryLine_data()
    {
        QTest::addColumn<qint64>("bunbo");
        QTest::addColumn<double>("deviceScale");
        QTest::addColumn<double>("zoom");
        for (qint64 bunbo = 1; bunbo <= 24; ++bunbo)
            for (const auto &[deviceScale, zoom] : {std::pair{1.0, 1.0}, {1.25, 1.0}, {2.0, 1.0}, {1.0, 2.0}})
                QTest::addRow("%lld strips at device %g, zoom %g", bunbo, deviceScale, zoom)
                    << bunbo << deviceScale << zoom;
        // At 1.5 the lines are two device pixels thick.
        for (qint64 bunbo : {12, 18})
            QTest::addRow("%lld strips at device 1.5", bunbo) << bunbo << 1.5 << 1.0;
    }

    void coarseStripsAreEveryLine()
    {
        QFETCH(qint64, bunbo);
        QFETCH(double, deviceScale);
        QFETCH(double, zoom);
        const tiles::Inputs inputs{.bunbo = bunbo, .bunsi = bunbo / 3, .ookisa = 1500, .kitenx = 151, .kiteny = 157};
        tiles::Primitives lineByLine = tiles::tail(inputs);
        lineByLine.pop_back();
        for (qint64 i = 0; i <= bunbo; ++i) {
            const double y = 157 + double(i) * (1500.0 / double(bunbo));
            lineByLine.push_back(tiles::Line{151, y, 1651, y});
        }
        const auto painted = [&](const tiles::Primitives &drawn) {
            QImage image((QSizeF(120, 120) * deviceScale * zoom).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(deviceScale);
            image.fill(Qt::white);
            QPainter painter(&image);
            kernel::paintPrimitives(painter, drawn.data(), drawn.data() + drawn.size(),
                                    QRectF(QPointF(0, 0), QSizeF(120, 120) * zoom), {zoom, {}});
            return image;
        };
        QCOMPARE(painted(tiles::tail(inputs)), painted(lineByLine));
    }

    void farOffBoxesPaintOnlyWhatShows()
    {
        Window window;
        window.surface->tail({.bunbo = 3, .bunsi = -32768, .ookisa = 1500, .kitenx = 150, .kiteny = 150});
        const QImage image = window.picture();
        QCOMPARE(image.pixel(60, 200), blue); // the box hangs below the square, off the window
        QCOMPARE(image.pixel(60, 60), qRgb(255, 255, 255));
    }

    void staysCrispAtTwiceTheResolution()
    {
        QImage image(QSize(200, 200), QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        const tiles::Primitives drawn = tiles::tail({.bunbo = 2, .bunsi = 1, .ookisa = 1500, .kitenx = 0, .kiteny = 0});
        QPainter painter(&image);
        kernel::paintPrimitives(painter, drawn.data(), drawn.data() + drawn.size(), QRectF(0, 0, 100, 100));
        painter.end();
        // The middle strip line at 50 logical pixels is two device pixels thick and sharp.
        QCOMPARE(image.pixel(60, 98), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(60, 99), black);
        QCOMPARE(image.pixel(60, 100), black);
        QCOMPARE(image.pixel(60, 101), blue);
    }

    void everyStripLineIsEquallyThick_data()
    {
        QTest::addColumn<double>("deviceScale");
        QTest::addColumn<double>("zoom");
        for (double deviceScale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
            QTest::addRow("device %g", deviceScale) << deviceScale << 1.0;
        for (double zoom : {1.25, 1.5, 1.75, 2.5, 3.0})
            QTest::addRow("device 1.5, zoom %g", zoom) << 1.5 << zoom;
        QTest::addRow("device 2.5, zoom 1.75") << 2.5 << 1.75;
    }

    // Walks down a column through the tile (and across a row) counting the runs of
    // each colour: every line must be the same number of device pixels, and the
    // blue box must reach every line it meets.
    void everyStripLineIsEquallyThick()
    {
        QFETCH(double, deviceScale);
        QFETCH(double, zoom);
        const int pen = std::max(1, qRound(deviceScale * zoom));
        const QSize logical(200, 200);
        QImage image((QSizeF(logical) * deviceScale * zoom).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(deviceScale);
        image.fill(Qt::white);
        // 12 strips, 5 of them blue, a 1500-twip square at (151, 157) twips.
        const tiles::Primitives drawn =
            tiles::tail({.bunbo = 12, .bunsi = 5, .ookisa = 1500, .kitenx = 151, .kiteny = 157});
        QPainter painter(&image);
        kernel::paintPrimitives(painter, drawn.data(), drawn.data() + drawn.size(),
                                QRectF(QPointF(0, 0), QSizeF(logical) * zoom), {zoom, {}});
        painter.end();

        struct Run {
            QRgb colour;
            int length;
        };
        const auto runs = [&image](auto pixelAt, int count) {
            std::vector<Run> found;
            for (int i = 0; i < count; ++i) {
                const QRgb colour = pixelAt(i);
                if (found.empty() || found.back().colour != colour)
                    found.push_back({colour, 0});
                ++found.back().length;
            }
            return found;
        };
        const int middle = image.width() / 3;
        const std::vector<Run> down = runs([&](int y) { return image.pixel(middle, y); }, image.height());
        // white above, then 13 lines with 7 white and 5 blue strips between them, white below
        QCOMPARE(down.size(), std::size_t(1 + 13 + 12 + 1));
        for (std::size_t i = 1; i < down.size() - 1; i += 2) {
            QCOMPARE(down[i].colour, black);
            QCOMPARE(down[i].length, pen);
        }
        for (std::size_t i = 2; i < down.size() - 1; i += 2)
            QCOMPARE(down[i].colour, i < 2 + 2 * 7 ? qRgb(255, 255, 255) : blue);

        // across the middle of the lowest strip
        int stripRow = down[24].length / 2;
        for (std::size_t i = 0; i < 24; ++i)
            stripRow += down[i].length;
        const std::vector<Run> across = runs([&](int x) { return image.pixel(x, stripRow); }, image.width());
        QCOMPARE(across.size(), std::size_t(5)); // white, edge, blue, edge, white
        QCOMPARE(across[1].length, pen);
        QCOMPARE(across[2].colour, blue);
        QCOMPARE(across[3].length, pen);
    }

    // A picture drawn again is painted once, at its latest place in the order; the
    // surface must still look exactly like every drawing painted in turn, whether
    // it paints afresh or onto what it painted before.
    void aPictureDrawnAgainLooksAsEveryDrawingInTurn()
    {
        const tiles::Primitives tile = tiles::tail({.bunbo = 5, .bunsi = 2, .ookisa = 1500, .kitenx = 150, .kiteny = 150});
        const tiles::Primitives stack = tiles::tail2({.maisuu = 3, .tkitenx = 600});
        const tiles::Primitives covering = tiles::tail({.bunbo = 3, .bunsi = 3, .ookisa = 1500, .kitenx = 900, .kiteny = 900});
        Window window;
        window.widget.show();
        window.surface->draw(tile, u"a"_s);
        window.surface->draw(covering, u"b"_s);
        window.picture(); // painted so far onto the cache
        window.surface->draw(tile, u"a"_s);
        window.surface->draw(stack, u"c"_s);
        window.surface->draw(covering, u"b"_s);
        window.surface->draw(tile, u"a"_s);
        const QImage incremental = window.picture();

        QImage expected(window.widget.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        const tiles::Primitives &all = window.surface->primitives();
        QCOMPARE(all.size(), 3 * tile.size() + 2 * covering.size() + stack.size());
        kernel::paintPrimitives(painter, all.data(), all.data() + all.size(), QRectF(expected.rect()));
        painter.end();
        QCOMPARE(incremental, expected);

        window.widget.resize(299, 300); // a new scale or size: everything painted afresh
        window.widget.resize(300, 300);
        window.surface->erase();
        for (const auto *picture : {&tile, &covering, &tile, &stack, &covering, &tile})
            window.surface->draw(*picture, u"x"_s);
        QCOMPARE(window.picture(), expected);
    }

    // Clearing a place leaves what lies elsewhere, even partly inside it, and the
    // picture drawn there next shows on a clean place, as on a fresh surface.
    void erasesBetweenTwoPlaces()
    {
        const tiles::Inputs problem{.bunbo = 12, .bunsi = 6, .ookisa = 1500, .kitenx = 150, .kiteny = 150};
        const tiles::Inputs answer{.bunbo = 3, .bunsi = 1, .ookisa = 1500, .kitenx = 2000, .kiteny = 150};
        Window cleared;
        cleared.widget.show();
        cleared.surface->tail(problem);
        cleared.surface->tail({.bunbo = 45, .bunsi = 15, .ookisa = 1500, .kitenx = 2000, .kiteny = 150});
        cleared.surface->tail2({.maisuu = 2, .tkitenx = 1800}); // reaches into the place
        cleared.picture();
        cleared.surface->eraseBetween(2000, 3500);
        cleared.surface->tail(answer);

        Window fresh;
        fresh.widget.show();
        fresh.surface->tail(problem);
        fresh.surface->tail2({.maisuu = 2, .tkitenx = 1800});
        fresh.surface->tail(answer);
        QCOMPARE(cleared.picture(), fresh.picture());
        QCOMPARE(cleared.surface->primitives(), fresh.surface->primitives());
        QCOMPARE(cleared.surface->accessibleDescription(), fresh.surface->accessibleDescription());
    }

    void describesWhatItShows()
    {
        Window window;
        window.surface->tail({.bunbo = 8, .bunsi = 5, .ookisa = 1500, .kitenx = 0, .kiteny = 0});
        window.surface->tail2({.maisuu = 1, .tkitenx = 900});
        QCOMPARE(window.surface->accessibleDescription(), u"8等分して5個が青いタイル図、1まいの正方形"_s);
        window.surface->erase();
        QCOMPARE(window.surface->accessibleDescription(), u"何もかかれていません"_s);
    }

    void tileDescription_data()
    {
        QTest::addColumn<qint64>("bunbo");
        QTest::addColumn<qint64>("bunsi");
        QTest::addColumn<QString>("words");

        QTest::newRow("none blue") << 12LL << 0LL << u"12等分して青いところがないタイル図"_s;
        QTest::newRow("one") << 3LL << 1LL << u"3等分して1個が青いタイル図"_s;
        QTest::newRow("nine") << 12LL << 9LL << u"12等分して9個が青いタイル図"_s;
        QTest::newRow("ten") << 12LL << 10LL << u"12等分して10個が青いタイル図"_s;
        QTest::newRow("twelve") << 24LL << 12LL << u"24等分して12個が青いタイル図"_s;
        QTest::newRow("all") << 12LL << 12LL << u"12等分して12個すべてが青いタイル図"_s;
        QTest::newRow("more than the tile has")
            << 3LL << 9LL << u"3等分して9個分が青く、上に6個分の青がはみ出したタイル図"_s;
        QTest::newRow("below 0") << 4LL << -1LL << u"4等分して青いところがなく、下に1個分の青がはみ出したタイル図"_s;
        QTest::newRow("no strips") << 0LL << 0LL << u"等分できないので、かかれないタイル図"_s;
    }

    void tileDescription()
    {
        QFETCH(qint64, bunbo);
        QFETCH(qint64, bunsi);
        QFETCH(QString, words);
        QCOMPARE(kernel::tileDescription(bunbo, bunsi), words);
    }

    void tellsEachPictureOnce()
    {
        Window window;
        window.surface->tail({.bunbo = 3, .bunsi = 1, .ookisa = 1500, .kitenx = 0, .kiteny = 0});
        window.surface->tail({.bunbo = 3, .bunsi = 1, .ookisa = 1500, .kitenx = 2000, .kiteny = 0});
        window.surface->tail({.bunbo = 2, .bunsi = 1, .ookisa = 1500, .kitenx = 0, .kiteny = 2000});
        window.surface->tail({.bunbo = 3, .bunsi = 1, .ookisa = 1500, .kitenx = 0, .kiteny = 0});
        QCOMPARE(window.surface->accessibleDescription(), u"3等分して1個が青いタイル図、2等分して1個が青いタイル図"_s);
    }

    // Thousands of presses pile up the drawing; the description names the latest
    // pictures and counts the rest.
    void staysShortHoweverMuchIsDrawn()
    {
        Window window;
        for (qint64 i = 1; i <= 2900; ++i)
            window.surface->tail({.bunbo = 100 + i, .bunsi = i, .ookisa = 1500, .kitenx = 0, .kiteny = 0});
        const QString description = window.surface->accessibleDescription();
        QVERIFY2(description.size() < 250, qPrintable(description));
        QVERIFY(description.contains(u"3000等分して2900個が青いタイル図"_s));
        QVERIFY(description.contains(u"2995等分して2895個が青いタイル図"_s));
        QVERIFY(!description.contains(u"2994等分"_s));
        QVERIFY(description.endsWith(u"ほかに、前にかいた図が2894種類あります"_s));
    }

    void aGrownWindowShowsTheSamePictureAsANewOne()
    {
        const tiles::Inputs improper{.bunbo = 3, .bunsi = 9, .ookisa = 3000, .kitenx = 3000, .kiteny = 3000};
        Window grown;
        grown.widget.show();
        grown.surface->tail(improper);
        grown.surface->tail2({.maisuu = 40, .tkitenx = 4000});
        grown.picture(); // painted once at 300 × 300
        grown.widget.resize(450, 420);

        Window fresh;
        fresh.widget.show();
        fresh.widget.resize(450, 420);
        fresh.surface->tail(improper);
        fresh.surface->tail2({.maisuu = 40, .tkitenx = 4000});
        QCOMPARE(grown.picture(), fresh.picture());
        QCOMPARE(grown.picture().pixel(340, 320), blue); // a stack square beyond the old edge
    }

    void followsTheWindowSize()
    {
        Window window;
        window.widget.show();
        window.widget.resize(400, 350);
        QCOMPARE(window.surface->size(), QSize(400, 350));
    }
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
