// Every window of the program on a real desktop, as tests/app/desktop_session.py
// starts one: under a window manager that frames the windows beside a taskbar that
// reserves the bottom of the screen (X11), or under a Wayland compositor. Each
// window opens, fits the screen's available area with its frame, follows the zoom
// and fits at 200 %, and closes; a right answer in either quiz shows the dog.

#include "app/program.h"
#include "support/recorders.h"

#include "kernel/widgets/layout.h"
#include "kernel/zoom/zoom.h"
#include "quiz/bark.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>


#include <memory>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Generous: a window manager and a compositor answer within a fraction of it; it
// only keeps a hung desktop from holding the test for ever.
constexpr int hangGuard = 30000;

bool onX11()
{
    return QGuiApplication::platformName() == u"xcb"_s;
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

QString rectText(const QRect &rect)
{
    return u"%1×%2 at (%3, %4)"_s.arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

QRect availableArea(const QWidget *window)
{
    return (window->screen() ? window->screen() : QGuiApplication::primaryScreen())->availableGeometry();
}

// On X11, what the X server itself says, in device pixels: Qt keeps a copy of a
// window's frame that it learns anew only when the window is next moved or
// resized, and a window mapped a moment before the window manager framed it can
// go without one in Qt.
struct X11Desktop {
    QRect frame;     // the window with the frame that the window manager put around it
    QRect workArea;  // the screen less the taskbar's strut (_NET_WORKAREA)
    bool framed = false;
};

template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

XcbReply<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return {atom ? xcb_get_property_reply(connection,
                                          xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                                          nullptr)
                 : nullptr,
            &std::free};
}

// The four cardinals of a property, or none when it is not set.
std::vector<uint32_t> cardinals(const XcbReply<xcb_get_property_reply_t> &reply)
{
    if (!reply || xcb_get_property_value_length(reply.get()) != 16)
        return {};
    const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {value, value + 4};
}

X11Desktop x11Desktop(const QWidget *window)
{
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const XcbReply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr),
                                                  &std::free);
    const XcbReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
        &std::free);
    const std::vector<uint32_t> extents = cardinals(property(connection, id, "_NET_FRAME_EXTENTS"));
    const std::vector<uint32_t> workArea = cardinals(property(connection, root, "_NET_WORKAREA"));
    if (!size || !place || extents.empty() || workArea.empty())
        return {};
    // _NET_FRAME_EXTENTS: left, right, top, bottom; _NET_WORKAREA: x, y, width, height.
    const QRect client(place->dst_x, place->dst_y, size->width, size->height);
    return {client.adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3])),
            QRect(int(workArea[0]), int(workArea[1]), int(workArea[2]), int(workArea[3])),
            extents != std::vector<uint32_t>(4, 0)};
}

// Framed by the desktop: by the window manager on X11, with the decorations that
// Qt draws itself on Wayland.
bool framed(const QWidget *window)
{
    if (onX11())
        return x11Desktop(window).framed;
    return window->frameGeometry().size() != window->size();
}

// The whole window, frame and all, inside the available area. Wayland tells a
// window nothing of where it stands: there only its size can be measured.
bool fits(const QWidget *window)
{
    if (onX11()) {
        const X11Desktop desktop = x11Desktop(window);
        return desktop.workArea.contains(desktop.frame);
    }
    const QRect frame = window->frameGeometry();
    const QRect area = availableArea(window);
    return frame.width() <= area.width() && frame.height() <= area.height();
}

QString fitText(const QWidget *window)
{
    QString text = u"%1: frame %2, available area %3 of the screen %4"_s.arg(
        window->objectName(), rectText(window->frameGeometry()), rectText(availableArea(window)),
        rectText(window->screen() ? window->screen()->geometry() : QRect()));
    if (onX11()) {
        const X11Desktop desktop = x11Desktop(window);
        text += u"; in device pixels frame %1, work area %2"_s.arg(rectText(desktop.frame), rectText(desktop.workArea));
    }
    return text;
}

const kernel::ZoomedWindow *zoomOf(const QWidget *window)
{
    for (const kernel::ZoomedWindow *zoomed : kernel::Zoom::instance().windows())
        if (zoomed->widget() == window)
            return zoomed;
    return nullptr;
}

