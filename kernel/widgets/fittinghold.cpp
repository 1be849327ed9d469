/*
 * Holds a window's number fitting while handlers change many controls. A hidden FittingHold child,
 * found by its object name, keeps the fitting function, the nesting depth of HeldFitting objects
 * and whether a refit waits. With no hold open, refit runs at once; otherwise it only marks the
 * refit due. The wait ends when the last hold ends or when the window is about to paint.
 */
#include "kernel/widgets/fittinghold.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// How deeply a window's fitting is held and whether a change waits for it.
class FittingHold : public QObject
{
public:
    explicit FittingHold(QWidget *window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(u"fittingHold"_s);
        window->installEventFilter(this);
    }

    std::function<void()> fit;
    int depth = 0;
    bool due = false;

    void fitIfDue()
    {
        if (!due)
            return;
        due = false;
        if (fit)
            fit();
    }

protected:
    // The window is about to be painted while its fitting is still held.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::UpdateRequest)
            fitIfDue();
        // Returns false so the update still reaches the window, which then paints after the fit.
        return false;
    }

private:
    QWidget *window_;
};

FittingHold *foundHold(const QWidget *window)
{
    return window->findChild<FittingHold *>(u"fittingHold"_s, Qt::FindDirectChildrenOnly);
}

FittingHold *holdOf(QWidget *window)
{
    FittingHold *hold = foundHold(window);
    return hold ? hold : new FittingHold(window);
}

} // namespace

void setFitting(QWidget *window, std::function<void()> fit)
{
    holdOf(window)->fit = std::move(fit);
}

bool deferFitting(QWidget *window)
{
    FittingHold *hold = foundHold(window);
    // Uses foundHold, not holdOf, so asking never creates a hold for a window that has none.
    if (!hold || hold->depth == 0)
        return false;
    hold->due = true;
    return true;
}

void refit(QWidget *window)
{
    if (deferFitting(window))
        return;
    const FittingHold *hold = foundHold(window);
    if (hold && hold->fit)
        hold->fit();
}

HeldFitting::HeldFitting(QWidget *window)
    : window_(window)
{
    ++holdOf(window)->depth;
}

HeldFitting::~HeldFitting()
{
    if (!window_)
        return;
    FittingHold *hold = holdOf(window_);
    if (--hold->depth == 0)
        hold->fitIfDue();
}

} // namespace kernel
