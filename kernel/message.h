#pragma once

#include <QString>

#include <functional>

class QImage;
class QWidget;

namespace kernel {

// Shows a modal message box of the window, with an OK button only, no icon and the
// program's title, and returns once it is closed, whichever way: true while the
// window is still open, false when it was closed meanwhile (おわる through a screen
// reader, a tick, the program's end). On false the handler that asked must return
// at once: nothing more runs on a closed window. While a message of the window is
// open its deletion waits, and closing the window closes its messages; a message
// of a window closed already is not shown and answers false.
[[nodiscard]] bool message(QWidget *window, const QString &text);
// The same, with a picture beside the text that says it again (a game's summary).
[[nodiscard]] bool message(QWidget *window, const QString &text, const QImage &picture);

// Whether a message of the window is open now (its handler waits in it).
bool messageOpen(QWidget *window);

// Runs wait, which shows another modal dialog of the window's own (a file, print
// or preview dialog, made with window as its parent) and returns once it is
// closed; answers as message does. Closing the window meanwhile closes the dialog
// as if cancelled, and the window is deleted only after the handler has returned.
[[nodiscard]] bool underDialog(QWidget *window, const std::function<void()> &wait);

// Tests replace the box so that nothing blocks: the replacement runs instead of
// the box and returns when the "box" is closed. An empty function restores it.
// The window's guard works around the replacement as around the box, so that a
// replacement may close the window "while the box is open".
using MessageShower = std::function<void(const QString &text)>;
void setMessageShower(MessageShower shower);

} // namespace kernel
