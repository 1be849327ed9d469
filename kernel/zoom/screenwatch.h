#pragma once

// Hearing of screens that change: a projector plugged in or unplugged, a panel
// resized, the resolution changed, a window moved to another screen; and of the
// frame that the desktop puts around a window.

#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <QSize>

#include <functional>

class QEvent;

namespace kernel {

// Calls changed, for as long as context lives, whenever a screen, present or
// plugged in later, changes its size or available area. A screen that goes away
// hands its windows to another, which each hears of from its own QWindow
// (followScreenOf).
void watchScreens(QObject *context, const std::function<void()> &changed);

// A window moved to another screen is fitted to it. Its QWindow, which tells of
// the move, exists once the window is shown.
template <class Receiver>
void followScreenOf(const QWidget *window, Receiver *receiver, void (Receiver::*refit)())
{
    if (const QWindow *handle = window->windowHandle())
        QObject::connect(handle, &QWindow::screenChanged, receiver, refit, Qt::UniqueConnection);
}

// The frame the desktop puts around a shown window, its title bar and borders.
// Until the window has its own, the frame of another window of the program's that
// has one, since the desktop frames them alike: a window manager frames a window a
// moment after it is shown, and Qt on X11 learns of a frame only when the window
// is next moved or resized. None while the desktop has framed no window.
QSize frameOf(const QWidget *window);

// The screen's available area (less the panels), in which a window stands whole.
// At a display scale that is not whole, such as 150 %, Qt rounds a window's size
// and each of its frame's margins to whole logical pixels, so that a window fitted
// to the last logical pixel can reach a device pixel or two past the area: there
// the area is taken two logical pixels smaller each way.
QRect usableArea(const QScreen *screen);

// A window grown near the edge of its screen, or left there by a screen that
// shrank, moves back onto its usable area, whole, frame and all.
void keepOnScreen(QWidget *window);

// Whether event, one of the window's own or of its QWindow's, finds its frame
// other than known, which it then updates. A window manager frames a window a
// moment after it is shown, and the window moves as it gets its frame; on Wayland
// Qt draws the frame itself as the compositor first shows the window, which only
// its QWindow hears of (an Expose). Either way the window is fitted again.
bool frameChanged(const QWidget *window, const QEvent *event, QSize &known);

// Lets filter hear the window's QWindow too, which exists once the window is shown.
inline void followFrameOf(const QWidget *window, QObject *filter)
{
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(filter);
}

} // namespace kernel
