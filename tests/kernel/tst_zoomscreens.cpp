#include "kernel/zoom/dialogzoom.h"
#include "kernel/widgets/layout.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

// Windows on a desk's screen of 1920 × 1200 and a laptop's of 1366 × 768 beside
// it (tests/support/twoscreens.json), fitted again as they move from one to the
// other and as a screen changes.

namespace {

kernel::Zoom &zoom()
{
    return kernel::Zoom::instance();
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// A window of 600 × 400 pixels at 100 %.
struct Window {
    QWidget widget;

    Window()
    {
        kernel::setUpWindow(&widget, u"窓"_s, 9000, 6000, kernel::Frame::FixedSingle);
        widget.show();
    }

    QString report() const { return kernel::zoomReportAction(const_cast<QWidget *>(&widget))->text(); }
    QString detail() const { return kernel::zoomReportAction(const_cast<QWidget *>(&widget))->toolTip(); }
};

} // namespace

class TestZoomScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(screenNamed(u"Desk"_s) && screenNamed(u"Laptop"_s), "the test runs on two screens");
    }

    void cleanup() { zoom().setPercent(100); }

    // 250 % fits the desk's screen; on the laptop's the window shows the largest
    // step that fits, and the zoom asked for again once back.
    void aWindowMovedToAnotherScreenIsFittedToIt()
    {
        zoom().setPercent(250);
        Window window;
        QCOMPARE(window.widget.size(), QSize(1500, 1000));
        window.widget.move(screenNamed(u"Laptop"_s)->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window.widget.screen(), screenNamed(u"Laptop"_s));
        QCOMPARE(window.widget.size(), QSize(1050, 700));
        QCOMPARE(window.widget.windowTitle(), u"窓（画面に合わせて 175%）"_s);
        QCOMPARE(window.report(), u"大きさ 250%（画面に合わせて小さく表示：１つの画面）"_s);
        QCOMPARE(window.detail(), u"画面に合わせて小さく表示している画面：\n窓は 175%"_s);
        QVERIFY2(screenNamed(u"Laptop"_s)->availableGeometry().contains(window.widget.frameGeometry()),
                 "whole on the laptop's screen");
        window.widget.move(QPoint(20, 20));
        QTRY_COMPARE(window.widget.screen(), screenNamed(u"Desk"_s));
        QCOMPARE(window.widget.size(), QSize(1500, 1000));
        QCOMPARE(window.widget.windowTitle(), u"窓"_s);
        QCOMPARE(window.report(), u"大きさ 250%（画面にこれより大きく表示する場所がありません）"_s);
    }

    // A dialog laid out by Qt's layouts is asked to fit itself again on the other
    // screen; its title and the 表示 menu say the step it then shows.
    void aDialogMovedToAnotherScreenFitsItselfAgain()
    {
        Window window;
        QWidget dialog;
        dialog.setWindowTitle(u"ダイアログ"_s);
        kernel::fitDialog(&dialog, [&dialog](int percent) {
            return dialog.screen()->name() == u"Laptop"_s ? std::min(percent, 75) : percent;
        });
        dialog.show();
        QCOMPARE(dialog.windowTitle(), u"ダイアログ"_s);
        dialog.move(screenNamed(u"Laptop"_s)->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(dialog.windowTitle(), u"ダイアログ（画面に合わせて 75%）"_s);
        QCOMPARE(window.report(), u"大きさ 100%（画面に合わせて小さく表示：１つの画面）"_s);
        QCOMPARE(window.detail(), u"画面に合わせて小さく表示している画面：\nダイアログは 75%"_s);
        dialog.move(QPoint(20, 20));
        QTRY_COMPARE(dialog.windowTitle(), u"ダイアログ"_s);
        QCOMPARE(window.report(), u"大きさ 100%"_s);
    }

    // A panel grown or a resolution lowered leaves a window partly off its screen's
    // available area: the screen's signal brings it back, whole.
    void aScreenThatChangesKeepsItsWindowsOnIt_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("availableArea"); // which of the screen's signals
        QTest::newRow("available area") << u"Desk"_s << true;
        QTest::newRow("size") << u"Desk"_s << false;
        QTest::newRow("the laptop's") << u"Laptop"_s << true;
    }

    void aScreenThatChangesKeepsItsWindowsOnIt()
    {
        QFETCH(QString, screen);
        QFETCH(bool, availableArea);
        QScreen *changed = screenNamed(screen);
        Window window;
        const QRect area = changed->availableGeometry();
        window.widget.move(area.topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window.widget.screen(), changed);
        window.widget.move(area.topLeft() + QPoint(area.width() - 500, 20)); // 100 pixels off
        QTRY_VERIFY(!area.contains(window.widget.frameGeometry()));
        QCOMPARE(window.widget.screen(), changed);
        if (availableArea)
            emit changed->availableGeometryChanged(area);
        else
            emit changed->geometryChanged(changed->geometry());
        QTRY_VERIFY2(area.contains(window.widget.frameGeometry()),
                     qPrintable(QVariant(window.widget.frameGeometry()).toString()));
        QCOMPARE(window.widget.size(), QSize(600, 400));
    }

    // A dialog laid out by Qt's layouts comes back whole as well.
    void aScreenThatChangesKeepsItsDialogsOnIt()
    {
        QScreen *desk = screenNamed(u"Desk"_s);
        QWidget dialog;
        dialog.resize(400, 300);
        kernel::fitDialog(&dialog, [](int percent) { return percent; });
        dialog.show();
        const QRect area = desk->availableGeometry();
        dialog.move(area.topLeft() + QPoint(area.width() - 300, area.height() - 200));
        QTRY_VERIFY(!area.contains(dialog.frameGeometry()));
        emit desk->availableGeometryChanged(area);
        QTRY_VERIFY2(area.contains(dialog.frameGeometry()), qPrintable(QVariant(dialog.frameGeometry()).toString()));
    }
};

QTEST_MAIN(TestZoomScreens)
#include "tst_zoomscreens.moc"
