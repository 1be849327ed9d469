/*
 * Opens the program's windows through a Program and checks how kernel::Zoom scales them. At 200
 * percent every named control's position, size and font double within a pixel, and they return
 * exactly at 100. The 表示 menu's actions zoom every open window, and its last action reports which
 * windows are shown smaller to fit a small available area. init builds a fresh Program with a
 * large area before each slot, and cleanup destroys it and resets the zoom, because Zoom is one
 * shared instance whose percent and area would otherwise carry into the next slot. Helpers find
 * top-level windows by object name and record each control's geometry and point size.
 */
#include "app/mainform.h"
#include "app/program.h"

#include "kernel/widgets/layout.h"
#include "kernel/zoom/zoom.h"

#include "support/recorders.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Returns the first top-level widget with this object name, or nullptr; callers that dereference
// the result rely on the window having been shown first.
QWidget *topLevel(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// The widget that holds a window's controls: the launcher's client area, or the
// window itself.
QWidget *controlsOf(QWidget *window)
{
    // The launcher keeps its controls in the central widget, below the menu bar; every other
    // window holds them directly.
    auto *main = qobject_cast<MainForm *>(window);
    return main ? main->centralWidget() : window;
}

// What looks records for one control: where it lies and its font's point size.
struct Look {
    QRect geometry;
    double points;
};

// Only direct, named children are kept, and the child named "surface" is skipped. The map is keyed
// by object name, so a repeated name keeps only the last control.
QMap<QString, Look> looks(QWidget *window)
{
    QMap<QString, Look> found;
    for (QWidget *control : controlsOf(window)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->objectName().isEmpty() && control->objectName() != u"surface"_s)
            found.insert(control->objectName(), {control->geometry(), control->font().pointSizeF()});
    }
    return found;
}

// One pixel of slack for rounding: a length of 37 passes at 200 percent if it becomes 73, 74 or
// 75.
bool near(int zoomed, int twice)
{
    return qAbs(zoomed - twice) <= 1;
}

} // namespace

