#pragma once

// A window's numbers are fitted again whenever a caption, a label's font or a bar
// changes. A handler that changes many holds the window's fitting while it runs
// (HeldFitting), so that the window is fitted once for them all, when it returns,
// not once for each; a window painted while a handler still holds it (under a
// message box) is fitted first.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace kernel {

// How the window's numbers are fitted: given once, when its controls are made.
void setFitting(QWidget *window, std::function<void()> fit);

// Fits the window's numbers now, or when its fitting is no longer held.
void refit(QWidget *window);

// Where the window's fitting is held, leaves the fitting to the hold's end (once
// for every change until then) and says so; false where it is not held.
bool deferFitting(QWidget *window);

// Holds the window's fitting from its making to its end; holds nest. The window
// may close and go while it is held.
class HeldFitting
{
public:
    explicit HeldFitting(QWidget *window);
    ~HeldFitting();
    HeldFitting(const HeldFitting &) = delete;
    HeldFitting &operator=(const HeldFitting &) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace kernel
