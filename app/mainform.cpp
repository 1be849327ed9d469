#include "mainform.h"

#include "kernel/painting/fonts.h"
#include "kernel/widgets/layout.h"
#include "kernel/zoom/windowzoom.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionMenuItem>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

const QString introduction = u"「５年生ポルカノ」は５年生で学習する分数をわかりやすく教えてくれるソフトです。\n"
                             u"下から、やりたいことを選んでクリックしてくださいね！"_s;
const QString quizInvitation = u"「ケスタ」「ヴォリン」はコンピューターが約分や通分の問題を出してくれます。"
                               u"あなたはどれだけできますか。３分ゲームもあるのでちょう戦してみてくださいね！"_s;

const kernel::Control launcherLayout[] = {
    {u"background"_s, Kind::Picture, 0, 0, 0, 0, u":/launcher-background.svg"_s, 0, kernel::Beneath,
     u"分数の絵 4分の2＝2分の1"_s},
    {u"Command3"_s, Kind::Button, 2640, 840, 4455, 495, u"ピコル"_s, 12, kernel::FixedText},
    {u"Command4"_s, Kind::Button, 2640, 1560, 4455, 495, u"ナムリ"_s, 12, kernel::FixedText},
    {u"Command2"_s, Kind::Button, 2640, 2280, 4455, 495, u"ルベッタ"_s, 12, kernel::FixedText},
    {u"Command1"_s, Kind::Button, 2640, 3000, 4455, 495, u"モルジェ"_s, 12, kernel::FixedText},
    {u"Command6"_s, Kind::Button, 1440, 4680, 4455, 495, u"ケスタ"_s, 12, kernel::FixedText},
    {u"Command5"_s, Kind::Button, 1440, 5520, 4455, 495, u"ヴォリン"_s, 12, kernel::FixedText},
    {u"Command7"_s, Kind::Button, 6840, 5880, 1815, 495, u"終了する"_s, 12, kernel::FixedText},
    {u"Label1"_s, Kind::Label, 720, 120, 7335, 615, introduction, 9.75, kernel::FixedText},
    {u"Label2"_s, Kind::Label, 840, 3720, 5415, 615, quizInvitation, 9.75, kernel::FixedText},
    {u"Image1"_s, Kind::Picture, 5760, 2280, 2745, 4185, u":/launcher-collage.svg"_s, 0, kernel::Plain,
     u"分数の絵 5分の2、6分の5、3分の1"_s},
};

// The style marks a menu bar item only while its menu is open; the item that the
// keyboard has reached is marked the same way, so that the pupil sees it.
class MenuBarStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem marked = *item;
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Where a command of the launcher is found.
enum class Place { Button, FileMenu, HelpMenu, MenuBar };

// The launcher's buttons and menu items: where each lies, its object name, its
// caption (a button's is in the layout) and the object name of the window it opens
// (endsProgram for the commands that end the program). A menu item that opens
// nothing is a separator. The menus list their items in this order.
struct Command {
    Place place;
    QString name;
    QString caption;
    QString opens;
};

const QString endsProgram = u"end"_s;

const Command commands[] = {
    {Place::Button, u"Command1"_s, {}, u"hikiForm"_s},
    {Place::Button, u"Command2"_s, {}, u"tasiForm"_s},
    {Place::Button, u"Command3"_s, {}, u"yakuForm"_s},
    {Place::Button, u"Command4"_s, {}, u"Form1"_s},
    {Place::Button, u"Command5"_s, {}, u"tuuwanForm"_s},
    {Place::Button, u"Command6"_s, {}, u"yakumonForm"_s},
    {Place::Button, u"Command7"_s, {}, endsProgram},
    {Place::FileMenu, u"yaku"_s, u"ピコル"_s, u"yakuForm"_s},
    {Place::FileMenu, u"tuu"_s, u"ナムリ"_s, u"Form1"_s},
    {Place::FileMenu, u"tasizan"_s, u"ルベッタ"_s, u"tasiForm"_s},
    {Place::FileMenu, u"hikizan"_s, u"モルジェ"_s, u"hikiForm"_s},
    {Place::FileMenu, u"yakuwan"_s, u"ケスタ"_s, u"yakumonForm"_s},
    {Place::FileMenu, u"tuuwan"_s, u"ヴォリン"_s, u"tuuwanForm"_s},
    {Place::FileMenu, u"hai"_s, {}, {}},
    {Place::FileMenu, u"purinto"_s, u"プリントを作る…"_s, u"sheetForm"_s},
    {Place::FileMenu, u"kiroku"_s, u"学習の記録…"_s, u"recordForm"_s},
    {Place::FileMenu, u"end"_s, u"終了"_s, endsProgram},
    {Place::HelpMenu, u"yakutuka"_s, u"ピコル使い方"_s, u"Formyakutuka"_s},
    {Place::HelpMenu, u"tuutuka"_s, u"ナムリ使い方"_s, u"Formtuutuka"_s},
    {Place::HelpMenu, u"tasituka"_s, u"分数のたし算使い方"_s, u"Formtasituka"_s},
    {Place::HelpMenu, u"hikituka"_s, u"分数のひき算使い方"_s, u"Formhikituka"_s},
    {Place::HelpMenu, u"hiku"_s, {}, {}},
    {Place::HelpMenu, u"yakuwantuka"_s, u"ケスタ使い方"_s, u"Formyakuwantuka"_s},
    {Place::HelpMenu, u"tuuwantuka"_s, u"ヴォリンの使い方"_s, u"Formtuuwantuka"_s},
    // A top-level item without a submenu: a click opens the version window at once.
    {Place::MenuBar, u"バージョン"_s, u"バージョン"_s, u"Formversion"_s},
};

} // namespace

