/*
 * Keeps each dialog's zoom in step with the program's Zoom: the constructor registers the
 * DialogZoom, reapplies it on every Zoom::changed and on each show of the dialog, and the
 * destructor unregisters it. apply asks fit for the step the dialog can show at the current
 * percent and marks the title when that step is smaller.
 */
#include "dialogzoom.h"

#include "screenwatch.h"
#include "zoom.h"

#include <QEvent>
#include <QWidget>

namespace kernel {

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

bool DialogZoom::showsLess() const
{
    // For example, at 150 % a dialog whose fit returns 125 shows less.
    return shown_ < Zoom::instance().percent();
}

void DialogZoom::apply()
{
    shown_ = fit_(Zoom::instance().percent());
    // The caption kept at construction is the base, so repeated applies never mark the title
    // twice.
    dialog_->setWindowTitle(showsLess() ? fittedCaption(caption_, shown_) : caption_);
    keepOnScreen(dialog_);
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

void fitDialog(QWidget *dialog, const std::function<int(int percent)> &fit)
{
    // Owned by the dialog as its QObject parent, it is destroyed with the dialog, which also
    // removes it from the list.
    new DialogZoom(dialog, fit);
}

} // namespace kernel
