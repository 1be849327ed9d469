#include "zoom.h"

#include "fonts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

const QString settingKey = u"zoom"_s;

// What the windows and the 表示 menu say of the zoom: the step a window shows to
// fit its screen, in its title; the zoom asked for, and the windows that show
// less, each step with the captions of the windows at it.
const QString fittedStep = u"（画面に合わせて %1%）"_s;
const QString askedZoom = u"大きさ %1%"_s;
const QString fittedWindows = u"（画面に合わせて %1）"_s;
const QString windowsAtStep = u"%1は %2%"_s;

// The settings file in the user's own configuration folder, or nothing where the
// user has none: the program writes nowhere else.
QString settingsFile()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(folder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return {};
        folder = QDir(home).filePath(u".config"_s);
    }
    return QDir(folder).filePath(u"polkano/polkano.conf"_s);
}

QMenuBar *menuBarOf(const QWidget *window)
{
    const auto *main = qobject_cast<const QMainWindow *>(window);
    return main ? qobject_cast<QMenuBar *>(main->menuWidget()) : nullptr;
}

int menuBarHeight(const QWidget *window)
{
    const auto *main = qobject_cast<const QMainWindow *>(window);
    return main && main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
}

// The menu bar's height at factor, from its height at the window's present
// factor: never less than now, since the bar's margins do not shrink with its
// font, and at a larger factor grown with it.
int menuBarHeight(const QWidget *window, double factor, double present)
{
    return qCeil(menuBarHeight(window) * std::max(1.0, factor / present));
}

// A window moved to another screen is fitted to it. Its QWindow, which tells of
// the move, exists once the window is shown.
template <class Receiver>
void followScreenOf(const QWidget *window, Receiver *receiver, void (Receiver::*refit)())
{
    if (const QWindow *handle = window->windowHandle())
        QObject::connect(handle, &QWindow::screenChanged, receiver, refit, Qt::UniqueConnection);
}

} // namespace

// What the kernel keeps of one top-level window to lay it out at any scale.
class WindowZoom : public QObject
{
    Q_OBJECT

public:
    explicit WindowZoom(QWidget *window);
    ~WindowZoom() override;

    static WindowZoom *of(const QWidget *widget);
    static WindowZoom *orCreate(QWidget *widget);
    static const std::vector<WindowZoom *> &all();

    void setClient(const QSize &twips, bool fixedSize);
    const QString &caption() const { return caption_; }
    void add(QWidget *control, const std::function<void(const Scale &)> &apply);
    const Scale &scale() const { return scale_; }
    bool isFullScreen() const { return fullScreen_; }
    // The step the window shows, and whether it is less than the zoom asked for
    // because the window would not fit its screen.
    int shownStep() const { return qRound(scale_.factor * 100); }
    bool showsLess() const;
    QWidget *window() const { return window_; }
    // The largest step at which the window fits the area, the smallest when none does.
    int largestFitting(const QSize &area) const;
    void apply();
    // Marks the window to be laid out at the program's new zoom.
    void markStale() { stale_ = true; }
    bool needsLayout() const { return stale_ && !window_->isMinimized(); }
    // Lays the window out if it is marked and not minimised.
    void follow();
    void refit();
    void toggleFullScreen();
    QAction *action(ZoomCommand command) const { return actions_[static_cast<int>(command)]; }
    QAction *reportAction();
    // Brings the actions up to the program's zoom: ceiling is Zoom::ceiling.
    void refreshActions(int ceiling);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Follower {
        QPointer<QWidget> control;
        std::function<void(const Scale &)> apply;
    };
    Scale computeScale() const;
    QSize clientAt(double factor) const;
    QSize frameAndMenu(double factor) const;
    QSize frame() const;
    void scaleMenus();
    void showStepInCaption();
    void keepOnScreen();
    QAction *addAction(const QString &name, const QString &caption, const QList<QKeySequence> &keys);

    QWidget *window_;
    QSize clientTwips_;
    QString caption_;
    double menuFactor_ = 1; // the scale the menu bar shows
    bool hasClient_ = false;
    bool fixedSize_ = false;
    bool fullScreen_ = false;
    bool stale_ = false; // the zoom changed since the window was last laid out
    std::vector<Follower> followers_;
    Scale scale_;
    QAction *actions_[4];
    QAction *leaveFullScreen_;
    QAction *report_ = nullptr; // made when a menu asks for it
};

