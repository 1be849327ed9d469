#pragma once

// What the kernel keeps of a dialog laid out by Qt's layouts: the dialog fits
// itself; the kernel tells it when, and says the step it shows.

#include "kernel/zoom/zoom.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QEvent;
class QWidget;

namespace kernel {

class DialogZoom : public QObject, public ZoomedWindow
{
public:
    DialogZoom(QWidget *dialog, const std::function<int(int)> &fit);
    ~DialogZoom() override;

    // The dialog fits itself at every change of the zoom, once the windows have, and
    // of its screen, after the windows have been fitted to theirs (Zoom::refitted); so
    // it is never left to lay out later, and it fits at any step the zoom takes.
    QWidget *widget() const override { return dialog_; }
    void markStale() override {}
    bool needsLayout() const override { return false; }
    void layOut() override;
    void refit() override {}
    int largestStep(const QSize &) const override { return std::end(zoomSteps)[-1]; }
    int shownStep() const override { return shown_; }
    bool showsLess() const override;
    QString caption() const override { return caption_; }
    // A dialog carries no zoom actions.
    void refreshActions(int) override {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *dialog_;
    QString caption_;
    std::function<int(int)> fit_;
    int shown_ = 100;
    QSize frame_; // the frame the desktop gave the dialog, as last seen
};

// A window laid out by Qt's layouts rather than a twips table (a dialog): fit lays
// it out for the zoom asked for, or a smaller step where it would not fit its
// screen, and returns the step it shows. Called now, at every change of the zoom
// and whenever the window's screen or that screen's area changes; the window's
// title and the 表示 menu say the step while it is less than the zoom asked for.
void fitDialog(QWidget *dialog, const std::function<int(int percent)> &fit);

} // namespace kernel