class TestWindowZoom : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The area is set before the Program exists, so each window opens with room to take any
        // zoom these slots use.
        kernel::Zoom::instance().setAvailableArea(QSize(4000, 3000));
        program = std::make_unique<Program>();
        program->showLauncher();
    }

    // The Program and its windows are destroyed first, so resetting the area and percent
    // afterwards touches no window of this slot.
    void cleanup()
    {
        program.reset();
        kernel::Zoom::instance().setAvailableArea({});
        kernel::Zoom::instance().setPercent(100);
    }

    void everyWindowIsDrawnTwiceAsLarge_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("client");
        QTest::newRow("launcher") << u"mainForm"_s << QSize(585, 431);
        QTest::newRow("ピコル") << u"yakuForm"_s << QSize(677, 515);
        QTest::newRow("ナムリ") << u"Form1"_s << QSize(595, 481);
        QTest::newRow("ルベッタ") << u"tasiForm"_s << QSize(889, 579);
        QTest::newRow("モルジェ") << u"hikiForm"_s << QSize(889, 579);
        QTest::newRow("ケスタ") << u"yakumonForm"_s << QSize(712, 640);
        // An invalid size skips the size check for this window; its controls are still checked.
        QTest::newRow("ヴォリン") << u"tuuwanForm"_s << QSize();
        QTest::newRow("使い方") << u"Formtuuwantuka"_s << QSize(557, 517);
        QTest::newRow("バージョン") << u"Formversion"_s << QSize(396, 211);
    }

    void everyWindowIsDrawnTwiceAsLarge()
    {
        QFETCH(QString, window);
        QFETCH(QSize, client);
        // Every window is opened, so the zoom applies with all of them present, as in use.
        openEveryWindow();
        QWidget *shown = topLevel(window);
        QVERIFY(shown);
        QWidget *controls = controlsOf(shown);
        if (client.isValid())
            QCOMPARE(controls->size(), client);
        const QSize before = controls->size();
        const QMap<QString, Look> normal = looks(shown);
        // An empty map would let the loops below pass without checking anything.
        QVERIFY(!normal.isEmpty());

        kernel::Zoom::instance().setPercent(200);
        // The client area doubles within a pixel in each direction.
        QVERIFY(near(controls->width(), 2 * before.width()) && near(controls->height(), 2 * before.height()));
        const QMap<QString, Look> zoomed = looks(shown);
        for (auto control = normal.begin(); control != normal.end(); ++control) {
            const QRect was = control->geometry;
            const QRect now = zoomed[control.key()].geometry;
            // Labels size themselves to their text, so only their top edge is held to the
            // doubling.
            const bool sizedByText = qobject_cast<kernel::Label *>(controls->findChild<QWidget *>(control.key()));
            const QString what = control.key() + u" %1 → %2"_s.arg(QVariant(was).toString(), QVariant(now).toString());
            QVERIFY2(near(now.y(), 2 * was.y()), qPrintable(what));
            if (!sizedByText) {
                QVERIFY2(near(now.x(), 2 * was.x()), qPrintable(what));
                QVERIFY2(near(now.width(), 2 * was.width()) && near(now.height(), 2 * was.height()),
                         qPrintable(what));
            }
            // Only text-showing controls are checked for font size, and it must double exactly; 9
            // points becomes 18.
            if (controls->findChild<QLabel *>(control.key()) || controls->findChild<QLineEdit *>(control.key())
                || controls->findChild<QAbstractButton *>(control.key()))
                QVERIFY2(zoomed[control.key()].points == 2 * control->points, qPrintable(what));
        }

        kernel::Zoom::instance().setPercent(100);
        // Back at 100 the client size must match exactly, not within a pixel.
        QCOMPARE(controls->size(), before);
        const QMap<QString, Look> back = looks(shown);
        // Where an empty label (no width, nothing shown) lies does not matter.
        for (auto control = normal.begin(); control != normal.end(); ++control) {
            if (!control->geometry.isEmpty())
                QCOMPARE(back[control.key()].geometry, control->geometry);
        }
    }

    // Zooms from the launcher's menu and checks that a tool window follows.
    void theViewMenuZoomsEveryOpenWindow()
    {
        openEveryWindow();
        QWidget *launcher = topLevel(u"mainForm"_s);
        QWidget *tool = topLevel(u"tasiForm"_s);
        const QSize launcherBefore = launcher->size();
        const QSize toolBefore = tool->size();
        QMenu *view = launcher->findChild<QMenu *>(u"hyouji"_s);
        QVERIFY(view);
        // Two presses of 拡大 take the percent from 100 to 150.
        view->actions()[0]->trigger(); // 拡大
        view->actions()[0]->trigger();
        QCOMPARE(kernel::Zoom::instance().percent(), 150);
        // Only the launcher's height is checked, with slack, because its menu bar does not scale
        // like its client area.
        QVERIFY(launcher->height() > launcherBefore.height() * 1.4);
        // The tool window's resize may arrive later, so it is polled; it reaches exactly 1.5 times
        // its size.
        QTRY_COMPARE(tool->size(), toolBefore * 1.5);
        view->actions()[2]->trigger(); // 標準の大きさ
        QCOMPARE(launcher->size(), launcherBefore);
        QTRY_COMPARE(tool->size(), toolBefore);
    }

    // A school laptop's screen at a display scale of 150 %: the launcher shows 100 %
    // and its 表示 menu names the windows that show less, as they open and close.
    void theViewMenuNamesTheWindowsThatShowLess()
    {
        // With only the launcher open, the report line says there is no room to enlarge.
        kernel::Zoom::instance().setAvailableArea(QSize(911, 512));
        QMenu *view = topLevel(u"mainForm"_s)->findChild<QMenu *>(u"hyouji"_s);
        // The report line is always the menu's last action.
        QAction *report = view->actions().last();
        QCOMPARE(report->text(), u"大きさ 100%（画面にこれより大きく表示する場所がありません）"_s);
        program->show(u"yakumonForm"_s);
        program->show(u"tasiForm"_s);
        // Opening two tools on this small area makes both shrink to 75 percent, and the line
        // counts them.
        QCOMPARE(report->text(), u"大きさ 100%（画面に合わせて小さく表示：２つの画面）"_s);
        QCOMPARE(report->toolTip(), u"画面に合わせて小さく表示している画面：\nケスタ・ルベッタは 75%"_s);
        QCOMPARE(topLevel(u"tasiForm"_s)->windowTitle(), u"ルベッタ（画面に合わせて 75%）"_s);
        topLevel(u"yakumonForm"_s)->close();
        // Closing is processed through the event loop, so the count is polled until it drops.
        QTRY_COMPARE(report->text(), u"大きさ 100%（画面に合わせて小さく表示：１つの画面）"_s);
        QCOMPARE(report->toolTip(), u"画面に合わせて小さく表示している画面：\nルベッタは 75%"_s);
        view->actions()[1]->trigger(); // 縮小
        // One press of 縮小 takes 100 to 90.
        QCOMPARE(kernel::Zoom::instance().percent(), 90);
        QCOMPARE(report->text(), u"大きさ 90%（画面に合わせて小さく表示：１つの画面）"_s);
        view->actions()[2]->trigger(); // 標準の大きさ
        QCOMPARE(kernel::Zoom::instance().percent(), 100);
    }

    // Every window open on a small screen: the 表示 menu's last line stays short, the
    // menu with its shortcuts fits the screen, the windows are named in the line's
    // tooltip, and the greyed 拡大 says why.
    void theViewMenuStaysAMenuWithEveryWindowOpen()
    {
        // The area of a 1366 × 768 screen at a display scale of 150 percent.
        const QSize area(911, 512); // 1366 × 768 at a display scale of 150 %
        kernel::Zoom::instance().setAvailableArea(area);
        for (const QString &window : Program::windowNames())
            program->show(window);
        // Lets pending updates from the openings reach the menu before it is read.
        QCoreApplication::processEvents();
        QMenu *view = topLevel(u"mainForm"_s)->findChild<QMenu *>(u"hyouji"_s);
        QAction *report = view->actions().last();
        // The report line is held to 40 characters, and the window names go to the tooltip
        // instead.
        QVERIFY2(report->text().size() <= 40, qPrintable(report->text()));
        QVERIFY(report->text().startsWith(u"大きさ 100%（画面に合わせて小さく表示："_s));
        QVERIFY(report->toolTip().contains(u"ルベッタ"_s));
        // The menu's width with its shortcuts must fit the area.
        QVERIFY(view->sizeHint().width() <= area.width());
        QAction *zoomIn = view->actions().first();
        // Zooming in is disabled, and the reason appears both as a tooltip and on the status bar.
        QVERIFY(!zoomIn->isEnabled());
        QCOMPARE(zoomIn->toolTip(), u"画面にこれより大きく表示する場所がないので、拡大できません"_s);
        QCOMPARE(zoomIn->statusTip(), zoomIn->toolTip());
        QVERIFY(view->toolTipsVisible());
    }

    // The sheet dialog, laid out by Qt's layouts, is named in the 表示 menu as every
    // window is, follows the area of its screen and leaves the line as it closes.
    void theViewMenuNamesTheSheetDialog()
    {
        kernel::Zoom &zoom = kernel::Zoom::instance();
        // 300 percent before the dialog opens, so it starts at a zoom the small area below cannot
        // hold.
        zoom.setPercent(300);
        program->show(u"sheetForm"_s);
        QWidget *sheet = topLevel(u"sheetForm"_s);
        QAction *report = topLevel(u"mainForm"_s)->findChild<QMenu *>(u"hyouji"_s)->actions().last();
        QCOMPARE(report->text(), u"大きさ 300%"_s);
        // Shrinking the area while the dialog is open fits it at 175 percent; its title and the
        // tooltip both say so.
        zoom.setAvailableArea(QSize(900, 520));
        QCOMPARE(sheet->windowTitle(), u"プリントを作る（画面に合わせて 175%）"_s);
        QCOMPARE(report->text(), u"大きさ 300%（画面に合わせて小さく表示：２つの画面）"_s);
        QCOMPARE(report->toolTip(), u"画面に合わせて小さく表示している画面：\nプリントを作るは 175%\nポルカノは 100%"_s);
        // The whole frame, title bar included, fits the area.
        QVERIFY(QRect(QPoint(), QSize(900, 520)).contains(QRect(QPoint(), sheet->frameGeometry().size())));
        // With room again, the title and the report drop the note.
        zoom.setAvailableArea(QSize(4000, 3000));
        QCOMPARE(sheet->windowTitle(), u"プリントを作る"_s);
        QCOMPARE(report->text(), u"大きさ 300%"_s);
        zoom.setAvailableArea(QSize(900, 520));
        sheet->close();
        // Closing the dialog leaves only the launcher named; the count is polled because the close
        // is processed later.
        QTRY_COMPARE(report->text(), u"大きさ 300%（画面に合わせて小さく表示：１つの画面）"_s);
    }

    // The menu bar and its menus grow with the launcher's buttons, a menu opened
    // after the change at its new size, and the client keeps its own size below
    // the taller bar.
    void theMenusFollowTheZoom()
    {
        auto *launcher = qobject_cast<QMainWindow *>(topLevel(u"mainForm"_s));
        QMenuBar *bar = launcher->menuBar();
        QMenu *view = launcher->findChild<QMenu *>(u"hyouji"_s);
        const double points = QApplication::font().pointSizeF();
        // A menu is sized only when it pops up, so the lambda opens it at the origin, reads the
        // size and closes it.
        const auto openedSize = [view] {
            view->popup(QPoint());
            const QSize size = view->size();
            view->close();
            return size;
        };
        const QSize menuBefore = openedSize();
        const int barBefore = bar->sizeHint().height();
        const QSize client = launcher->centralWidget()->size();

        // At 200 the bar and each of the three menus must have twice the application font's point
        // size.
        kernel::Zoom::instance().setPercent(200);
        QCOMPARE(bar->font().pointSizeF(), 2 * points);
        for (const QString &menu : {u"menufile"_s, u"help"_s, u"hyouji"_s})
            QCOMPARE(launcher->findChild<QMenu *>(menu)->font().pointSizeF(), 2 * points);
        QVERIFY2(bar->sizeHint().height() > 1.5 * barBefore, "the bar grew");
        const QSize menuAfter = openedSize();
        QVERIFY2(menuAfter.width() > 1.5 * menuBefore.width() && menuAfter.height() > 1.5 * menuBefore.height(),
                 qPrintable(QVariant(menuAfter).toString()));
        QTRY_COMPARE(launcher->centralWidget()->size(), client * 2);
        // The launcher's height is exactly the doubled client plus the bar's new height, so the
        // client does not lose space to the taller bar.
        QCOMPARE(launcher->height(), 2 * client.height() + bar->sizeHint().height());

        kernel::Zoom::instance().setPercent(100);
        QCOMPARE(bar->font().pointSizeF(), points);
        // At 100 the menu returns to exactly its original size.
        QCOMPARE(openedSize(), menuBefore);
        QTRY_COMPARE(launcher->centralWidget()->size(), client);
    }

    void aToolWindowTakesTheKeys()
    {
        program->show(u"yakumonForm"_s);
        QWidget *quiz = topLevel(u"yakumonForm"_s);
        // The quiz is made active so the key clicks reach it and not the launcher.
        QApplication::setActiveWindow(quiz);
        QVERIFY(QTest::qWaitForWindowActive(quiz));
        QTest::keyClick(quiz, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(quiz, Qt::Key_Plus, Qt::ControlModifier);
        // Two Ctrl++ presses in a tool window zoom the whole program to 150, not only that window.
        QCOMPARE(kernel::Zoom::instance().percent(), 150);
        // 712×640 at 150 percent is 1068×960.
        QCOMPARE(quiz->size(), QSize(1068, 960));
        // The launcher follows too, polled because its layout may update later.
        QTRY_COMPARE(topLevel(u"mainForm"_s)->findChild<QWidget *>(u"Command7"_s)->geometry(), QRect(684, 588, 182, 50));
    }

    // The countdown grows to the left from the button column's right edge, at any zoom.
    void theCountdownKeepsItsRightEdge()
    {
        program->show(u"yakumonForm"_s);
        QWidget *quiz = topLevel(u"yakumonForm"_s);
        auto *countdown = kernel::control<kernel::Label>(quiz, u"Label4"_s);
        auto *buttons = kernel::control<QWidget>(quiz, u"Command2"_s);
        const UniformSequence draws{0.5};
        QTest::mouseClick(kernel::control<QWidget>(quiz, u"Command3"_s), Qt::LeftButton);
        QTimer *timer = quiz->findChild<QTimer *>(u"Timer1"_s);
        // One tick of the timer handler moves the countdown from its start, giving the label text
        // to size by.
        QVERIFY(QMetaObject::invokeMethod(quiz, "Timer1_Timer"));
        QCOMPARE(countdown->caption(), u"あと 179秒です"_s);
        for (int percent : {100, 250, 125}) {
            kernel::Zoom::instance().setPercent(percent);
            QVERIFY(countdown->width() > 0);
            // right() + 1 is the exclusive right edge; the label's edge must match the button
            // column's within a pixel at each percent.
            QVERIFY2(qAbs(countdown->geometry().right() + 1 - (buttons->geometry().right() + 1)) <= 1,
                     qPrintable(QString::number(percent)));
        }
        // The click left Timer1 running, and stopping it keeps it from ticking after the checks.
        timer->stop();
    }

private:
    // Opens each tool window and the two text windows by object name; init has already shown the
    // launcher.
    void openEveryWindow()
    {
        program->show(u"yakuForm"_s);
        program->show(u"Form1"_s);
        program->show(u"tasiForm"_s);
        program->show(u"hikiForm"_s);
        program->show(u"yakumonForm"_s);
        program->show(u"tuuwanForm"_s);
        program->show(u"Formtuuwantuka"_s);
        program->show(u"Formversion"_s);
    }

    // Created in init and destroyed in cleanup, so each slot starts with a fresh Program.
    std::unique_ptr<Program> program;
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWindowZoom)
#include "tst_windowzoom.moc"
