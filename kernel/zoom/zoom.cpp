/*
 * Holds the program's one zoom and drives every registered window through it. A change goes
 * through takeStep: the request is snapped to a step the ceiling allows, every window is marked
 * stale, and the window the change was made in is laid out at once. followLater then lays out one
 * remaining stale window each turn of the event loop until settled. The ceiling comes from asking
 * each window what fits its available area, which setAvailableArea can replace for all of them. A
 * change is written to the settings file only after restore has found a writable one.
 */
#include "kernel/zoom/zoom.h"

#include "kernel/zoom/screenwatch.h"
#include "kernel/zoom/zoomsettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// What the 表示 menu says of the zoom: the zoom asked for and how many windows show
// less, short enough to keep the menu narrow; and in the line's tooltip each
// step with the captions of the windows at it, a line each.
const QString askedZoom = u"大きさ %1%"_s;
const QString fittedWindows = u"（画面に合わせて小さく表示：%1）"_s;
const QString fewWindows = u"%1つの画面"_s;
const QString manyWindows = u"%1の画面"_s;
const QString fittedHeading = u"画面に合わせて小さく表示している画面："_s;
const QString windowsAtStep = u"%1は %2%"_s;
// Why 拡大 is greyed below the largest step.
const QString noRoomToZoomIn = u"（画面にこれより大きく表示する場所がありません）"_s;

// A count as the menu writes it, in full-width digits: "３つの画面".
QString windowCount(qsizetype count)
{
    // Each ASCII digit is shifted by the distance from '0' to '０', so 12 becomes "１２".
    QString digits = QString::number(count);
    for (QChar &digit : digits)
        digit = QChar(digit.unicode() - u'0' + u'０');
    // Below ten the count takes "つ"; 12 windows read "１２の画面".
    return (count < 10 ? fewWindows : manyWindows).arg(digits);
}

} // namespace

int Scale::length(int twips) const
{
    // Fifteen twips make one logical pixel at 100 %; 1440 twips at factor 1.5 give qRound(2160 /
    // 15) = 144.
    return qRound(twips * factor / 15.0);
}

QRect Scale::rect(int left, int top, int width, int height) const
{
    // Only the position gains the origin, so in full screen the rectangle moves with the centring
    // while its size only scales.
    return {this->left(left), this->top(top), length(width), length(height)};
}

Zoom &Zoom::instance()
{
    static Zoom zoom;
    return zoom;
}

void Zoom::setPercent(int percent, QWidget *madeIn)
{
    // Nothing is written when the step did not change, as when a request snaps back to the zoom
    // already shown.
    if (!takeStep(percent, madeIn))
        return;
    if (!settingsFile_.isEmpty())
        writeZoom(settingsFile_, percent_);
}

bool Zoom::takeStep(int percent, QWidget *madeIn)
{
    // Keeps the largest step at or below both percent and the ceiling: asked 200 with ceiling 150
    // gives 150, and asked 130 gives 125. Below 50 it stays at zoomSteps[0].
    const int largest = ceiling();
    int step = zoomSteps[0];
    for (int candidate : zoomSteps) {
        if (candidate <= percent && candidate <= largest)
            step = candidate;
    }
    if (step == percent_)
        return false;
    percent_ = step;
    // Windows are laid out before changed is emitted, and the actions are refreshed last, because
    // they compare percent_ with the ceiling.
    relayout(madeIn);
    emit changed(percent_);
    refreshActions();
    return true;
}

void Zoom::relayout(QWidget *madeIn)
{
    // Every window is marked first, so that needsLayout later tells which still wait; a minimised
    // one stays marked until it is shown.
    for (ZoomedWindow *window : windows_)
        window->markStale();
    const auto first = std::find_if(windows_.begin(), windows_.end(), [madeIn](const ZoomedWindow *window) {
        // Matched by its top-level window, so a change made from a control inside a window still
        // finds that window; a null madeIn matches none.
        return madeIn && window->widget() == madeIn->window();
    });
    // With no matching window, every window that needs it is laid out now and nothing is left to
    // follow.
    if (first == windows_.end()) {
        for (ZoomedWindow *window : windows_) {
            if (window->needsLayout())
                window->layOut();
        }
        return;
    }
    // The repaint is synchronous, so this window shows its new layout before any other window is
    // laid out.
    if ((*first)->needsLayout())
        (*first)->layOut();
    (*first)->widget()->repaint();
    followLater();
}

bool Zoom::settled() const
{
    return std::none_of(windows_.begin(), windows_.end(), std::mem_fn(&ZoomedWindow::needsLayout));
}

// One window a turn of the event loop, painted at once, so that each shows its new
// layout before the next one is laid out.
void Zoom::followLater()
{
    // following_ keeps at most one timer pending, and settled ends the chain once no window that
    // is not minimised is still stale.
    if (following_ || settled())
        return;
    following_ = true;
    QTimer::singleShot(0, this, &Zoom::followOne);
}

