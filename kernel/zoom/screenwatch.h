#pragma once

// Hearing of screens that change: a projector plugged in or unplugged, a panel
// resized, the resolution changed, a window moved to another screen.

#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <functional>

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

// A window grown near the edge of its screen, or left there by a screen that
// shrank, moves back onto the screen's available area, whole where it fits.
void keepOnScreen(QWidget *window);

} // namespace kernel
