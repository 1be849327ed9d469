#pragma once

#include <QString>

#include <functional>

namespace kernel {

// Shows a modal message box with an OK button only, no icon and the program's
// title, and returns once it is closed, whichever way.
void message(const QString &text);

// Tests replace the box so that nothing blocks: the replacement runs instead of
// the box and returns when the "box" is closed. An empty function restores it.
using MessageShower = std::function<void(const QString &text)>;
void setMessageShower(MessageShower shower);

} // namespace kernel
