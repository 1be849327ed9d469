#include "kernel/zoom/dialogzoom.h"

#include "kernel/zoom/screenwatch.h"
#include "kernel/zoom/windowzoom.h"

#include <QEvent>
#include <QWidget>

namespace kernel {

DialogZoom::DialogZoom(QWidget *dialog, const std::function<int(int)> &fit)
    : QObject(dialog)
    , dialog_(dialog)
    , caption_(dialog->windowTitle())
    , fit_(fit)
{
    Zoom &zoom = Zoom::instance();
    zoom.add(this);
    connect(&zoom, &Zoom::changed, this, &DialogZoom::layOut);
    connect(&zoom, &Zoom::refitted, this, &DialogZoom::layOut);
    dialog->installEventFilter(this);
    layOut();
}

DialogZoom::~DialogZoom()
{
    Zoom::instance().remove(this);
}

bool DialogZoom::showsLess() const
{
    return shown_ < Zoom::instance().percent();
}

void DialogZoom::layOut()
{
    shown_ = fit_(Zoom::instance().percent());
    dialog_->setWindowTitle(showsLess() ? fittedCaption(caption_, shown_) : caption_);
    keepOnScreen(dialog_);
    // The launcher's 表示 menu names the dialog while it shows less.
    Zoom::instance().refreshActions();
}

// Shown, the dialog has its frame, which may leave room for a smaller step only;
// the desktop may frame it a moment later, or frame it anew, even while the dialog
// fits itself: then it fits itself again once done.
bool DialogZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != dialog_ && watched != dialog_->windowHandle())
        return false;
    if (event->type() == QEvent::Show) {
        followScreenOf(dialog_, this, &DialogZoom::layOut);
        followFrameOf(dialog_, this);
        frameChanged(dialog_, event, frame_);
        layOut();
    } else if (frameChanged(dialog_, event, frame_)) {
        QMetaObject::invokeMethod(this, &DialogZoom::layOut, Qt::QueuedConnection);
    }
    return false;
}

void fitDialog(QWidget *dialog, const std::function<int(int percent)> &fit)
{
    new DialogZoom(dialog, fit);
}

} // namespace kernel