namespace {

std::vector<WindowZoom *> &windowZooms()
{
    static std::vector<WindowZoom *> list;
    return list;
}

bool isIdentity(const Scale &scale)
{
    return scale.factor == 1 && scale.origin.isNull();
}

} // namespace

WindowZoom::WindowZoom(QWidget *window)
    : QObject(window)
    , window_(window)
{
    setObjectName(u"zoom"_s);
    windowZooms().push_back(this);
    Zoom &zoom = Zoom::instance();
    actions_[0] = addAction(u"kakudai"_s, u"拡大"_s,
                            {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    actions_[1] = addAction(u"shukushou"_s, u"縮小"_s, {QKeySequence(QKeySequence::ZoomOut)});
    actions_[2] = addAction(u"hyoujun"_s, u"標準の大きさ"_s, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    actions_[3] = addAction(u"zengamen"_s, u"全画面表示"_s, {QKeySequence(Qt::Key_F11)});
    actions_[3]->setCheckable(true);
    leaveFullScreen_ = addAction(u"modosu"_s, u"全画面表示を終わる"_s, {QKeySequence(Qt::Key_Escape)});
    connect(actions_[0], &QAction::triggered, this, [this, &zoom] { zoom.zoomIn(window_); });
    connect(actions_[1], &QAction::triggered, this, [this, &zoom] { zoom.zoomOut(window_); });
    connect(actions_[2], &QAction::triggered, this, [this, &zoom] { zoom.setPercent(100, window_); });
    connect(actions_[3], &QAction::triggered, this, &WindowZoom::toggleFullScreen);
    connect(leaveFullScreen_, &QAction::triggered, this, &WindowZoom::toggleFullScreen);
    window->installEventFilter(this);
    zoom.watchScreens();
    scale_ = computeScale();
    refreshActions(zoom.ceiling());
}

WindowZoom::~WindowZoom()
{
    std::erase(windowZooms(), this);
    Zoom::instance().refreshActions();
}

WindowZoom *WindowZoom::of(const QWidget *widget)
{
    return widget->window()->findChild<WindowZoom *>(u"zoom"_s, Qt::FindDirectChildrenOnly);
}

WindowZoom *WindowZoom::orCreate(QWidget *widget)
{
    WindowZoom *found = of(widget);
    return found ? found : new WindowZoom(widget->window());
}

const std::vector<WindowZoom *> &WindowZoom::all()
{
    return windowZooms();
}

QAction *WindowZoom::addAction(const QString &name, const QString &caption, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    window_->addAction(action);
    return action;
}

void WindowZoom::setClient(const QSize &twips, bool fixedSize)
{
    clientTwips_ = twips;
    caption_ = window_->windowTitle();
    fixedSize_ = fixedSize;
    hasClient_ = true;
    apply();
}

void WindowZoom::add(QWidget *control, const std::function<void(const Scale &)> &apply)
{
    followers_.push_back({control, apply});
    if (!isIdentity(scale_))
        apply(scale_);
}

QSize WindowZoom::clientAt(double factor) const
{
    const Scale scale{factor, {}};
    return {scale.length(clientTwips_.width()), scale.length(clientTwips_.height())};
}

QSize WindowZoom::frameAndMenu(double factor) const
{
    QSize extra(0, menuBarHeight(window_, factor, menuFactor_));
    if (!window_->isFullScreen())
        extra += frame();
    return extra;
}

// The window's frame; until the system has framed it, the frame of one that is
// framed, since the system frames every window of the program alike.
QSize WindowZoom::frame() const
{
    const auto frameOf = [](const QWidget *window) {
        return window->isVisible() ? window->frameGeometry().size() - window->size() : QSize(0, 0);
    };
    if (!frameOf(window_).isNull())
        return frameOf(window_);
    for (const WindowZoom *other : all()) {
        if (!other->window_->isFullScreen() && !frameOf(other->window_).isNull())
            return frameOf(other->window_);
    }
    return QSize(0, 0);
}

int WindowZoom::largestFitting(const QSize &area) const
{
    int largest = zoomSteps[0];
    for (int step : zoomSteps) {
        const QSize needed = clientAt(step / 100.0) + frameAndMenu(step / 100.0);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            largest = step;
    }
    return largest;
}

Scale WindowZoom::computeScale() const
{
    const Zoom &zoom = Zoom::instance();
    if (!hasClient_)
        return {zoom.percent() / 100.0, {}};
    if (!fullScreen_) {
        const int percent = std::min(zoom.percent(), largestFitting(zoom.availableArea(window_)));
        return {percent / 100.0, {}};
    }
    const QSize screen = zoom.screenArea(window_) - QSize(0, menuBarHeight(window_));
    const double factor = largestFitting(screen) / 100.0;
    const QSize free = screen - clientAt(factor);
    return {factor, QPoint(std::max(0, free.width() / 2), std::max(0, free.height() / 2))};
}

void WindowZoom::apply()
{
    stale_ = false;
    const Scale before = scale_;
    scale_ = computeScale();
    // The menu bar first: the window makes room for it at its new height.
    scaleMenus();
    showStepInCaption();
    if (hasClient_ && !fullScreen_) {
        const QSize size = clientAt(scale_.factor) + QSize(0, menuBarHeight(window_));
        if (fixedSize_)
            window_->setFixedSize(size);
        else
            window_->resize(size);
        keepOnScreen();
    }
    if (!isIdentity(scale_) || !isIdentity(before)) {
        for (const Follower &follower : followers_) {
            if (follower.control)
                follower.apply(scale_);
        }
    }
    window_->update();
    // Another window's 表示 menu may name this one.
    Zoom::instance().refreshActions();
}

bool WindowZoom::showsLess() const
{
    return hasClient_ && !fullScreen_ && shownStep() < Zoom::instance().percent();
}

// Menus are windows of their own, which take no font from the bar.
void WindowZoom::scaleMenus()
{
    QMenuBar *bar = menuBarOf(window_);
    if (!bar)
        return;
    menuFactor_ = scale_.factor;
    bar->setFont(scaledFont(QApplication::font(bar), scale_.factor));
    for (QMenu *menu : bar->findChildren<QMenu *>())
        menu->setFont(scaledFont(QApplication::font(menu), scale_.factor));
}

void WindowZoom::showStepInCaption()
{
    if (hasClient_)
        window_->setWindowTitle(showsLess() ? fittedCaption(caption_, shownStep()) : caption_);
}

void WindowZoom::follow()
{
    if (needsLayout())
        apply();
}

// Fitted to its screen anew: laid out again where it would show another step or
// stand elsewhere in full screen, else only kept whole on the screen.
void WindowZoom::refit()
{
    if (computeScale() != scale_) {
        markStale();
        follow();
    } else if (!fullScreen_) {
        keepOnScreen();
    }
}

// A window grown near the edge of its screen moves back onto it, whole.
void WindowZoom::keepOnScreen()
{
    const QScreen *screen = window_->screen();
    if (!window_->isVisible() || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const QPoint inside(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft())
        window_->move(inside);
}

void WindowZoom::toggleFullScreen()
{
    fullScreen_ = !fullScreen_;
    if (fullScreen_) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager to honour the request the window would keep its size.
        const QScreen *screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (screen)
            window_->setGeometry(QRect(screen->geometry().topLeft(), Zoom::instance().screenArea(window_)));
        window_->showFullScreen();
    } else {
        window_->showNormal();
    }
    apply();
    Zoom::instance().refreshActions();
}

QAction *WindowZoom::reportAction()
{
    if (!report_) {
        report_ = new QAction(Zoom::instance().report(), this);
        report_->setObjectName(u"ookisa"_s);
        report_->setEnabled(false);
    }
    return report_;
}

void WindowZoom::refreshActions(int ceiling)
{
    const Zoom &zoom = Zoom::instance();
    actions_[0]->setEnabled(zoom.percent() < ceiling);
    actions_[1]->setEnabled(std::min(zoom.percent(), ceiling) > zoomSteps[0]);
    actions_[3]->setChecked(fullScreen_);
    leaveFullScreen_->setEnabled(fullScreen_);
    if (report_)
        report_->setText(zoom.report());
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    // A window shown has its own frame now, which may leave room for a smaller step only.
    if (event->type() == QEvent::Show && computeScale() != scale_)
        markStale();
    if (event->type() == QEvent::Show)
        followScreenOf(window_, this, &WindowZoom::refit);
    // A minimised window left behind by a change of zoom catches up as it shows again.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)
        follow();
    // A window opened or shown anew may lower the largest step that fits.
    if (event->type() == QEvent::Show)
        Zoom::instance().refreshActions();
    return false;
}

// What the kernel keeps of a dialog laid out by Qt's layouts: the dialog fits
// itself; the kernel tells it when, and says the step it shows.
class DialogZoom : public QObject
{
public:
    DialogZoom(QWidget *dialog, const std::function<int(int)> &fit);
    ~DialogZoom() override;

    static const std::vector<DialogZoom *> &all();

    void apply();
    int shownStep() const { return shown_; }
    bool showsLess() const { return shown_ < Zoom::instance().percent(); }
    const QString &caption() const { return caption_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *dialog_;
    QString caption_;
    std::function<int(int)> fit_;
    int shown_ = 100;
};

namespace {

std::vector<DialogZoom *> &dialogZooms()
{
    static std::vector<DialogZoom *> list;
    return list;
}

} // namespace

DialogZoom::DialogZoom(QWidget *dialog, const std::function<int(int)> &fit)
    : QObject(dialog)
    , dialog_(dialog)
    , caption_(dialog->windowTitle())
    , fit_(fit)
{
    dialogZooms().push_back(this);
    Zoom &zoom = Zoom::instance();
    connect(&zoom, &Zoom::changed, this, &DialogZoom::apply);
    dialog->installEventFilter(this);
    zoom.watchScreens();
    apply();
}

DialogZoom::~DialogZoom()
{
    std::erase(dialogZooms(), this);
    Zoom::instance().refreshActions();
}

const std::vector<DialogZoom *> &DialogZoom::all()
{
    return dialogZooms();
}

void DialogZoom::apply()
{
    shown_ = fit_(Zoom::instance().percent());
    dialog_->setWindowTitle(showsLess() ? fittedCaption(caption_, shown_) : caption_);
    // The launcher's 表示 menu names the dialog while it shows less.
    Zoom::instance().refreshActions();
}

// Shown, the dialog has its frame, which may leave room for a smaller step only.
bool DialogZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dialog_ && event->type() == QEvent::Show) {
        followScreenOf(dialog_, this, &DialogZoom::apply);
        apply();
    }
    return false;
}

int Scale::length(int twips) const
{
    return qRound(twips * factor / 15.0);
}

QRect Scale::rect(int left, int top, int width, int height) const
{
    return {this->left(left), this->top(top), length(width), length(height)};
}

Zoom &Zoom::instance()
{
    static Zoom zoom;
    return zoom;
}

void Zoom::setPercent(int percent, QWidget *madeIn)
{
    if (!takeStep(percent, madeIn))
        return;
    if (!settingsFile_.isEmpty())
        QSettings(settingsFile_, QSettings::IniFormat).setValue(settingKey, percent_);
}

bool Zoom::takeStep(int percent, QWidget *madeIn)
{
    const int largest = ceiling();
    int step = zoomSteps[0];
    for (int candidate : zoomSteps) {
        if (candidate <= percent && candidate <= largest)
            step = candidate;
    }
    if (step == percent_)
        return false;
    percent_ = step;
    relayout(madeIn);
    emit changed(percent_);
    refreshActions();
    return true;
}

void Zoom::relayout(QWidget *madeIn)
{
    for (WindowZoom *window : WindowZoom::all())
        window->markStale();
    WindowZoom *first = madeIn ? WindowZoom::of(madeIn) : nullptr;
    if (!first) {
        for (WindowZoom *window : WindowZoom::all())
            window->follow();
        return;
    }
    first->follow();
    first->window()->repaint();
    followLater();
}

bool Zoom::settled() const
{
    const std::vector<WindowZoom *> &windows = WindowZoom::all();
    return std::none_of(windows.begin(), windows.end(), std::mem_fn(&WindowZoom::needsLayout));
}

// One window a turn of the event loop, painted at once, so that each shows its new
// layout before the next one is laid out.
void Zoom::followLater()
{
    if (following_ || settled())
        return;
    following_ = true;
    QTimer::singleShot(0, this, &Zoom::followOne);
}

void Zoom::followOne()
{
    following_ = false;
    const std::vector<WindowZoom *> &windows = WindowZoom::all();
    const auto next = std::find_if(windows.begin(), windows.end(), std::mem_fn(&WindowZoom::needsLayout));
    if (next != windows.end()) {
        (*next)->apply();
        (*next)->window()->repaint();
    }
    followLater();
}

void Zoom::zoomIn(QWidget *madeIn)
{
    const auto next = std::upper_bound(std::begin(zoomSteps), std::end(zoomSteps), percent_);
    if (next != std::end(zoomSteps))
        setPercent(*next, madeIn);
}

// From the zoom the windows show, which a small screen may keep below the one asked
// for, but from 100 % at most: a window that fits only a smaller step already shows it.
void Zoom::zoomOut(QWidget *madeIn)
{
    const int shown = std::min(percent_, ceiling());
    const auto current = std::lower_bound(std::begin(zoomSteps), std::end(zoomSteps), shown);
    if (current != std::begin(zoomSteps))
        setPercent(*(current - 1), madeIn);
}

int Zoom::largestStep() const
{
    int largest = std::end(zoomSteps)[-1];
    for (const WindowZoom *window : WindowZoom::all()) {
        if (!window->isFullScreen())
            largest = std::min(largest, window->largestFitting(availableArea(window->window())));
    }
    return largest;
}

int Zoom::ceiling() const
{
    return std::max(100, largestStep());
}

QString Zoom::report() const
{
    std::map<int, QStringList, std::greater<>> lowered; // the windows at each smaller step
    const auto addLowered = [&lowered](const auto &windows) {
        for (const auto *window : windows) {
            if (window->showsLess())
                lowered[window->shownStep()] << window->caption();
        }
    };
    addLowered(WindowZoom::all());
    addLowered(DialogZoom::all());
    QStringList fitted;
    for (const auto &[step, captions] : lowered)
        fitted << windowsAtStep.arg(captions.join(u'・')).arg(step);
    const QString asked = askedZoom.arg(percent_);
    return fitted.isEmpty() ? asked : asked + fittedWindows.arg(fitted.join(u"、"_s));
}

void Zoom::restore()
{
    settingsFile_.clear();
    const QString file = settingsFile();
    if (file.isEmpty())
        return;
    const QSettings settings(file, QSettings::IniFormat);
    bool readable = false;
    const int saved = settings.value(settingKey).toString().toInt(&readable);
    // A file the program cannot read is the user's to mend: it is neither read nor
    // written. (QSettings reads the file at the first value asked for.)
    if (settings.status() != QSettings::NoError)
        return;
    settingsFile_ = file;
    if (readable && std::find(std::begin(zoomSteps), std::end(zoomSteps), saved) != std::end(zoomSteps))
        takeStep(saved);
}

void Zoom::setAvailableArea(const QSize &area)
{
    area_ = area;
    relayout(nullptr);
    refit();
}

void Zoom::refit()
{
    for (WindowZoom *window : WindowZoom::all())
        window->refit();
    for (DialogZoom *dialog : DialogZoom::all())
        dialog->apply();
    refreshActions();
}

void Zoom::watchScreens()
{
    if (watchingScreens_ || !qGuiApp)
        return;
    watchingScreens_ = true;
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &Zoom::watchScreen);
    // A screen that goes away hands its windows to another, which each hears of
    // from its own QWindow.
}

void Zoom::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &Zoom::refit);
    connect(screen, &QScreen::availableGeometryChanged, this, &Zoom::refit);
}