double drawFor(qint64 value, qint64 count, qint64 base)
{
    return UniformSequence::drawFor(value, count, base);
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(onX11() || onWayland(),
                 qPrintable(u"runs on a desktop that tests/app/desktop_session.py starts, not on "_s
                            + QGuiApplication::platformName()));
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // The window manager takes the taskbar's strut off the available area as
        // soon as both run; Wayland tells a client nothing of panels.
        if (onX11())
            QTRY_VERIFY2_WITH_TIMEOUT(screen->availableGeometry().height() < screen->geometry().height(),
                                      "no taskbar has reserved the bottom of the screen", hangGuard);
        qInfo("%s: screen %s, available %s, device pixel ratio %g", qPrintable(QGuiApplication::platformName()),
              qPrintable(rectText(screen->geometry())), qPrintable(rectText(screen->availableGeometry())),
              screen->devicePixelRatio());
    }

    void init()
    {
        messages = std::make_unique<MessageRecorder>();
        barks = 0;
        quiz::setBarkPlayer([this] { ++barks; });
        program = std::make_unique<Program>();
        program->showLauncher();
        QVERIFY(settled(program->window(u"mainForm"_s)));
    }

    void cleanup()
    {
        program.reset();
        kernel::Zoom::instance().setPercent(100);
        quiz::setBarkPlayer({});
        messages.reset();
    }

    void everyWindowOpensFitsZoomsAndCloses_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : Program::windowNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyWindowOpensFitsZoomsAndCloses()
    {
        QFETCH(QString, name);
        QPointer<QWidget> window = program->show(name);
        QVERIFY(settled(window));
        const kernel::ZoomedWindow *zoomed = zoomOf(window);
        QVERIFY(zoomed);
        const int stepAt100 = zoomed->shownStep();
        const QSize sizeAt100 = window->size();

        kernel::Zoom::instance().setPercent(200);
        QVERIFY(settled(window));
        QVERIFY2(zoomed->shownStep() >= stepAt100 && zoomed->shownStep() <= 200,
                 qPrintable(u"%1 shows %2 % at a zoom of 200 %"_s.arg(name).arg(zoomed->shownStep())));

        // Half of 100 % fits any screen: every window shows it, smaller than before.
        kernel::Zoom::instance().setPercent(50);
        QVERIFY(settled(window));
        QCOMPARE(zoomed->shownStep(), 50);
        QVERIFY2(window->width() < sizeAt100.width() && window->height() < sizeAt100.height(),
                 qPrintable(fitText(window)));

        kernel::Zoom::instance().setPercent(100);
        QVERIFY(settled(window));
        // Back to its size, but for the rounding of a length to whole device pixels.
        const QSize off = window->size() - sizeAt100;
        QVERIFY2(qAbs(off.width()) <= 1 && qAbs(off.height()) <= 1, qPrintable(fitText(window)));

        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window, hangGuard);
        QVERIFY(!program->window(name));
    }

    // The zoom kept from the last run is in force before the desktop has framed any
    // window of the program: the first window, the launcher or any other, is fitted
    // again as its frame comes and fits all the same.
    void theFirstWindowFitsAtTheZoomOfTheLastRun_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("name");
        // ナムリ and ケスタ, for one, fit 1366 × 768 at 150 % at 100 % only without a frame.
        for (int percent : {100, 200, 300}) {
            for (const QString &name : Program::windowNames())
                QTest::addRow("%s %d%%", qPrintable(name), percent) << percent << name;
        }
    }

    void theFirstWindowFitsAtTheZoomOfTheLastRun()
    {
        QFETCH(int, percent);
        QFETCH(QString, name);
        program.reset();
        kernel::Zoom::instance().setPercent(percent);
        program = std::make_unique<Program>();
        QVERIFY(settled(program->show(name)));
    }

    // Every window open at once at 200 %, each framed and inside the available area.
    void everyWindowFitsWithTheOthersOpen()
    {
        kernel::Zoom::instance().setPercent(200);
        for (const QString &name : Program::windowNames())
            QVERIFY(settled(program->show(name)));
        for (const QString &name : Program::windowNames())
            QVERIFY2(fits(program->window(name)), qPrintable(fitText(program->window(name))));
    }

    void aRightAnswerShowsTheDog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("check");
        QTest::addColumn<int>("percent");
        for (int percent : {100, 200}) {
            const QString zoom = u" %1%"_s.arg(percent);
            QTest::newRow(qPrintable(u"ケスタ"_s + zoom)) << u"yakumonForm"_s << u"Command1(0)"_s << u"Command5"_s << percent;
            QTest::newRow(qPrintable(u"ヴォリン"_s + zoom)) << u"tuuwanForm"_s << u"Command1"_s << u"Command2"_s << percent;
        }
    }

    void aRightAnswerShowsTheDog()
    {
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(QString, check);
        QFETCH(int, percent);
        // 6/12 in ケスタ; 1/4 and 1/6 in ヴォリン.
        const UniformSequence draws{drawFor(4, 8, 2), drawFor(2, 3, 1), drawFor(3, 8, 2),
                                    drawFor(4, 9, 2), drawFor(6, 9, 2), drawFor(1, 3, 1), drawFor(1, 5, 1)};
        kernel::Zoom::instance().setPercent(percent);
        QWidget *window = program->show(name);
        QVERIFY(settled(window));
        kernel::control<QPushButton>(window, start)->click();
        typeRightAnswer(window);

        bool dogShown = false;
        QString seen;
        messages->whileOpen = [&](const QString &) {
            if (dogShown)
                return;
            const auto *dog = kernel::control<QWidget>(window, u"Picture1"_s);
            // Drawn on the screen: the window exposed, the picture whole inside it and
            // painted with more than its background.
            QCoreApplication::processEvents();
            if (!dog->isVisible() || !window->windowHandle()->isExposed()
                || !window->rect().contains(dog->geometry())) {
                seen = u"the dog is not on the screen"_s;
                return;
            }
            const QImage drawn = window->grab(dog->geometry()).toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < drawn.height(); y += 2)
                for (int x = 0; x < drawn.width(); x += 2)
                    colours.insert(drawn.pixel(x, y));
            dogShown = colours.size() > 8;
            if (!dogShown)
                seen = u"the dog's picture shows %1 colours"_s.arg(colours.size());
        };
        kernel::control<QPushButton>(window, check)->click();
        QVERIFY2(dogShown, qPrintable(seen));
        QCOMPARE(barks, 1);
        QVERIFY(fits(window));
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!program->window(name), hangGuard);
    }

