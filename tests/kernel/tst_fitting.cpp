#include "kernel/widgets/fitting.h"
#include "kernel/widgets/fittinghold.h"
#include "kernel/widgets/layout.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a text needs at a size, in the shapes texts take: in proportion to the
// size, with a fixed part (a margin, a cursor), in whole pixels, level over a
// range (a part that keeps its place until the part before reaches it), and in
// steps of whole lines (a wrapped text).
using Shape = std::function<double(double points)>;

Shape proportional(double atFull, double full)
{
    return [=](double points) { return atFull * points / full; };
}

Shape withFixedPart(double fixed, double perPoint)
{
    return [=](double points) { return fixed + perPoint * points; };
}

Shape inWholePixels(double roomPixels, double pixelsPerPoint)
{
    return [=](double points) { return std::ceil(pixelsPerPoint * points) / roomPixels; };
}

// Glyphs shrink a little less than the size: a smaller text is a little wider
// than in proportion, by a share of a pixel a glyph.
Shape widerWhenSmaller(double atFull, double full, double glyphs, double roomPixels)
{
    return [=](double points) { return atFull * points / full + glyphs * 0.3 / roomPixels; };
}

Shape levelBelow(double edge, double level, double perPoint)
{
    return [=](double points) { return points >= edge ? perPoint * points : points > edge * 0.75 ? level : 0.8; };
}

Shape inLines(double lineWidth, double textWidthPerPoint, double room)
{
    return [=](double points) {
        const double lines = std::ceil(textWidthPerPoint * points / lineWidth);
        return lines * 1.2 * points / room;
    };
}

// Qt draws a font at a whole number of pixels; a text measures as the pixels it is
// drawn at, so a shape is taken at the point size those pixels make. A 72-point
// font is an inch tall: its pixels are the screen's dots per inch.
double pixelsPerPoint()
{
    QFont inch;
    inch.setPointSizeF(72);
    return QFontInfo(inch).pixelSize() / 72.0;
}

double drawnPoints(const QFont &font)
{
    return QFontInfo(font).pixelSize() / pixelsPerPoint();
}

// The largest size drawn at whole pixels at which the shape fits.
double largestBySearch(const Shape &need, double full)
{
    for (double pixels = std::round(full * pixelsPerPoint()); pixels / pixelsPerPoint() >= kernel::smallestPoints;
         --pixels)
        if (need(pixels / pixelsPerPoint()) <= 1)
            return pixels / pixelsPerPoint();
    return kernel::smallestPoints;
}

} // namespace

class FittingTest : public QObject
{
    Q_OBJECT

private slots:
    void takesTheLargestFittingSize_data();
    void takesTheLargestFittingSize();
    void textThatFitsKeepsItsFullSize();
    void textThatNeverFitsTakesTheSmallestSize();
    void heldHandlerFitsItsWindowOnceWhenItReturns();
    void heldFittingIsDoneBeforeThePaint();
    void windowMayGoWhileItsFittingIsHeld();
};

void FittingTest::takesTheLargestFittingSize_data()
{
    QTest::addColumn<Shape>("need");
    QTest::addColumn<double>("full");
    QTest::addColumn<int>("mostMeasurements");

    QTest::newRow("twice its room") << proportional(2, 36) << 36.0 << 3;
    QTest::newRow("ten times its room") << proportional(10, 72) << 72.0 << 3;
    QTest::newRow("a hair too wide") << proportional(1.01, 12) << 12.0 << 3;
    QTest::newRow("a fixed part beside it") << withFixedPart(0.3, 0.05) << 36.0 << 5;
    QTest::newRow("whole pixels") << inWholePixels(100, 7.3) << 36.0 << 4;
    QTest::newRow("a little wider when smaller") << widerWhenSmaller(2.7, 90, 5, 110) << 90.0 << 2;
    QTest::newRow("level over a range") << levelBelow(20, 1.002, 0.07) << 36.0 << 8;
    QTest::newRow("wrapped in lines") << inLines(300, 40, 120) << 27.0 << 8;
}

