#include "kernel/widgets/entries.h"
#include "kernel/widgets/layout.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"
#include "support/recorders.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The ways a window goes while one of its messages is open.
enum class Route { Close, CloseBox, Hide, DeleteOutright };

void leave(QWidget *window, Route route)
{
    switch (route) {
    case Route::Close: window->close(); break;
    case Route::CloseBox: window->windowHandle()->close(); break;
    case Route::Hide: window->hide(); break;
    case Route::DeleteOutright: delete window; break;
    }
}

// A window as the program opens it: shown and deleted on closing, with a box.
QWidget *openWindow()
{
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *box = new QLineEdit(window);
    box->setObjectName(u"box"_s);
    window->show();
    return window;
}

QMessageBox *openBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestMessage : public QObject
{
    Q_OBJECT

private slots:
    // The real box, its nested event loop running, answered from a timer.
    void answeredBoxLeavesTheWindowOpen()
    {
        QPointer<QWidget> window = openWindow();
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QPointer<QWidget> parent;
        QTimer::singleShot(0, [&] {
            QMessageBox *box = openBox();
            QVERIFY(box);
            shown = box->text();
            format = box->textFormat();
            parent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(kernel::message(window, u"<b>x</b>"_s));
        QCOMPARE(shown, u"<b>x</b>"_s);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(parent, window);
        QVERIFY(!QApplication::activeModalWidget());
        runDeferredDeletes();
        QVERIFY(window);
        delete window;
    }

    // On a projector the message is read from as far away as its window.
    void boxTakesTheWindowsZoom()
    {
        QPointer<QWidget> window = openWindow();
        kernel::zoomWindow(window, 1500, 1500, false);
        double normal = 0;
        double zoomed = 0;
        const auto measure = [](double &points) {
            QTimer::singleShot(0, [&points] {
                QMessageBox *box = openBox();
                QVERIFY(box);
                points = box->font().pointSizeF();
                box->button(QMessageBox::Ok)->click();
            });
        };
        measure(normal);
        QVERIFY(kernel::message(window, u"x"_s));
        kernel::Zoom::instance().setPercent(200);
        QCOMPARE(kernel::Zoom::instance().percent(), 200);
        measure(zoomed);
        QVERIFY(kernel::message(window, u"x"_s));
        kernel::Zoom::instance().setPercent(100);
        QVERIFY(normal > 0);
        QCOMPARE(zoomed, 2 * normal);
        delete window;
    }

    // The message speaks as loud as its window: the program's gothic, at least as
    // large as the window's button captions, and larger still when the zoom grows
    // while it is open.
    void boxSpeaksAsLoudAsItsButtons()
    {
        auto *window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        const kernel::Control layout[] = {{u"Command1"_s, kernel::Kind::Button, 120, 120, 1935, 495, u"はじめる"_s, 12}};
        kernel::build(window, layout);
        kernel::setUpWindow(window, u"x"_s, 3000, 1500, kernel::Frame::Resizable);
        window->show();
        const auto *button = kernel::control<QPushButton>(window, u"Command1"_s);
        const auto pixels = [](const QWidget *widget) { return QFontInfo(widget->font()).pixelSize(); };
        QString family;
        int normal = 0, buttonNormal = pixels(button), zoomed = 0, buttonZoomed = 0, textWidth = 0, boxWidth = 0;
        QTimer::singleShot(0, [&] {
            QMessageBox *box = openBox();
            QVERIFY(box);
            const auto *text = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
            QVERIFY(text);
            family = QFontInfo(text->font()).family();
            normal = pixels(text);
            kernel::Zoom::instance().setPercent(200);
            zoomed = pixels(text);
            buttonZoomed = pixels(button);
            textWidth = text->fontMetrics().horizontalAdvance(box->text());
            boxWidth = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(kernel::message(window, u"答えをもう一度考えてね"_s));
        kernel::Zoom::instance().setPercent(100);
        QCOMPARE(family, QFontInfo(kernel::gothic(12)).family());
        QVERIFY2(normal >= buttonNormal, qPrintable(u"%1 against %2"_s.arg(normal).arg(buttonNormal)));
        QVERIFY2(buttonZoomed > buttonNormal, qPrintable(u"%1"_s.arg(buttonZoomed)));
        QVERIFY2(zoomed >= buttonZoomed, qPrintable(u"%1 against %2"_s.arg(zoomed).arg(buttonZoomed)));
        QVERIFY2(boxWidth > textWidth, qPrintable(u"%1 for %2"_s.arg(boxWidth).arg(textWidth)));
        delete window;
    }

    void windowGoingWhileTheRealBoxIsOpen_data()
    {
        QTest::addColumn<Route>("route");
        QTest::newRow("close") << Route::Close;
        QTest::newRow("close box") << Route::CloseBox;
        QTest::newRow("hide") << Route::Hide;
        QTest::newRow("delete outright") << Route::DeleteOutright;
    }

    // The window goes inside the box's own event loop, where its deferred deletion
    // would be delivered: the box closes, the message answers false, and the window
    // is deleted only once control is back in the event loop.
    void windowGoingWhileTheRealBoxIsOpen()
    {
        QFETCH(Route, route);
        QPointer<QWidget> window = openWindow();
        QPointer<QMessageBox> box;
        QTimer::singleShot(0, [&] {
            box = openBox();
            leave(window, route);
            // The window's deletion is delivered while the box is still up.
            runDeferredDeletes();
        });
        QVERIFY(!kernel::message(window, u"答え"_s));
        QVERIFY(!box || !box->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(bool(window), route != Route::DeleteOutright);
        runDeferredDeletes();
        QCOMPARE(bool(window), route == Route::Hide);
        delete window;
    }

    // Through the test seam the same: the replacement closes the window and lets
    // the deferred deletions run, as the box's loop would.
    void windowClosedThroughTheSeam()
    {
        MessageRecorder recorder;
        QPointer<QWidget> window = openWindow();
        recorder.whileOpen = [&](const QString &) {
            window->close();
            // A pending event of the window must not keep its deletion back.
            QCoreApplication::postEvent(window, new QEvent(QEvent::User));
            runDeferredDeletes();
            QVERIFY(window);
        };
        QVERIFY(!kernel::message(window, u"答え"_s));
        QVERIFY(window);
        runDeferredDeletes();
        QVERIFY(!window);
    }

    // A tick's message over a message already open: the window waits for both.
    void nestedMessagesHoldTheWindowUntilTheLast()
    {
        MessageRecorder recorder;
        QPointer<QWidget> window = openWindow();
        bool inner = true;
        recorder.whileOpen = [&](const QString &text) {
            if (text == u"内"_s) {
                window->close();
                runDeferredDeletes();
                return;
            }
            inner = kernel::message(window, u"内"_s);
            runDeferredDeletes();
            QVERIFY(window);
        };
        QVERIFY(!kernel::message(window, u"外"_s));
        QVERIFY(!inner);
        QVERIFY(window);
        runDeferredDeletes();
        QVERIFY(!window);
    }

    void closedWindowShowsNoMoreMessages()
    {
        MessageRecorder recorder;
        QPointer<QWidget> window = openWindow();
        recorder.whileOpen = [&](const QString &) { window->close(); };
        QVERIFY(!kernel::message(window, u"一"_s));
        QVERIFY(!kernel::message(window, u"二"_s));
        QCOMPARE(recorder.texts, QStringList{u"一"_s});
        runDeferredDeletes();
        QVERIFY(!window);
        QVERIFY(!kernel::message(nullptr, u"三"_s));
    }

    void windowShownAgainShowsMessagesAgain()
    {
        MessageRecorder recorder;
        QWidget window;
        window.show();
        recorder.whileOpen = [&](const QString &text) {
            if (text == u"一"_s)
                window.close();
        };
        QVERIFY(!kernel::message(&window, u"一"_s));
        window.show();
        QVERIFY(kernel::message(&window, u"二"_s));
        QCOMPARE(recorder.texts, (QStringList{u"一"_s, u"二"_s}));
    }

    void refusalHandsTheBoxBackOnlyToAnOpenWindow_data()
    {
        QTest::addColumn<bool>("closeMeanwhile");
        QTest::newRow("window open") << false;
        QTest::newRow("window closed") << true;
    }

    void refusalHandsTheBoxBackOnlyToAnOpenWindow()
    {
        QFETCH(bool, closeMeanwhile);
        MessageRecorder recorder;
        QPointer<QWidget> window = openWindow();
        auto *box = window->findChild<QLineEdit *>(u"box"_s);
        box->setText(u"x"_s);
        box->deselect();
        recorder.whileOpen = [&](const QString &) {
            if (closeMeanwhile)
                window->close();
        };
        QCOMPARE(kernel::refuse(box, messages::notANumber), !closeMeanwhile);
        QCOMPARE(box->hasSelectedText(), !closeMeanwhile);
        QVERIFY(!kernel::readEntry(box));
        QCOMPARE(recorder.texts.size(), closeMeanwhile ? 1 : 2);
        runDeferredDeletes();
        QCOMPARE(bool(window), !closeMeanwhile);
        delete window;
    }
};

QTEST_MAIN(TestMessage)
#include "tst_message.moc"
