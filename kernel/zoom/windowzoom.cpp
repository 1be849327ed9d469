#include "kernel/zoom/windowzoom.h"

#include "kernel/painting/fonts.h"
#include "kernel/zoom/screenwatch.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// Added to a window's title while it shows a smaller step to fit its screen.
const QString fittedStep = u"（画面に合わせて %1%）"_s;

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
    Zoom &zoom = Zoom::instance();
    zoom.add(this);
    actions_ = new ZoomActions(window, [this] { toggleFullScreen(); }, this);
    window->installEventFilter(this);
    scale_ = computeScale();
    refreshActions(zoom.ceiling());
}

WindowZoom::~WindowZoom()
{
    Zoom::instance().remove(this);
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

void WindowZoom::setClient(const QSize &twips, bool fixedSize)
{
    clientTwips_ = twips;
    caption_ = window_->windowTitle();
    fixedSize_ = fixedSize;
    hasClient_ = true;
    layOut();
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
        extra += frameOf(window_);
    return extra;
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

int WindowZoom::largestStep(const QSize &area) const
{
    return fullScreen_ ? std::end(zoomSteps)[-1] : largestFitting(area);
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

void WindowZoom::layOut()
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
        keepOnScreen(window_);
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
    // The bar keeps its way of laying its items out (see kernel/painting/fonts.h).
    QFont barFont = scaledFont(QApplication::font(bar), scale_.factor);
    barFont.setStyleStrategy(bar->font().styleStrategy());
    bar->setFont(barFont);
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
        layOut();
}

// Fitted to its screen anew: laid out again where it would show another step or
// stand elsewhere in full screen, else only kept whole on the screen.
void WindowZoom::refit()
{
    if (computeScale() != scale_) {
        markStale();
        follow();
    } else if (!fullScreen_) {
        keepOnScreen(window_);
    }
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
    layOut();
    Zoom::instance().refreshActions();
}

void WindowZoom::refreshActions(int ceiling)
{
    actions_->refresh(ceiling, fullScreen_);
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_ && watched != window_->windowHandle())
        return false;
    // Framed only now, or framed anew: fitted with its frame (as it shows, below).
    if (frameChanged(window_, event, frame_) && event->type() != QEvent::Show)
        refit();
    if (watched != window_)
        return false;
    // A window shown has its own frame now, which may leave room for a smaller step only.
    if (event->type() == QEvent::Show && computeScale() != scale_)
        markStale();
    if (event->type() == QEvent::Show) {
        followScreenOf(window_, this, &WindowZoom::refit);
        followFrameOf(window_, this);
    }
    // A minimised window left behind by a change of zoom catches up as it shows again.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)
        follow();
    // A window opened or shown anew may lower the largest step that fits.
    if (event->type() == QEvent::Show)
        Zoom::instance().refreshActions();
    return false;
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
    return WindowZoom::orCreate(window)->actions().action(command);
}

QAction *zoomReportAction(QWidget *window)
{
    return WindowZoom::orCreate(window)->actions().reportAction();
}

QString fittedCaption(const QString &caption, int step)
{
    return caption + fittedStep.arg(step);
}

} // namespace kernel