void Zoom::followOne()
{
    // Cleared before the work, so that the call to followLater at the end can schedule the next
    // window.
    following_ = false;
    const auto next = std::find_if(windows_.begin(), windows_.end(), std::mem_fn(&ZoomedWindow::needsLayout));
    if (next != windows_.end()) {
        (*next)->layOut();
        (*next)->widget()->repaint();
    }
    followLater();
}

void Zoom::zoomIn(QWidget *madeIn)
{
    // The first step strictly above the zoom. setPercent still clamps it to the ceiling: at 150
    // with a ceiling of 150, 175 snaps back to 150 and nothing changes.
    const auto next = std::upper_bound(std::begin(zoomSteps), std::end(zoomSteps), percent_);
    if (next != std::end(zoomSteps))
        setPercent(*next, madeIn);
}

// From the zoom the windows show, which a small screen may keep below the one asked
// for, but from 100 % at most: a window that fits only a smaller step already shows it.
void Zoom::zoomOut(QWidget *madeIn)
{
    // With 200 asked and a ceiling of 125, shown is 125 and the step below it, 100, is taken; at
    // 50 nothing happens.
    const int shown = std::min(percent_, ceiling());
    const auto current = std::lower_bound(std::begin(zoomSteps), std::end(zoomSteps), shown);
    if (current != std::begin(zoomSteps))
        setPercent(*(current - 1), madeIn);
}

int Zoom::largestStep() const
{
    // Starts from the largest step, so with no windows open the answer is 300.
    int largest = std::end(zoomSteps)[-1];
    for (const ZoomedWindow *window : windows_)
        largest = std::min(largest, window->largestStep(availableArea(window->widget())));
    return largest;
}

int Zoom::ceiling() const
{
    return std::max(100, largestStep());
}

std::map<int, QStringList, std::greater<>> Zoom::lowered() const
{
    std::map<int, QStringList, std::greater<>> lowered;
    for (const ZoomedWindow *window : windows_) {
        if (window->showsLess())
            lowered[window->shownStep()] << window->caption();
    }
    return lowered;
}

QString Zoom::report() const
{
    qsizetype count = 0;
    // Counts windows, not steps.
    for (const auto &[step, captions] : lowered())
        count += captions.size();
    const QString asked = askedZoom.arg(percent_);
    if (count > 0)
        return asked + fittedWindows.arg(windowCount(count));
    // With 150 asked and a ceiling of 150, the line adds why 拡大 is greyed; at 300 there is nothing
    // above to want, so only the zoom is shown.
    return percent_ >= ceiling() && percent_ < std::end(zoomSteps)[-1] ? asked + noRoomToZoomIn : asked;
}

QString Zoom::reportDetail() const
{
    QStringList lines;
    for (const auto &[step, captions] : lowered())
        lines << windowsAtStep.arg(captions.join(u'・')).arg(step);
    return lines.isEmpty() ? QString() : fittedHeading + u'\n' + lines.join(u'\n');
}

void Zoom::restore()
{
    // Cleared first, so that a failed read leaves no file to write.
    settingsFile_.clear();
    const QString file = zoomSettingsFile();
    if (file.isEmpty())
        return;
    const SavedZoom saved = readZoom(file);
    if (!saved.writable)
        return;
    settingsFile_ = file;
    // Only a value that is exactly one of the steps is taken. takeStep, unlike setPercent, does
    // not write it back, and it still snaps the value to the current ceiling.
    if (saved.percent && std::find(std::begin(zoomSteps), std::end(zoomSteps), *saved.percent) != std::end(zoomSteps))
        takeStep(*saved.percent);
}

void Zoom::setAvailableArea(const QSize &area)
{
    area_ = area;
    // A change made in no window, so every window is laid out at once before refitting.
    relayout(nullptr);
    refit();
}

void Zoom::refit()
{
    for (ZoomedWindow *window : windows_)
        window->refit();
    emit refitted();
    refreshActions();
}

void Zoom::watchScreens()
{
    // Only once, and only in a GUI application.
    if (watchingScreens_ || !qGuiApp)
        return;
    watchingScreens_ = true;
    // Qualified so that the free function is called rather than this member.
    kernel::watchScreens(this, [this] { refit(); });
}

QSize Zoom::availableArea(const QWidget *window) const
{
    // A valid area_ replaces every screen's area.
    if (area_.isValid())
        return area_;
    // The window's own screen, else the primary one; with no screen at all every window fits.
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? usableArea(screen).size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize Zoom::screenArea(const QWidget *window) const
{
    if (area_.isValid())
        return area_;
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // The screen's whole geometry, unlike availableArea's usable area.
    return screen ? screen->geometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Zoom::add(ZoomedWindow *window)
{
    windows_.push_back(window);
    watchScreens();
}

void Zoom::remove(ZoomedWindow *window)
{
    // Every entry of the window goes; the others' ceiling may rise, so their actions are
    // refreshed.
    std::erase(windows_, window);
    refreshActions();
}

void Zoom::refreshActions() const
{
    // Computed once and shared by every window.
    const int largest = ceiling();
    for (ZoomedWindow *window : windows_)
        window->refreshActions(largest);
}

} // namespace kernel
