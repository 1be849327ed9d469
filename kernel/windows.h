#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>

namespace kernel {

// Shows the one window that slot keeps: created on first use and destroyed on
// closing (its controls and drawing go with it), or, while it is open, brought to
// the front with everything in it unchanged.
template <class Window, class... Arguments>
Window *showOnce(QPointer<Window> &slot, Arguments &&...arguments)
{
    if (!slot) {
        slot = new Window(std::forward<Arguments>(arguments)...);
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

} // namespace kernel
