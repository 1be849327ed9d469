/*
 * Tests the program's launcher window, MainForm. init builds a fresh Program and shows the
 * launcher before each test, and cleanup destroys it and resets the shared zoom singleton. Between
 * the two, the tests check the launcher's geometry, captions, fonts and focus order, its menus and
 * their keyboard handling, that each button and item opens one window, and how the program ends.
 * The helpers find the launcher among the top-level widgets, send keys where a real keyboard
 * would, render a picture's ink alone, and list the other windows that are open.
 */
#include "app/mainform.h"
#include "app/program.h"
#include "app/programstyle.h"

#include "support/pixels.h"

#include "kernel/widgets/layout.h"
#include "kernel/zoom/zoom.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Scans every top-level widget, hidden ones included, so it returns nullptr only once no MainForm
// object exists at all; closingTheLauncherLeavesOtherWindowsWorking waits for exactly that.
MainForm *launcher()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<MainForm *>(window))
            return form;
    return nullptr;
}

// The controls are children of the central widget, so their geometry is read relative to it and
// not to the frame with its menu bar.
QWidget *client(MainForm *form)
{
    return form->centralWidget();
}

// A key as the user's keyboard sends it: to the open menu, else to the control
// that has the focus.
void press(Qt::Key key)
{
    // An open popup menu comes first because it takes the keyboard while shown; the fallbacks to
    // the focus widget and then the launcher mean a key is never sent to null.
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = launcher();
    // Alt is sent with AltModifier set, as a real Alt press would carry it.
    QTest::keyClick(target, key, key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
}

// The picture as it paints itself, at the screen's resolution, on nothing.
QImage inkOf(QWidget *picture)
{
    // The image is sized in device pixels, so at ratio 1.5 a 100×40 picture gives a 150×60 image,
    // and its ratio is set back so render draws in logical coordinates.
    const qreal ratio = picture->devicePixelRatioF();
    QImage image((QSizeF(picture->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A transparent start means any pixel with alpha was painted by the picture itself.
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background and the child widgets, so only the
    // picture's own drawing is captured.
    picture->render(&image, {}, {}, QWidget::RenderFlags());
    return image;
}

// Gives the object names of the visible top-level windows, leaving out the launcher and the popup
// menus, which are top-level widgets too; an empty list means nothing opened.
QStringList openWindows()
{
    QStringList names;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<MainForm *>(window) && !qobject_cast<QMenu *>(window))
            names << window->objectName();
    return names;
}

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new Program per test keeps windows and state opened by one test out of the next.
        program = std::make_unique<Program>();
        program->showLauncher();
    }

    void cleanup()
    {
        // The program goes first; then the zoom singleton, which outlives each test, returns to
        // 100 % with no area limit.
        program.reset();
        kernel::Zoom::instance().setPercent(100);
        kernel::Zoom::instance().setAvailableArea({});
    }

    void opensOnceAsLaidOut()
    {
        // init has already shown the launcher, so this second call must reuse it; each
        // qobject_cast that succeeds adds one to the count.
        program->showLauncher();
        int launchers = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            launchers += qobject_cast<MainForm *>(window) != nullptr;
        QCOMPARE(launchers, 1);
        MainForm *form = launcher();
        QCOMPARE(form->windowTitle(), u"ポルカノ"_s);
        // The client size is checked at 100 % zoom, which cleanup restores before every test.
        QCOMPARE(client(form)->size(), QSize(585, 431));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");

        // Geometries are in client-area coordinates at 100 % zoom.
        QTest::newRow("Command3") << u"Command3"_s << QRect(176, 56, 297, 33) << u"ピコル"_s;
        QTest::newRow("Command4") << u"Command4"_s << QRect(176, 104, 297, 33) << u"ナムリ"_s;
        QTest::newRow("Command2") << u"Command2"_s << QRect(176, 152, 297, 33) << u"ルベッタ"_s;
        QTest::newRow("Command1") << u"Command1"_s << QRect(176, 200, 297, 33) << u"モルジェ"_s;
        QTest::newRow("Command6") << u"Command6"_s << QRect(96, 312, 297, 33) << u"ケスタ"_s;
        QTest::newRow("Command5") << u"Command5"_s << QRect(96, 368, 297, 33) << u"ヴォリン"_s;
        QTest::newRow("Command7") << u"Command7"_s << QRect(456, 392, 121, 33) << u"終了する"_s;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        auto *button = kernel::control<QPushButton>(client(launcher()), name);
        QCOMPARE(button->geometry(), geometry);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->font().pointSizeF(), 12.0);
    }

    void labelsAndPictures()
    {
        QWidget *area = client(launcher());
        auto *label1 = kernel::control<kernel::Label>(area, u"Label1"_s);
        QCOMPARE(label1->geometry(), QRect(48, 8, 489, 41));
        QVERIFY(label1->text().startsWith(u"「５年生ポルカノ」は"_s));
        QVERIFY(label1->text().contains(u"\n下から、やりたいことを選んでクリックしてくださいね！"_s));
        QCOMPARE(label1->font().pointSizeF(), 9.75);
        auto *label2 = kernel::control<kernel::Label>(area, u"Label2"_s);
        QCOMPARE(label2->geometry(), QRect(56, 248, 361, 41));
        QVERIFY(label2->wordWrap());
        QCOMPARE(kernel::control<kernel::Picture>(area, u"Image1"_s)->geometry(), QRect(384, 152, 183, 279));
        QCOMPARE(kernel::control<kernel::Picture>(area, u"Image1"_s)->pictureSize(), QSize(183, 279));
        auto *background = kernel::control<kernel::Picture>(area, u"background"_s);
        QCOMPARE(background->geometry(), QRect(0, 0, 250, 244));
        // Beneath everything else.
        QCOMPARE(area->children().indexOf(background), 0);
    }

    // What the pictures show (their digits, bars and signs) lies in the free parts
    // of the client area: no button or label covers any of it, at any zoom. ctest
    // runs this once more at device scales of 1.5 and 2.
    void picturesLieClearOfTheControls_data()
    {
        QTest::addColumn<int>("zoom");
        for (int zoom : kernel::zoomSteps)
            QTest::addRow("%d %%", zoom) << zoom;
    }

    void picturesLieClearOfTheControls()
    {
        QFETCH(int, zoom);
        // The large area comes first so the requested step is never cut down to fit the test
        // screen; the comparison then confirms the step was taken.
        kernel::Zoom::instance().setAvailableArea(QSize(4000, 3000));
        kernel::Zoom::instance().setPercent(zoom);
        QCOMPARE(kernel::Zoom::instance().percent(), zoom);
        QCoreApplication::processEvents(); // the pictures render themselves sharp
        QWidget *area = client(launcher());
        QStringList covered;
        for (auto *picture : area->findChildren<kernel::Picture *>()) {
            const QImage ink = inkOf(picture);
            // Only direct children of the client area count: other pictures and hidden controls
            // are skipped.
            for (auto *control : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (qobject_cast<kernel::Picture *>(control) || !control->isVisible())
                    continue;
                // The overlap is moved into the picture's own coordinates, matching the ink image.
                // At 100 %, Command2 at (176,152,297,33) against Image1 at (384,152,183,279)
                // overlaps x 384–472, y 152–184, which becomes (0,0,89,33).
                const QRect over = control->geometry().intersected(picture->geometry()).translated(-picture->pos());
                // Clearly drawn on, not just a trace of smoothing or shadow.
                const int inked = countPixels(ink, over, [](QRgb pixel) { return qAlpha(pixel) >= 64; });
                // Overlaps are collected rather than failing at once, so one run names every
                // covering control.
                if (inked > 0)
                    covered << u"%1 covers %2 inked pixels of %3"_s.arg(control->objectName()).arg(inked).arg(
                        picture->objectName());
            }
        }
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u"; "_s)));
    }

    void focusStartsOnCommand1AndWalksTheButtons()
    {
        QWidget *area = client(launcher());
        // The focus starts on Command1 even though it is not the topmost button.
        QCOMPARE(launcher()->focusWidget(), kernel::control<QWidget>(area, u"Command1"_s));
        QStringList walk;
        QWidget *widget = kernel::control<QWidget>(area, u"Command1"_s);
        // Seven tab stops are recorded; between them the walk skips every widget that takes no Tab
        // focus or is hidden, such as the labels and pictures.
        for (int i = 0; i < 7; ++i) {
            walk << widget->objectName();
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(launcher()));
        }
        QCOMPARE(walk, (QStringList{u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s,
                                    u"Command6"_s, u"Command7"_s}));
    }

    void menus()
    {
        QMenuBar *bar = launcher()->menuBar();
        const QList<QAction *> top = bar->actions();
        // Four top-level items; バージョン carries no menu and acts as an item of its own.
        QCOMPARE(top.size(), 4);
        QCOMPARE(top[0]->text(), u"ファイル"_s);
        QCOMPARE(top[1]->text(), u"ヘルプ"_s);
        QCOMPARE(top[2]->text(), u"バージョン"_s);
        QVERIFY(!top[2]->menu());
        QCOMPARE(top[3]->text(), u"表示"_s);

        // Each separator shows as "-" and each other item as "objectName=text", so both the name
        // findChild uses and the caption are checked.
        const auto captions = [](QMenu *menu) {
            QStringList texts;
            for (QAction *action : menu->actions())
                texts << (action->isSeparator() ? u"-"_s : action->objectName() + u'=' + action->text());
            return texts;
        };
        QCOMPARE(captions(top[0]->menu()),
                 (QStringList{u"yaku=ピコル"_s, u"tuu=ナムリ"_s, u"tasizan=ルベッタ"_s, u"hikizan=モルジェ"_s,
                              u"yakuwan=ケスタ"_s, u"tuuwan=ヴォリン"_s, u"-"_s, u"purinto=プリントを作る…"_s,
                              u"kiroku=学習の記録…"_s, u"end=終了"_s}));
        QCOMPARE(captions(top[1]->menu()),
                 (QStringList{u"yakutuka=ピコル使い方"_s, u"tuutuka=ナムリ使い方"_s, u"tasituka=分数のたし算使い方"_s,
                              u"hikituka=分数のひき算使い方"_s, u"-"_s, u"yakuwantuka=ケスタ使い方"_s,
                              u"tuuwantuka=ヴォリンの使い方"_s}));
        // No item of ファイル or ヘルプ has a shortcut or an & access key.
        for (QAction *action : top[0]->menu()->actions() + top[1]->menu()->actions())
            QVERIFY2(action->shortcut().isEmpty() && !action->text().contains(u'&'), qPrintable(action->text()));
        QCOMPARE(captions(top[3]->menu()), (QStringList{u"kakudai=拡大"_s, u"shukushou=縮小"_s, u"hyoujun=標準の大きさ"_s,
                                                         u"-"_s, u"zengamen=全画面表示"_s, u"-"_s,
                                                         u"ookisa=大きさ 100%"_s}));
        QVERIFY(!top[3]->menu()->actions().last()->isEnabled()); // it only tells
        // 拡大 answers both the standard ZoomIn sequence and Ctrl+=; index 4, after the separator at
        // 3, is 全画面表示 with F11.
        QCOMPARE(top[3]->menu()->actions()[0]->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
        QCOMPARE(top[3]->menu()->actions()[4]->shortcut(), QKeySequence(Qt::Key_F11));
    }

    // F10 and Alt put the menu bar itself in charge of the keyboard: arrows move
    // along its items, Down, Return and Space open a menu or press バージョン,
    // and no key reaches the button that had the focus.
    void menusFromTheKeyboard_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QStringList>("opened");

        using K = QList<Qt::Key>;
        // From ファイル, two Rights reach バージョン. Left Left gets there too by wrapping across the four
        // items: index 0 to 3 to 2.
        QTest::newRow("F10 Right Right Return") << K{Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}
                                                << QStringList{u"Formversion"_s};
        QTest::newRow("F10 Right Right Space") << K{Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}
                                               << QStringList{u"Formversion"_s};
        QTest::newRow("F10 Left Left Return") << K{Qt::Key_F10, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}
                                              << QStringList{u"Formversion"_s};
        QTest::newRow("Alt Right Right Return") << K{Qt::Key_Alt, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}
                                                << QStringList{u"Formversion"_s};
        // Down on バージョン opens nothing, because it has no menu to drop.
        QTest::newRow("F10 Right Right Down") << K{Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}
                                              << QStringList();
        // Down or Return opens ファイル on its first item, yaku, so Return opens yakuForm; each
        // further Down moves one item, so Space Down Return gives the second, tuu, and four Downs
        // give the fourth, hikizan.
        QTest::newRow("F10 Down Return") << K{Qt::Key_F10, Qt::Key_Down, Qt::Key_Return}
                                         << QStringList{u"yakuForm"_s};
        QTest::newRow("F10 Return Return") << K{Qt::Key_F10, Qt::Key_Return, Qt::Key_Return}
                                           << QStringList{u"yakuForm"_s};
        QTest::newRow("F10 Space Down Return") << K{Qt::Key_F10, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return}
                                               << QStringList{u"Form1"_s};
        QTest::newRow("Alt Down Down Down Down Return")
            << K{Qt::Key_Alt, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
            << QStringList{u"hikiForm"_s};
        // One Right reaches ヘルプ, whose first two items open the usage windows of ピコル and ナムリ.
        QTest::newRow("F10 Right Down Return") << K{Qt::Key_F10, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
                                               << QStringList{u"Formyakutuka"_s};
        QTest::newRow("Alt Right Return Down Return")
            << K{Qt::Key_Alt, Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}
            << QStringList{u"Formtuutuka"_s};
    }

    void menusFromTheKeyboard()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QStringList, opened);
        MainForm *form = launcher();
        // The launcher must be active, or the keys would not reach its focus chain.
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));

        for (Qt::Key key : std::as_const(keys))
            press(key);
        // QTRY waits while the window opens through queued events; afterwards no menu may remain
        // open.
        QTRY_COMPARE(openWindows(), opened);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Esc leaves the menu bar and gives the focus back, where Return presses the
    // button as before.
    void escapeGivesTheFocusBack_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("F10") << Qt::Key_F10;
        QTest::newRow("Alt") << Qt::Key_Alt;
    }

    void escapeGivesTheFocusBack()
    {
        QFETCH(Qt::Key, key);
        MainForm *form = launcher();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto *command2 = kernel::control<QPushButton>(client(form), u"Command2"_s);
        // The focus is put on Command2 so the test can see it come back there.
        command2->setFocus();

        press(key);
        // F10 or Alt moves the focus into the menu bar with ファイル active.
        QCOMPARE(QApplication::focusWidget(), form->menuBar());
        QCOMPARE(form->menuBar()->activeAction()->text(), u"ファイル"_s);
        press(Qt::Key_Right);
        press(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), command2);
        QVERIFY(!form->menuBar()->activeAction());
        // Return reaching Command2 opens tasiForm, which shows the key went to the button once
        // more.
        press(Qt::Key_Return);
        QCOMPARE(openWindows(), QStringList{u"tasiForm"_s});
    }

    // The item the keyboard has reached is marked as an open menu's is.
    void theKeyboardsItemIsMarked()
    {
        MainForm *form = launcher();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QMenuBar *bar = form->menuBar();
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        // Reads one pixel, 2 px inside the item's left edge at its vertical middle, from a fresh
        // grab on each call and compares it with the palette's highlight.
        const auto marked = [bar, &highlight](int item) {
            const QRect place = bar->actionGeometry(bar->actions()[item]);
            return bar->grab().toImage().pixelColor(place.left() + 2, place.center().y()) == highlight;
        };
        QVERIFY(!marked(0));
        press(Qt::Key_F10);
        QVERIFY(marked(0));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QVERIFY(!marked(0));
        QVERIFY(marked(2));
        press(Qt::Key_Escape);
        QVERIFY(!marked(2));
    }

    void everyButtonAndItemOpensItsWindowOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");

        QTest::newRow("ピコル") << u"Command3"_s << u"yaku"_s << u"yakuForm"_s;
        QTest::newRow("ナムリ") << u"Command4"_s << u"tuu"_s << u"Form1"_s;
        QTest::newRow("ルベッタ") << u"Command2"_s << u"tasizan"_s << u"tasiForm"_s;
        QTest::newRow("モルジェ") << u"Command1"_s << u"hikizan"_s << u"hikiForm"_s;
        QTest::newRow("ケスタ") << u"Command6"_s << u"yakuwan"_s << u"yakumonForm"_s;
        QTest::newRow("ヴォリン") << u"Command5"_s << u"tuuwan"_s << u"tuuwanForm"_s;
        QTest::newRow("ピコル使い方") << QString() << u"yakutuka"_s << u"Formyakutuka"_s;
        QTest::newRow("ナムリ使い方") << QString() << u"tuutuka"_s << u"Formtuutuka"_s;
        QTest::newRow("たし算使い方") << QString() << u"tasituka"_s << u"Formtasituka"_s;
        QTest::newRow("ひき算使い方") << QString() << u"hikituka"_s << u"Formhikituka"_s;
        QTest::newRow("ケスタ使い方") << QString() << u"yakuwantuka"_s << u"Formyakuwantuka"_s;
        QTest::newRow("ヴォリンの使い方") << QString() << u"tuuwantuka"_s << u"Formtuuwantuka"_s;
        QTest::newRow("バージョン") << QString() << u"バージョン"_s << u"Formversion"_s;
        QTest::newRow("プリントを作る") << QString() << u"purinto"_s << u"sheetForm"_s;
    }

    void everyButtonAndItemOpensItsWindowOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, window);
        // Every visible top-level with the window's object name is counted, so a second instance
        // would show up as size 2.
        const auto opened = [&window] {
            QList<QWidget *> found;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == window && top->isVisible())
                    found << top;
            return found;
        };
        QVERIFY(opened().isEmpty());
        // The item, then the button if the row has one, then the item again must all bring back
        // the same window object. The バージョン row finds its action by that caption as object name.
        launcher()->findChild<QAction *>(item)->trigger();
        QCOMPARE(opened().size(), 1);
        QWidget *first = opened().first();
        if (!button.isEmpty())
            kernel::control<QPushButton>(client(launcher()), button)->click();
        launcher()->findChild<QAction *>(item)->trigger();
        QCOMPARE(opened(), QList<QWidget *>{first});

        // Closed, it opens anew as laid out; the launcher stays.
        first->close();
        // QTRY because the close may finish through deferred events; after it, one trigger opens
        // exactly one window again.
        QTRY_VERIFY(opened().isEmpty());
        launcher()->findChild<QAction *>(item)->trigger();
        QCOMPARE(opened().size(), 1);
        QVERIFY(launcher()->isVisible());
    }

    void closingTheLauncherLeavesOtherWindowsWorking()
    {
        // Form1 is opened first; the launcher must then be gone as an object, not just hidden,
        // while Form1 stays visible.
        launcher()->findChild<QAction *>(u"tuu"_s)->trigger();
        launcher()->close();
        QTRY_VERIFY(!launcher());
        bool namuriOpen = false;
        for (QWidget *top : QApplication::topLevelWidgets())
            namuriOpen |= top->objectName() == u"Form1"_s && top->isVisible();
        QVERIFY(namuriOpen);
    }

    void endButtonAndMenuItemEndTheProgram_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("終了する") << false;
        QTest::newRow("終了") << true;
    }

    void endButtonAndMenuItemEndTheProgram()
    {
        QFETCH(bool, fromMenu);
        // The zero-delay timer runs the click inside exec's event loop; ending the program must
        // make exec return 0.
        QTimer::singleShot(0, [fromMenu] {
            if (fromMenu)
                launcher()->findChild<QAction *>(u"end"_s)->trigger();
            else
                kernel::control<QPushButton>(client(launcher()), u"Command7"_s)->click();
        });
        // If the program never ends, this timer leaves exec with 1 after five seconds, so the
        // comparison fails instead of hanging.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void resizingMovesNothing()
    {
        MainForm *form = launcher();
        auto *button = kernel::control<QPushButton>(client(form), u"Command7"_s);
        const QRect before = button->geometry();
        // Growing the form to 900×700 must leave Command7 at (456,392,121,33), its place at 100 %.
        form->resize(900, 700);
        QCOMPARE(button->geometry(), before);
    }

    // The menu bar's overflow button, whose picture the program's style builds only
    // when it is first drawn, shows the same picture as the platform's style.
    void overflowButtonKeepsItsPicture()
    {
        ProgramStyle style;
        // The program style is asked with no option and no widget, the base style directly.
        const QIcon later = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
        const QIcon platform = style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!platform.pixmap(16).isNull());
        // The pixmaps are compared at three sizes, and then both icons are painted onto the same
        // white 16×16 pixmap, so the pixmap path and the paint path must agree.
        for (int size : {8, 16, 32})
            QCOMPARE(later.pixmap(size).toImage(), platform.pixmap(size).toImage());
        QList<QImage> drawings;
        for (const QIcon *icon : {&later, &platform}) {
            QPixmap drawn(16, 16);
            drawn.fill(Qt::white);
            QPainter painter(&drawn);
            icon->paint(&painter, drawn.rect());
            painter.end();
            drawings.append(drawn.toImage());
        }
        QCOMPARE(drawings.at(0), drawings.at(1));
    }

private:
    // Created in init and destroyed in cleanup; the launcher and the windows it opens belong to
    // this object.
    std::unique_ptr<Program> program;
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