MainForm::MainForm(LauncherActions actions)
    : actions_(std::move(actions))
{
    setObjectName(u"mainForm"_s);
    auto *client = new QWidget(this);
    client->setObjectName(u"client"_s);
    setCentralWidget(client);
    buildMenus();
    buildViewMenu();

    kernel::build(client, launcherLayout);

    kernel::setFocusOrder(client, {u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s,
                                   u"Command6"_s, u"Command7"_s});
    kernel::setUpWindow(this, u"ポルカノ"_s, 8775, 6465, kernel::Frame::Resizable);

    for (const Command &command : commands) {
        if (command.place == Place::Button)
            connect(kernel::control<QPushButton>(client, command.name), &QPushButton::clicked, this,
                    actionFor(command.opens));
    }
    kernel::control<QPushButton>(client, u"Command1"_s)->setFocus();
}

void MainForm::buildMenus()
{
    // The bar's items are the program's own words, as the launcher's are.
    menuBar()->setFont(kernel::unshaped(menuBar()->font()));
    QMenu *menufile = menuBar()->addMenu(u"ファイル"_s);
    menufile->setObjectName(u"menufile"_s);
    QMenu *help = menuBar()->addMenu(u"ヘルプ"_s);
    help->setObjectName(u"help"_s);
    for (const Command &command : commands) {
        if (command.place == Place::Button)
            continue;
        QAction *action = nullptr;
        if (command.place == Place::MenuBar)
            action = menuBar()->addAction(command.caption);
        else if (command.opens.isEmpty())
            action = (command.place == Place::FileMenu ? menufile : help)->addSeparator();
        else
            action = (command.place == Place::FileMenu ? menufile : help)->addAction(command.caption);
        action->setObjectName(command.name);
        if (!command.opens.isEmpty())
            connect(action, &QAction::triggered, this, actionFor(command.opens));
    }

    // F10 does what a tap of Alt does, as on Windows and GNOME: the menu bar takes the
    // keyboard, its first item highlighted, until Esc gives the focus back.
    auto *barStyle = new MenuBarStyle;
    barStyle->setParent(menuBar());
    menuBar()->setStyle(barStyle);
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &MainForm::tapAlt);
}

std::function<void()> MainForm::actionFor(const QString &window) const
{
    if (window == endsProgram)
        return actions_.end;
    return [open = actions_.open, window] { open(window); };
}

// Qt's menu bar enters its keyboard mode on the Alt key pressed and released alone,
// sent where the keyboard sends it: to the control that has the focus.
void MainForm::tapAlt()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, &press);
    QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, &release);
}

// The zoom for a projector: the same actions, with their keys, that every window
// has, and a last line that says the zoom and which windows show less to fit their screens.
void MainForm::buildViewMenu()
{
    QMenu *view = menuBar()->addMenu(u"表示"_s);
    view->setObjectName(u"hyouji"_s);
    view->setToolTipsVisible(true);
    view->addAction(kernel::zoomAction(this, kernel::ZoomCommand::In));
    view->addAction(kernel::zoomAction(this, kernel::ZoomCommand::Out));
    view->addAction(kernel::zoomAction(this, kernel::ZoomCommand::Normal));
    view->addSeparator();
    view->addAction(kernel::zoomAction(this, kernel::ZoomCommand::FullScreen));
    view->addSeparator();
    view->addAction(kernel::zoomReportAction(this));
}
