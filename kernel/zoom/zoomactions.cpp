/*
 * Builds one window's zoom actions and keeps their state in step with the program's zoom. The
 * constructor puts four commands and an Esc action on the window. Each zoom command calls
 * Zoom::instance with that window as madeIn, so the change is laid out there first; full screen
 * goes to the callback the owner passes. refresh greys and explains the actions against
 * Zoom::ceiling. It updates the report line only once a menu has asked for it through
 * reportAction.
 */
#include "kernel/zoom/zoomactions.h"

#include "kernel/zoom/zoom.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// The last and largest step, 300.
constexpr int largestZoom = std::end(zoomSteps)[-1];
const QString noRoomToZoomIn = u"画面にこれより大きく表示する場所がないので、拡大できません"_s;
const QString atLargestZoom = u"いちばん大きい大きさです"_s;

} // namespace

ZoomActions::ZoomActions(QWidget *window, const std::function<void()> &toggleFullScreen, QObject *parent)
    : QObject(parent)
    , window_(window)
{
    Zoom &zoom = Zoom::instance();
    // Stored in the order of ZoomCommand (In, Out, Normal, FullScreen), since action indexes
    // actions_ by the enum's value.
    actions_[0] = addAction(u"kakudai"_s, u"拡大"_s,
                            {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    actions_[1] = addAction(u"shukushou"_s, u"縮小"_s, {QKeySequence(QKeySequence::ZoomOut)});
    actions_[2] = addAction(u"hyoujun"_s, u"標準の大きさ"_s, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    actions_[3] = addAction(u"zengamen"_s, u"全画面表示"_s, {QKeySequence(Qt::Key_F11)});
    // Checkable so that refresh can show whether the window is in full screen.
    actions_[3]->setCheckable(true);
    // refresh enables this only while the window is in full screen.
    leaveFullScreen_ = addAction(u"modosu"_s, u"全画面表示を終わる"_s, {QKeySequence(Qt::Key_Escape)});
    // The singleton lives for the whole program, so the lambdas can hold it by reference.
    connect(actions_[0], &QAction::triggered, this, [window, &zoom] { zoom.zoomIn(window); });
    connect(actions_[1], &QAction::triggered, this, [window, &zoom] { zoom.zoomOut(window); });
    connect(actions_[2], &QAction::triggered, this, [window, &zoom] { zoom.setPercent(100, window); });
    connect(actions_[3], &QAction::triggered, this, toggleFullScreen);
    connect(leaveFullScreen_, &QAction::triggered, this, toggleFullScreen);
}

QAction *ZoomActions::addAction(const QString &name, const QString &caption, const QList<QKeySequence> &keys)
{
    // Owned by this object and added to the window, so its keys act on that window.
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    window_->addAction(action);
    return action;
}

QAction *ZoomActions::reportAction()
{
    if (!report_) {
        // Made only on the first request; showReport then sets its text, tips and whether it is
        // enabled.
        report_ = new QAction(Zoom::instance().report(), this);
        report_->setObjectName(u"ookisa"_s);
        showReport();
    }
    return report_;
}

// The line is greyed while it has nothing more to say; naming windows, it shows
// their names and steps on the pointer and in the status bar.
void ZoomActions::showReport()
{
    const Zoom &zoom = Zoom::instance();
    const QString detail = zoom.reportDetail();
    report_->setText(zoom.report());
    // With no windows to name, the tooltip repeats the line itself.
    report_->setToolTip(detail.isEmpty() ? zoom.report() : detail);
    // The status bar gets the detail on one line, or nothing when no window shows less.
    report_->setStatusTip(QString(detail).replace(u'\n', u' '));
    // Enabled only while it names windows.
    report_->setEnabled(!detail.isEmpty());
}

void ZoomActions::refresh(int ceiling, bool fullScreen)
{
    const Zoom &zoom = Zoom::instance();
    actions_[0]->setEnabled(zoom.percent() < ceiling);
    // A greyed 拡大 says why, on the pointer and in the status bar.
    const QString whyNot = zoom.percent() < ceiling      ? QString()
                           : zoom.percent() < largestZoom ? noRoomToZoomIn
                                                         : atLargestZoom;
    // With 150 asked and a ceiling of 150 the tip says there is no room; at 300 it says this is
    // the largest size.
    actions_[0]->setToolTip(whyNot.isEmpty() ? actions_[0]->text() : whyNot);
    actions_[0]->setStatusTip(whyNot);
    // Compares the shown step with 50, as zoomOut does: 200 asked with a ceiling of 100 gives 100,
    // so 縮小 stays enabled.
    actions_[1]->setEnabled(std::min(zoom.percent(), ceiling) > zoomSteps[0]);
    actions_[3]->setChecked(fullScreen);
    leaveFullScreen_->setEnabled(fullScreen);
    // Only a report line a menu has asked for is kept up to date.
    if (report_)
        showReport();
}

} // namespace kernel
