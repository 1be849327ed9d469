/*
 * Tests the program-wide zoom: its fixed steps from 50 to 300 %, how a window built from a twip
 * table scales its controls, fonts and bars, and how keys and actions change the zoom. It also
 * checks how each window falls back to the largest step that fits the available area and names
 * that step in its title and in a report line of the menu. It also checks how the zoom asked for
 * is saved to a settings file and restored from it, and when that file must be left untouched.
 * Zoom is one shared instance, so init and cleanup reset its area and percent around each test,
 * and initTestCase points the settings at a temporary folder for the whole run.
 */
#include "kernel/widgets/layout.h"
#include "kernel/widgets/surface.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

// A small window laid out from a table as every window of the program is: a
// client of 600 × 400 pixels at 100 %.
struct Window {
    QWidget widget;

    // Positions and sizes in the table are in twips, 15 to a pixel at 100 %. The 9000 × 6000
    // client is therefore 600 × 400, and Command1 at 1500, 150, 2400, 600 is the rectangle 100,
    // 10, 160, 40 that the tests compare against.
    explicit Window(kernel::Frame frame = kernel::Frame::FixedSingle)
    {
        static const kernel::Control table[] = {
            {u"Command1"_s, Kind::Button, 1500, 150, 2400, 600, u"はじめる"_s, 12},
            {u"Text1(0)"_s, Kind::Entry, 300, 1500, 1095, 1095, {}, 36, kernel::Centred},
            {u"Label2(0)"_s, Kind::Label, 3000, 1500, 240, 720, {}, 36, kernel::AutoSize | kernel::Centred},
            {u"Label3"_s, Kind::Label, 300, 4500, 4500, 600, u"ことば"_s},
            {u"Picture1"_s, Kind::Picture, 6000, 300, 600, 600, u":/polkano.svg"_s, 0,
             kernel::Sunken | kernel::AutoSize},
        };
        static const kernel::Bar bars[] = {{u"Line1(0)"_s, 3000, 3900, 2400}};
        kernel::build(&widget, table, bars);
        kernel::setUpWindow(&widget, u"窓"_s, 9000, 6000, frame);
    }

    template <class Widget>
    Widget *control(const QString &name) const
    {
        return kernel::control<Widget>(&widget, name);
    }

    void showActive()
    {
        widget.show();
        QApplication::setActiveWindow(&widget);
        // Waits until the window is reported active, so the keyboard tests start from a window
        // that really has the focus.
        QVERIFY(QTest::qWaitForWindowActive(&widget));
    }
};