private:
    // Waits until the desktop has shown and framed the window and it stands inside
    // the available area; fails with what it measured when that never comes.
    [[nodiscard]] static bool settled(QWidget *window)
    {
        if (!window)
            return false;
        const auto done = [window] {
            return window->windowHandle() && window->windowHandle()->isExposed() && framed(window) && fits(window);
        };
        if (!QTest::qWaitFor(done, hangGuard)) {
            qWarning("not settled: %s%s", qPrintable(fitText(window)), framed(window) ? "" : " (no frame)");
            return false;
        }
        return true;
    }

    // The problem's answer in lowest terms (ケスタ) or over the least common
    // denominator (ヴォリン), as the pupil types it.
    static void typeRightAnswer(QWidget *window)
    {
        const auto caption = [window](int index) {
            return kernel::control<kernel::Label>(window, u"Label1(%1)"_s.arg(index))->caption().toLongLong();
        };
        const auto box = [window](int index) { return kernel::control<QLineEdit>(window, u"Text1(%1)"_s.arg(index)); };
        if (window->objectName() == u"yakumonForm"_s) {
            const qint64 denominator = caption(0);
            const qint64 numerator = caption(1);
            const qint64 common = std::gcd(numerator, denominator);
            box(0)->setText(QString::number(denominator / common));
            box(1)->setText(QString::number(numerator / common));
        } else {
            const qint64 common = std::lcm(caption(1), caption(3));
            box(0)->setText(QString::number(caption(0) * common / caption(1)));
            box(1)->setText(QString::number(common));
            box(2)->setText(QString::number(caption(2) * common / caption(3)));
        }
    }

    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<Program> program;
    int barks = 0;
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
