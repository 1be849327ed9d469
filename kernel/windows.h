#pragma once

#include <QPointer>
#include <QWidget>

namespace kernel {

// Shows the one window that slot keeps: made by create on first use and destroyed
// on closing (its controls and drawing go with it), or, while it is open, brought
// to the front with everything in it unchanged.
template <class Window, class Create>
Window *showOnce(QPointer<Window> &slot, Create create)
{
    if (!slot) {
        slot = create();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

} // namespace kernel
