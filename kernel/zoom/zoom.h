#pragma once

// One zoom for the whole program, so that a classroom projector shows every window
// larger. The windows keep their layout in twips; at every change each open window
// lays out its client area, controls, fonts, pictures and drawings afresh from
// those twips at the new scale, so 200 % is the 100 % window drawn twice as large.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace kernel {

// The zoom steps in percent, smallest first. Those below 100 % let a large window
// fit a small screen, such as a school laptop's at a display scale of 150 %.
inline constexpr int zoomSteps[] = {50, 67, 75, 90, 100, 125, 150, 175, 200, 250, 300};

// What the zoom needs of a window that follows it: a window laid out from twips,
// or a dialog laid out by Qt's layouts that fits itself.
class ZoomedWindow
{
public:
    virtual ~ZoomedWindow() = default;

    virtual QWidget *widget() const = 0;
    // Marks the window to be laid out at the program's new zoom.
    virtual void markStale() = 0;
    // Whether it is marked and not minimised.
    virtual bool needsLayout() const = 0;
    // Lays it out at the zoom, or the step that fits its screen.
    virtual void layOut() = 0;
    // Fits it again to its screen after the screen changed.
    virtual void refit() = 0;
    // The largest step the zoom may take for this window on the area.
    virtual int largestStep(const QSize &area) const = 0;
    // The step it shows, whether that is less than the zoom asked for, and the
    // caption that names it in the 表示 menu.
    virtual int shownStep() const = 0;
    virtual bool showsLess() const = 0;
    virtual QString caption() const = 0;
    // Brings its zoom actions up to the zoom: ceiling is Zoom::ceiling.
    virtual void refreshActions(int ceiling) = 0;
};

class Zoom : public QObject
{
    Q_OBJECT

public:
    static Zoom &instance();

    // The zoom asked for. A window that would not fit its screen at it shows the
    // largest step that fits, and its title says which.
    int percent() const { return percent_; }
    // Takes the step nearest to percent at or below it, and above 100 % never one at
    // which an open window would outgrow its screen. The window the change was made in (a
    // key or menu of its own) is laid out and painted at once and every other open
    // window follows on a later turn of the event loop, one a turn, so that the
    // window the pupil looks at never waits for the others; a minimised window is
    // laid out when it is shown again. Made in no window, the change lays out every
    // window at once.
    void setPercent(int percent, QWidget *madeIn = nullptr);
    void zoomIn(QWidget *madeIn = nullptr);
    void zoomOut(QWidget *madeIn = nullptr);
    // The largest step at which every open window fits the available area of its
    // screen, frame and menu bar included.
    int largestStep() const;
    // The largest zoom that may be asked for: largestStep, but never below 100 %, so
    // that 標準の大きさ is always 100 % and a window too large for its screen alone
    // keeps the others from nothing.
    int ceiling() const;
    // The zoom asked for and how many open windows cannot show it on their screens
    // (dialogs too), or that 拡大 is greyed for want of room: the last line of the
    // 表示 menu, short whatever is open.
    QString report() const;
    // Those windows by their captions, with the step each shows, a line for each
    // step: the tooltip of that line. Empty when every window shows the zoom.
    QString reportDetail() const;
    // Whether every open window that is not minimised shows the zoom.
    bool settled() const;

    // Reads the zoom kept from the last run in the user's configuration folder and
    // keeps every later change the user makes for the next one; a missing or
    // unreadable setting is 100 %. The file is written only at such a change, and
    // not at all when it cannot be read (not a regular file, 64 KiB or more, a line
    // that is no setting) or the user has no configuration folder; it holds the one
    // value, so writing it never holds a window. The zoom kept is the one asked for, even where a small screen shows less.
    // Until this is called (tests never do unless they test it) no setting is read
    // or written.
    void restore();

    // The area windows may fill instead of their screens' usable areas (a test's
    // small screen); an empty size gives back the screens'.
    void setAvailableArea(const QSize &area);
    QSize availableArea(const QWidget *window) const;
    QSize screenArea(const QWidget *window) const;

    // The windows that follow the zoom, in the order they came. A window added makes
    // the zoom watch the screens; one removed no longer limits the others' actions.
    void add(ZoomedWindow *window);
    void remove(ZoomedWindow *window);
    const std::vector<ZoomedWindow *> &windows() const { return windows_; }
    // Brings every window's actions up to the zoom, and the 表示 menu's report.
    void refreshActions() const;

signals:
    void changed(int percent);
    // Every window was fitted again to its screen; a dialog that fits itself does so now.
    void refitted();

private:
    Zoom() = default;
    // The captions of the windows that show less than the zoom, by the step they show.
    std::map<int, QStringList, std::greater<>> lowered() const;
    // Takes the step as setPercent does, without keeping it; false when it was the zoom already.
    bool takeStep(int percent, QWidget *madeIn = nullptr);
    void relayout(QWidget *madeIn);
    void followLater();
    void followOne();
    // Fits every window again to its screen, as when a screen's size or available
    // area changes (a projector plugged in, a panel resized, the resolution changed):
    // each shows the zoom asked for where it fits, or the largest step that fits, and
    // stays whole on the screen.
    void refit();
    // Refits the windows whenever a screen, present or plugged in later, changes.
    void watchScreens();

    std::vector<ZoomedWindow *> windows_;
    int percent_ = 100;
    QString settingsFile_; // where the zoom is kept; empty: nowhere
    QSize area_;
    bool following_ = false; // a window is to follow on the next turn
    bool watchingScreens_ = false;
};

// A window's scale, twips to its logical pixels: the program's zoom, less where
// the window would not fit its screen, or the largest that fits in full screen.
struct Scale {
    double factor = 1;
    QPoint origin; // where the layout's (0, 0) lies in the window, centring it in full screen

    int length(int twips) const;
    int left(int twips) const { return origin.x() + length(twips); }
    int top(int twips) const { return origin.y() + length(twips); }
    QRect rect(int left, int top, int width, int height) const;
    bool operator==(const Scale &) const = default;
};

} // namespace kernel