QSize Zoom::availableArea(const QWidget *window) const
{
    if (area_.isValid())
        return area_;
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize Zoom::screenArea(const QWidget *window) const
{
    if (area_.isValid())
        return area_;
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Zoom::refreshActions() const
{
    const int largest = ceiling();
    for (WindowZoom *window : WindowZoom::all())
        window->refreshActions(largest);
}

Scale scaleOf(const QWidget *widget)
{
    const WindowZoom *zoom = WindowZoom::of(widget);
    return zoom ? zoom->scale() : Scale{};
}

void zoomWindow(QWidget *window, int widthTwips, int heightTwips, bool fixedSize)
{
    WindowZoom::orCreate(window)->setClient(QSize(widthTwips, heightTwips), fixedSize);
}

void onZoom(QWidget *control, const std::function<void(const Scale &)> &apply)
{
    WindowZoom::orCreate(control)->add(control, apply);
}

QAction *zoomAction(QWidget *window, ZoomCommand command)
{
    return WindowZoom::orCreate(window)->action(command);
}

QAction *zoomReportAction(QWidget *window)
{
    return WindowZoom::orCreate(window)->reportAction();
}

void fitDialog(QWidget *dialog, const std::function<int(int percent)> &fit)
{
    new DialogZoom(dialog, fit);
}

QString fittedCaption(const QString &caption, int step)
{
    return caption + fittedStep.arg(step);
}

} // namespace kernel

#include "zoom.moc"