void FittingTest::takesTheLargestFittingSize()
{
    QFETCH(Shape, need);
    QFETCH(double, full);
    QFETCH(int, mostMeasurements);
    int measurements = 0;
    QFont font;
    font.setPointSizeF(full);
    const double points = drawnPoints(kernel::largestFitting(font, [&](const QFont &tried) {
        ++measurements;
        return need(drawnPoints(tried));
    }));
    QVERIFY2(need(points) <= 1, qPrintable(u"%1 pt does not fit"_s.arg(points)));
    const double largest = largestBySearch(need, full);
    // Within a twentieth of the largest size that fits, as halving to the last
    // step would find it.
    QVERIFY2(points >= largest * 0.95, qPrintable(u"%1 pt where %2 pt fits"_s.arg(points).arg(largest)));
    QVERIFY2(measurements <= mostMeasurements, qPrintable(u"%1 measurements"_s.arg(measurements)));
}

void FittingTest::textThatFitsKeepsItsFullSize()
{
    int measurements = 0;
    QFont font;
    font.setPointSizeF(24);
    const QFont fitting = kernel::largestFitting(font, [&](const QFont &) {
        ++measurements;
        return 0.5;
    });
    QCOMPARE(fitting.pointSizeF(), 24.0);
    QCOMPARE(measurements, 1);
}

void FittingTest::textThatNeverFitsTakesTheSmallestSize()
{
    QFont font;
    font.setPointSizeF(36);
    QCOMPARE(kernel::largestFitting(font, [](const QFont &) { return 1.5; }).pointSizeF(), kernel::smallestPoints);
}

namespace {

// A window with a label and a button whose handler sets the label's caption many
// times; it counts its fittings.
class CaptionsWindow : public QWidget
{
public:
    CaptionsWindow()
    {
        const kernel::Control table[] = {
            {u"Label1"_s, kernel::Kind::Label, 120, 120, 1800, 600, {}, 0, kernel::Centred},
            {u"Command1"_s, kernel::Kind::Button, 120, 900, 1800, 600, u"つぎ"_s},
        };
        kernel::build(this, table);
        kernel::setFitting(this, [this] { ++fittings; });
        kernel::connectButtons(this, {{u"Command1"_s, &CaptionsWindow::Command1_Click}});
    }

    void Command1_Click()
    {
        for (int number = 1; number <= 30; ++number)
            kernel::control<kernel::Label>(this, u"Label1"_s)->setCaption(QString::number(number));
        if (afterCaptions)
            afterCaptions();
    }

    int fittings = 0;
    std::function<void()> afterCaptions;
};

} // namespace

void FittingTest::heldHandlerFitsItsWindowOnceWhenItReturns()
{
    CaptionsWindow window;
    window.fittings = 0;
    kernel::control<QPushButton>(&window, u"Command1"_s)->click();
    QCOMPARE(window.fittings, 1);
    // A caption set outside a handler is fitted at once.
    kernel::control<kernel::Label>(&window, u"Label1"_s)->setCaption(u"7"_s);
    QCOMPARE(window.fittings, 2);
}

void FittingTest::heldFittingIsDoneBeforeThePaint()
{
    CaptionsWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int fittingsWhenPainted = -1;
    window.afterCaptions = [&] {
        // As a message box's own event loop would, while the handler waits in it.
        window.update();
        QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        fittingsWhenPainted = window.fittings;
    };
    window.fittings = 0;
    kernel::control<QPushButton>(&window, u"Command1"_s)->click();
    QCOMPARE(fittingsWhenPainted, 1);
    QCOMPARE(window.fittings, 1);
}

void FittingTest::windowMayGoWhileItsFittingIsHeld()
{
    auto *window = new CaptionsWindow;
    window->afterCaptions = [window] { delete window; };
    const QPointer<QWidget> watched(window);
    {
        const kernel::HeldFitting outer(window);
        kernel::control<QPushButton>(window, u"Command1"_s)->click();
    }
    QVERIFY(!watched);
}

QTEST_MAIN(FittingTest)
#include "tst_fitting.moc"