// The mean difference of two images of the same size, per channel of a pixel.
double meanDifference(const QImage &a, const QImage &b)
{
    // b is read at a's coordinates, so both images must be the same size. Each pixel adds the
    // absolute differences of its four channels, and the total is divided by four times the pixel
    // count, giving 0 for equal images and at most 255. A 2 × 2 image with one pixel off by 255 in
    // every channel gives 1020 / 16 = 63.75.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                   + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

// This is the one Zoom shared by every window and every test, so anything a test leaves in it
// carries into the next test unless cleanup undoes it.
kernel::Zoom &zoom()
{
    return kernel::Zoom::instance();
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    // No test writes the user's own settings.
    void initTestCase()
    {
        // Native user settings and XDG_CONFIG_HOME both point at the temporary folder, so
        // settingsPath() names the file the program reads and writes in every test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));
    }

    // A 4000 × 3000 area fits every step up to 300 % (1800 × 1200 for the test window), so no test
    // is capped by the real screen unless it sets a smaller area itself.
    void init() { zoom().setAvailableArea(QSize(4000, 3000)); }

    void cleanup()
    {
        // Puts the shared Zoom back to an empty area and 100 %, the state that the next test's
        // init starts from.
        zoom().setAvailableArea({});
        zoom().setPercent(100);
    }

    void walksTheSteps()
    {
        // Eight steps in from 100 go past the top, so the last two stay at 300. This shows that
        // zoomIn stops there and does not wrap.
        QList<int> seen = {zoom().percent()};
        for (int i = 0; i < 8; ++i) {
            zoom().zoomIn();
            seen << zoom().percent();
        }
        QCOMPARE(seen, (QList<int>{100, 125, 150, 175, 200, 250, 300, 300, 300}));
        zoom().zoomOut();
        QCOMPARE(zoom().percent(), 250);
        zoom().setPercent(230); // between steps: the one below
        QCOMPARE(zoom().percent(), 200);
        zoom().setPercent(100);
        seen = {zoom().percent()};
        for (int i = 0; i < 5; ++i) {
            zoom().zoomOut();
            seen << zoom().percent();
        }
        QCOMPARE(seen, (QList<int>{100, 90, 75, 67, 50, 50}));
        // 20 lies below every step, so it goes up to 50, the smallest, whereas 230 and 70 go down
        // to the step below.
        zoom().setPercent(20);
        QCOMPARE(zoom().percent(), 50);
        zoom().setPercent(70); // between steps: the one below
        QCOMPARE(zoom().percent(), 67);
    }

    void scalesWindowControlsFontsAndBars()
    {
        Window window;
        auto *button = window.control<QPushButton>(u"Command1"_s);
        auto *entry = window.control<QLineEdit>(u"Text1(0)"_s);
        auto *number = window.control<kernel::Label>(u"Label2(0)"_s);
        auto *words = window.control<kernel::Label>(u"Label3"_s);
        auto *picture = window.control<kernel::Picture>(u"Picture1"_s);
        auto *bar = window.control<QWidget>(u"Line1(0)"_s);
        // The number label sizes itself to its caption, so its width is read after the caption is
        // set. At 200 % it should roughly double, within 6 pixels, because text metrics do not
        // scale exactly.
        number->setCaption(u"88"_s);
        const int numberWidth = number->width();
        const QSize pictureSize = picture->size();
        QCOMPARE(window.widget.size(), QSize(600, 400));
        QCOMPARE(bar->geometry(), QRect(200, 159, 60, 3));

        // Every value doubles: Text1 at 300, 1500, 1095, 1095 twips is 20, 100, 73, 73 pixels at
        // 100 %, which becomes 40, 200, 146, 146, and its 36-point font becomes 72 points.
        zoom().setPercent(200);
        QCOMPARE(window.widget.size(), QSize(1200, 800));
        QCOMPARE(window.widget.minimumSize(), QSize(1200, 800)); // still a fixed size
        QCOMPARE(button->geometry(), QRect(200, 20, 320, 80));
        QCOMPARE(button->font().pointSizeF(), 24.0);
        QCOMPARE(entry->geometry(), QRect(40, 200, 146, 146));
        QCOMPARE(entry->font().pointSizeF(), 72.0);
        QCOMPARE(number->font().pointSizeF(), 72.0);
        QCOMPARE(number->caption(), u"88"_s);
        QVERIFY2(qAbs(number->width() - 2 * numberWidth) <= 6, "the label grew with its text at the new font");
        QCOMPARE(words->geometry(), QRect(40, 600, 600, 80));
        // Label3 has no font size in its table, so it starts from the application font and doubles
        // that.
        QCOMPARE(words->font().pointSizeF(), 2 * QApplication::font().pointSizeF());
        QCOMPARE(picture->pos(), QPoint(800, 40));
        QCOMPARE(picture->size(), pictureSize * 2);
        QCOMPARE(bar->geometry(), QRect(400, 318, 120, 6));

        // Going back to 100 % must give back every 100 % value exactly, with nothing left one
        // pixel off by rounding.
        zoom().setPercent(100);
        QCOMPARE(window.widget.size(), QSize(600, 400));
        QCOMPARE(button->geometry(), QRect(100, 10, 160, 40));
        QCOMPARE(entry->font().pointSizeF(), 36.0);
        QCOMPARE(number->width(), numberWidth);
        QCOMPARE(picture->size(), pictureSize);
        QCOMPARE(bar->geometry(), QRect(200, 159, 60, 3));
    }

    void aWindowOpenedLaterTakesTheZoom()
    {
        // The zoom is set before the window exists. At 150 %, 600 × 400 becomes 900 × 600, and the
        // button becomes 150, 15, 240, 60.
        zoom().setPercent(150);
        Window window(kernel::Frame::Resizable);
        QCOMPARE(window.widget.size(), QSize(900, 600));
        QCOMPARE(window.control<QPushButton>(u"Command1"_s)->geometry(), QRect(150, 15, 240, 60));
    }

    void theLargestStepIsTheOneThatFits()
    {
        Window window;
        zoom().setAvailableArea(QSize(1100, 1000)); // room for 175 % (1050 × 700), not 200 %
        QCOMPARE(zoom().largestStep(), 175);
        QAction *zoomIn = kernel::zoomAction(&window.widget, kernel::ZoomCommand::In);
        // The asked 300 % is held at 175, the largest step, and zoomIn is disabled and does
        // nothing there. One zoomOut, to 150, enables it again.
        zoom().setPercent(300);
        QCOMPARE(zoom().percent(), 175);
        QCOMPARE(window.widget.size(), QSize(1050, 700));
        QVERIFY(!zoomIn->isEnabled());
        zoom().zoomIn();
        QCOMPARE(zoom().percent(), 175);
        zoom().zoomOut();
        QVERIFY(zoomIn->isEnabled());
    }

    void aWindowTooLargeForTheZoomStaysOnTheScreen()
    {
        zoom().setPercent(200);
        zoom().setAvailableArea(QSize(1000, 1000));
        Window window; // 1200 × 800 at 200 % would not fit
        // In a 1000 × 1000 area, 175 % would need 1050 pixels across, so the window opens at 150 %
        // (900 × 600) and largestStep agrees.
        QCOMPARE(window.widget.size(), QSize(900, 600));
        QCOMPARE(zoom().largestStep(), 150);
    }

    void aGrownWindowStaysOnItsScreen()
    {
        Window window;
        window.widget.show();
        const QRect screen = window.widget.screen()->availableGeometry();
        // The window is placed about 20 pixels from the right and bottom of the available area, so
        // growing to 750 × 500 in place would cross both edges. The check covers the whole frame,
        // not only the client.
        window.widget.move(screen.right() - 620, screen.bottom() - 420);
        zoom().setPercent(125); // 750 × 500
        QVERIFY2(screen.contains(window.widget.frameGeometry()),
                 qPrintable(QVariant(window.widget.frameGeometry()).toString()));
    }

    void keysZoomEveryWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Ctrl+= zooms in as Ctrl++ does, and Ctrl+0 returns to 100 from any step, here from 300.
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << 100 << 125;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << 150 << 175;
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << 250 << 200;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << 300 << 100;
    }

    void keysZoomEveryWindow()
    {
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        Window focused;
        Window other(kernel::Frame::Resizable);
        other.widget.show();
        focused.showActive();
        zoom().setPercent(from);
        // The entry box has the focus, as it has when a window opens.
        focused.control<QLineEdit>(u"Text1(0)"_s)->setFocus();
        // The key goes to the window while the entry has the focus, and the last check shows that
        // it did not also type into the entry.
        QTest::keyClick(&focused.widget, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(zoom().percent(), to);
        QCOMPARE(focused.widget.size(), QSize(6 * to, 4 * to));
        // The other window follows on a later turn of the event loop.
        QCOMPARE(other.widget.size(), QSize(6 * from, 4 * from));
        QTRY_COMPARE(other.widget.size(), QSize(6 * to, 4 * to));
        QVERIFY(focused.control<QLineEdit>(u"Text1(0)"_s)->text().isEmpty());
    }

    // The windows not zoomed in follow it one a turn of the event loop.
    void otherWindowsFollowOneATurn()
    {
        Window focused;
        Window others[3];
        for (Window &other : others)
            other.widget.show();
        focused.showActive();
        // Counts how many of the three other windows are already at 125 % (750 × 500).
        const auto followed = [&others] {
            return std::count_if(std::begin(others), std::end(others),
                                 [](const Window &other) { return other.widget.size() == QSize(750, 500); });
        };
        QTest::keyClick(&focused.widget, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(focused.widget.size(), QSize(750, 500));
        QCOMPARE(followed(), 0);
        // Runs up to 1000 turns of the event loop and checks after each turn that at most one more
        // window has followed. The 1000 only keeps the loop from running forever.
        for (int turn = 0; turn < 1000 && followed() < 3; ++turn) {
            const auto before = followed();
            QCoreApplication::processEvents();
            QVERIFY2(followed() <= before + 1, "two windows followed in one turn");
        }
        QCOMPARE(followed(), 3);
    }

    void aMinimisedWindowIsLaidOutWhenShown()
    {
        Window focused;
        Window shown;
        Window minimised;
        shown.widget.show();
        minimised.widget.showMinimized();
        focused.showActive();
        QTest::keyClick(&focused.widget, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_COMPARE(shown.widget.size(), QSize(750, 500));
        // Once the shown window has followed, one more turn lets pending work run. The minimised
        // window must still be 600 × 400 and take 125 % only when shown; the button's 10 pixels
        // become 12.5, which rounds to 13.
        QCoreApplication::processEvents();
        QCOMPARE(minimised.widget.size(), QSize(600, 400));
        minimised.widget.showNormal();
        QCOMPARE(minimised.widget.size(), QSize(750, 500));
        QCOMPARE(minimised.control<QPushButton>(u"Command1"_s)->geometry(), QRect(125, 13, 200, 50));
    }

    // A zoomed picture shows its 100 % image scaled at once and the SVG rendered
    // sharp at its new size on the next turn.
    void thePictureIsSharpAfterTheFrame()
    {
        Window window;
        auto *picture = window.control<kernel::Picture>(u"Picture1"_s);
        zoom().setPercent(200);
        const QRect inside = picture->rect().adjusted(4, 4, -4, -4); // within the sunken border
        QImage sharp(inside.size(), QImage::Format_ARGB32_Premultiplied);
        // The reference is the SVG drawn at the full inner size over the window colour, which is
        // how the sharp picture should look in the end.
        sharp.fill(window.widget.palette().color(QPalette::Window)); // the window shows through
        QPainter painter(&sharp);
        QSvgRenderer(u":/polkano.svg"_s).render(&painter);
        painter.end();
        const auto shownNow = [&] {
            return picture->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(inside);
        };
        // Grabbed straight after the zoom, the picture is the stretched 100 % image. It must
        // differ from the sharp rendering but be at least twice as close to it as a blank area is.
        const QImage scaled = shownNow();
        QCOMPARE(scaled.size(), sharp.size());
        QImage blank(sharp.size(), sharp.format());
        blank.fill(window.widget.palette().color(QPalette::Window));
        QVERIFY(scaled != sharp);
        QVERIFY2(meanDifference(scaled, sharp) < meanDifference(blank, sharp) / 2,
                 "the scaled image shows the picture");
        // Within QTRY's timeout, the picture must match the sharp rendering to a mean difference
        // of under 0.1 per channel.
        QTRY_VERIFY(meanDifference(shownNow(), sharp) < 0.1);
    }

    void fullScreenCentresTheLargestFittingZoom_data()
    {
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("F11") << int(Qt::Key_F11);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void fullScreenCentresTheLargestFittingZoom()
    {
        QFETCH(int, leaveKey);
        zoom().setAvailableArea(QSize(1300, 900)); // 200 % (1200 × 800) is the largest that fits
        Window window;
        window.showActive();
        auto *button = window.control<QPushButton>(u"Command1"_s);
        QTest::keyClick(&window.widget, Qt::Key_Escape); // not full screen: Esc does nothing
        QVERIFY(!window.widget.isFullScreen());

        QTest::keyClick(&window.widget, Qt::Key_F11);
        QVERIFY(window.widget.isFullScreen());
        QCOMPARE(zoom().percent(), 100); // the other windows keep the program's zoom
        // Only this window is scaled, by a factor of 2, with its 1200 × 800 client centred in 1300
        // × 900. That leaves (1300 − 1200) / 2 = 50 and (900 − 800) / 2 = 50, so the button at
        // 200, 20 is placed at 250, 70.
        QCOMPARE(kernel::scaleOf(&window.widget).factor, 2.0);
        QCOMPARE(kernel::scaleOf(&window.widget).origin, QPoint(50, 50));
        QCOMPARE(button->geometry(), QRect(250, 70, 320, 80));
        QVERIFY(kernel::zoomAction(&window.widget, kernel::ZoomCommand::FullScreen)->isChecked());

        // Both F11 and Esc leave full screen, returning to the fixed 600 × 400 size with the
        // maximum size included.
        QTest::keyClick(&window.widget, Qt::Key(leaveKey));
        QVERIFY(!window.widget.isFullScreen());
        QCOMPARE(window.widget.size(), QSize(600, 400));
        QCOMPARE(window.widget.maximumSize(), QSize(600, 400));
        QCOMPARE(button->geometry(), QRect(100, 10, 160, 40));
    }

    void drawingsReplayAtTheZoom()
    {
        Window window;
        QPalette palette = window.widget.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.widget.setPalette(palette);
        auto *surface = new kernel::DrawingSurface(&window.widget);
        // The drawing is made at 100 % and then the zoom changes, so it must be drawn again at 200
        // %. 1500 twips are 100 pixels at 100 % and 200 pixels at 200 %.
        surface->tail({.bunbo = 4, .bunsi = 1, .ookisa = 1500, .kitenx = 1500, .kiteny = 3000});
        zoom().setPercent(200);
        const QImage image = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grab covers the whole client at 200 %.
        QCOMPARE(image.size(), QSize(1200, 800));
        // The square from 200 to 400 pixels, its lines 2 pixels thick, 50 pixels apart.
        QCOMPARE(image.pixel(300, 399), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(300, 400), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(300, 401), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(300, 449), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(300, 451), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(300, 550), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(300, 551), qRgb(0, 0, 255));
        // On the square's left edge, x 199 is on the line and x 197 is outside it.
        QCOMPARE(image.pixel(199, 420), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(197, 420), qRgb(255, 255, 255));
    }

    void rememberedForTheNextStart_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<int>("restored");
        // A saved value that is not a step, such as 130 between 125 and 150, restores 100 instead
        // of the step below as setPercent would give. Text that reads as a step is accepted.
        QTest::newRow("missing") << QVariant() << 100;
        QTest::newRow("175") << QVariant(175) << 175;
        QTest::newRow("300 as text") << QVariant(u"300"_s) << 300;
        QTest::newRow("not a number") << QVariant(u"大きく"_s) << 100;
        QTest::newRow("not a step") << QVariant(130) << 100;
        QTest::newRow("negative") << QVariant(-200) << 100;
    }

    void rememberedForTheNextStart()
    {
        QFETCH(QVariant, saved);
        QFETCH(int, restored);
        {
            QSettings settings(u"polkano"_s, u"polkano"_s);
            settings.setValue(u"zoom"_s, saved);
            // An invalid QVariant row removes the key, so the file holds no zoom at all.
            if (!saved.isValid())
                settings.remove(u"zoom"_s);
        }
        zoom().restore();
        QCOMPARE(zoom().percent(), restored);
        // A change after restore is written back, and must appear as the line zoom=250.
        zoom().setPercent(250);
        // Read as the file stands: QSettings keeps what it read of a file until it
        // sees the file change, and a file replaced within the same second can look
        // unchanged to it.
        QFile file(QSettings(u"polkano"_s, u"polkano"_s).fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().split('\n').contains("zoom=250"));
    }

    void theFileIsNotWrittenAtStart()
    {
        const QByteArray text = "; 教室の電子黒板に合わせた\n[General]\nzoom=175\n";
        // Comparing both the bytes and the modification time shows that restore left the file
        // exactly as written.
        writeSettings(text);
        const QDateTime written = QFileInfo(settingsPath()).lastModified();
        zoom().restore();
        QCOMPARE(zoom().percent(), 175);
        QCOMPARE(settingsText(), text);
        QCOMPARE(QFileInfo(settingsPath()).lastModified(), written);
    }

    void aFileThatCannotBeReadIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The binary row is built with an explicit length of 9, so the embedded NUL byte and the
        // text after it are kept.
        QTest::newRow("a line that is no setting") << QByteArray("大きさは150にする\nzoom=150\n");
        QTest::newRow("an unclosed group") << QByteArray("[General\nzoom=150\n");
        QTest::newRow("binary") << QByteArray("\x01\x02\xff\xfe\x00zoom", 9);
    }

    void aFileThatCannotBeReadIsLeftAlone()
    {
        QFETCH(QByteArray, text);
        writeSettings(text);
        zoom().restore();
        // An unreadable file restores 100, and later zoom changes still work in memory, but the
        // file's bytes must stay unchanged.
        QCOMPARE(zoom().percent(), 100);
        zoom().setPercent(250);
        zoom().zoomOut();
        QCOMPARE(zoom().percent(), 200);
        QCOMPARE(settingsText(), text);
    }

    void nothingIsWrittenWithoutAConfigurationFolder_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("configHome");
        // A null QByteArray unsets the variable but an empty one sets it, so the first two rows
        // differ: the variables missing against the variables present and empty.
        QTest::newRow("neither") << QByteArray() << QByteArray();
        QTest::newRow("both empty") << QByteArray("") << QByteArray("");
        QTest::newRow("relative folders") << QByteArray("home") << QByteArray(".config");
    }

    void nothingIsWrittenWithoutAConfigurationFolder()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, configHome);
        QFile::remove(settingsPath());
        // HOME is saved so it can be put back; XDG_CONFIG_HOME is put back from settingsFolder, as
        // initTestCase set it.
        const QByteArray realHome = qgetenv("HOME");
        setOrUnset("HOME", home);
        setOrUnset("XDG_CONFIG_HOME", configHome);
        zoom().restore();
        zoom().setPercent(250);
        // Both variables are restored before any check, because a failing QCOMPARE returns from
        // the test and would leave them changed for the tests after it.
        qputenv("HOME", realHome);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));
        QCOMPARE(zoom().percent(), 250);
        QVERIFY(!QFile::exists(settingsPath()));
        // With HOME empty or unset, a configuration path could come out as /.config, so that file
        // is checked as well.
        QVERIFY(!QFile::exists(u"/.config/polkano/polkano.conf"_s));
    }

    // 300 % kept from a large screen, on a screen where the window shows 150 %.
    void theZoomAskedForOutlivesASmallScreen()
    {
        // 300 % is asked for, but in 1000 × 650 even 175 % (1050 across) does not fit, so the
        // window shows 150 %. Restoring must leave the file as it is.
        writeSettings("[General]\nzoom=300\n");
        zoom().restore();
        zoom().setAvailableArea(QSize(1000, 650));
        Window window;
        QCOMPARE(window.widget.size(), QSize(900, 600));
        QCOMPARE(settingsText(), QByteArray("[General]\nzoom=300\n"));
        QAction *zoomOut = kernel::zoomAction(&window.widget, kernel::ZoomCommand::Out);
        QVERIFY(zoomOut->isEnabled());
        // zoomOut goes one step below what the window shows, from 150 to 125, and 125 is what gets
        // saved.
        zoom().zoomOut();
        QCOMPARE(window.widget.size(), QSize(750, 500));
        QCOMPARE(zoom().percent(), 125);
        QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value(u"zoom"_s).toInt(), 125);
        // Where only 100 % fits, 縮小 steps down from there.
        zoom().setAvailableArea(QSize(4000, 3000));
        zoom().setPercent(300);
        // In 700 × 500 only 100 % fits, because 125 % needs 750 across. The asked 300 is kept, and
        // zoomOut goes to 90, the step below 100, giving 540 × 360.
        zoom().setAvailableArea(QSize(700, 500));
        Window small;
        QCOMPARE(small.widget.size(), QSize(600, 400));
        QCOMPARE(zoom().percent(), 300);
        QVERIFY(zoomOut->isEnabled());
        zoom().zoomOut();
        QCOMPARE(zoom().percent(), 90);
        QCOMPARE(small.widget.size(), QSize(540, 360));
    }

    // A window too large for its screen at the zoom asked for shows the largest
    // step that fits, below 100 % too, and says so in its title and in the 表示
    // menu; a zoom asked for below 100 % is said nowhere.
    void aWindowShowsTheLargestStepThatFits_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("detail"); // the report's tooltip
        const QString oneWindow = u"（画面に合わせて小さく表示：１つの画面）"_s;
        const QString heading = u"画面に合わせて小さく表示している画面：\n"_s;
        QTest::newRow("fits at 100 %, not at 125 %")
            << 100 << QSize(700, 500) << QSize(600, 400) << u"窓"_s
            << u"大きさ 100%（画面にこれより大きく表示する場所がありません）"_s << QString();
        QTest::newRow("90 %") << 100 << QSize(560, 380) << QSize(540, 360) << u"窓（画面に合わせて 90%）"_s
                              << u"大きさ 100%"_s + oneWindow << heading + u"窓は 90%"_s;
        QTest::newRow("75 %") << 100 << QSize(460, 310) << QSize(450, 300) << u"窓（画面に合わせて 75%）"_s
                              << u"大きさ 100%"_s + oneWindow << heading + u"窓は 75%"_s;
        // 450 × 299 misses 75 % (450 × 300) by one pixel of height, so 67 % is shown: 600 × 0.67 =
        // 402 by 268.
        QTest::newRow("67 %") << 100 << QSize(450, 299) << QSize(402, 268) << u"窓（画面に合わせて 67%）"_s
                              << u"大きさ 100%"_s + oneWindow << heading + u"窓は 67%"_s;
        // At 200 × 150 even 50 % (300 × 200) is too large, but it is shown anyway.
        QTest::newRow("nothing fits: the smallest")
            << 100 << QSize(200, 150) << QSize(300, 200) << u"窓（画面に合わせて 50%）"_s
            << u"大きさ 100%"_s + oneWindow << heading + u"窓は 50%"_s;
        QTest::newRow("200 % asked, 150 % fits") << 200 << QSize(1000, 650) << QSize(900, 600)
                                                 << u"窓（画面に合わせて 150%）"_s
                                                 << u"大きさ 200%"_s + oneWindow << heading + u"窓は 150%"_s;
        // 75 % is asked for and fits, so nothing is reported as reduced: the title is plain and
        // there is no detail.
        QTest::newRow("75 % asked") << 75 << QSize(4000, 3000) << QSize(450, 300) << u"窓"_s << u"大きさ 75%"_s
                                    << QString();
    }

    void aWindowShowsTheLargestStepThatFits()
    {
        QFETCH(int, asked);
        QFETCH(QSize, area);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(QString, report);
        QFETCH(QString, detail);
        zoom().setPercent(asked);
        zoom().setAvailableArea(area);
        Window window;
        window.widget.show();
        QCOMPARE(window.widget.size(), size);
        if (size.width() < area.width()) // the smallest step shows even where nothing fits
            QVERIFY2(QRect(QPoint(), area).contains(QRect(QPoint(), window.widget.frameGeometry().size())),
                     "the frame fits the area");
        QCOMPARE(window.widget.windowTitle(), title);
        QAction *line = kernel::zoomReportAction(&window.widget);
        QCOMPARE(line->text(), report);
        // The menu line must be 40 characters at most.
        QVERIFY(line->text().size() <= 40);
        // Naming windows, the line can be pointed at for its tooltip; else it is greyed.
        QCOMPARE(line->toolTip(), detail.isEmpty() ? report : detail);
        QCOMPARE(line->isEnabled(), !detail.isEmpty());
        QCOMPARE(zoom().percent(), asked); // the zoom asked for is kept
        // The controls keep their places in the smaller window.
        const double factor = size.width() / 600.0;
        QCOMPARE(window.control<QPushButton>(u"Command1"_s)->geometry(),
                 QRect(qRound(100 * factor), qRound(10 * factor), qRound(160 * factor), qRound(40 * factor)));
    }

    // Each window its own step: the report groups them, follows the windows as they
    // open, close and get more room, and the titles with it.
    void theReportNamesTheWindowsThatShowLess()
    {
        zoom().setAvailableArea(QSize(700, 500));
        // Builds bare windows from a twip size, without controls, at 15 twips to a pixel.
        const auto window = [](const QString &caption, int widthTwips, int heightTwips) {
            auto widget = std::make_unique<QWidget>();
            kernel::setUpWindow(widget.get(), caption, widthTwips, heightTwips, kernel::Frame::Resizable);
            return widget;
        };
        const auto fits = window(u"ア"_s, 9000, 6000);    // 600 × 400
        auto wide = window(u"イ"_s, 12000, 7500);         // 800 × 500: 75 %
        auto tall = window(u"ウ"_s, 9000, 8100);          // 600 × 540: 90 %
        auto large = window(u"エ"_s, 15000, 9000);        // 1000 × 600: 67 %
        auto wider = window(u"オ"_s, 12000, 6000);        // 800 × 400: 75 %
        // The report taken from any one window covers all open windows. Four of the five show less
        // than 100 %, listed from the largest step down, with the windows on one step joined by ・.
        QAction *report = kernel::zoomReportAction(fits.get());
        QCOMPARE(report->text(), u"大きさ 100%（画面に合わせて小さく表示：４つの画面）"_s);
        QCOMPARE(report->toolTip(), u"画面に合わせて小さく表示している画面：\nウは 90%\nイ・オは 75%\nエは 67%"_s);
        QCOMPARE(wide->windowTitle(), u"イ（画面に合わせて 75%）"_s);
        QCOMPARE(fits->windowTitle(), u"ア"_s);
        // Destroyed windows drop out of the report at once.
        large.reset();
        tall.reset();
        QCOMPARE(report->text(), u"大きさ 100%（画面に合わせて小さく表示：２つの画面）"_s);
        QCOMPARE(report->toolTip(), u"画面に合わせて小さく表示している画面：\nイ・オは 75%"_s);
        // At 1000 × 700 every window fits at 100 %, so the report and titles turn plain and イ
        // returns to 800 × 500. Shrinking the area again refits it to 600 × 375.
        zoom().setAvailableArea(QSize(1000, 700));
        QCOMPARE(report->text(), u"大きさ 100%"_s);
        QCOMPARE(wide->windowTitle(), u"イ"_s);
        QCOMPARE(wide->size(), QSize(800, 500));
        zoom().setAvailableArea(QSize(700, 500));
        QCOMPARE(wide->windowTitle(), u"イ（画面に合わせて 75%）"_s);
        QCOMPARE(wide->size(), QSize(600, 375));
    }

    // 縮小 and 標準の大きさ go from the zoom asked for, whatever a window too large
    // for its screen shows; 拡大 goes no further than the windows fit.
    void theStepsGoFromTheZoomAskedFor()
    {
        // In 700 × 500 the 600 × 400 window fits only 100 %, so zoomIn is disabled from the start.
        zoom().setAvailableArea(QSize(700, 500));
        Window fits;
        QWidget wide;
        kernel::setUpWindow(&wide, u"イ"_s, 12000, 7500, kernel::Frame::Resizable); // 75 % fits
        QAction *zoomIn = kernel::zoomAction(&fits.widget, kernel::ZoomCommand::In);
        QVERIFY(!zoomIn->isEnabled());
        // At 90 %, イ would be 720 across, still too wide, so it stays at 75 % (600 × 375).
        kernel::zoomAction(&fits.widget, kernel::ZoomCommand::Out)->trigger();
        QCOMPARE(zoom().percent(), 90);
        QCOMPARE(fits.widget.size(), QSize(540, 360));
        QCOMPARE(wide.size(), QSize(600, 375));
        QVERIFY(zoomIn->isEnabled());
        // Two more steps reach 67 %, below what イ needs, so it now shows the asked zoom at 536 ×
        // 335 and its title loses the note.
        zoom().zoomOut();
        zoom().zoomOut();
        QCOMPARE(zoom().percent(), 67);
        QCOMPARE(wide.windowTitle(), u"イ"_s);
        QCOMPARE(wide.size(), QSize(536, 335));
        // Normal returns to 100 % whatever the windows show, and イ's title note comes back on a
        // later turn.
        kernel::zoomAction(&fits.widget, kernel::ZoomCommand::Normal)->trigger();
        QCOMPARE(zoom().percent(), 100);
        QCOMPARE(fits.widget.size(), QSize(600, 400));
        QTRY_COMPARE(wide.windowTitle(), u"イ（画面に合わせて 75%）"_s); // on a later turn
        // 300 is held at 100, the largest step here.
        zoom().setPercent(300);
        QCOMPARE(zoom().percent(), 100);
    }

private:
    // Names the INI file under the folder set in initTestCase, with organisation and application
    // both polkano as in the QSettings calls above.
    QString settingsPath() const { return settingsFolder.filePath(u"polkano/polkano.conf"_s); }

    void writeSettings(const QByteArray &text) const
    {
        // The polkano subfolder may not exist yet in a fresh temporary folder.
        QDir().mkpath(settingsFolder.filePath(u"polkano"_s));
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QByteArray settingsText() const
    {
        QFile file(settingsPath());
        // A missing or unreadable file reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void setOrUnset(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    // Created with the test object and removed with it, so every test's settings last only for the
    // run.
    QTemporaryDir settingsFolder;
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
