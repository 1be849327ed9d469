#pragma once

// What the kernel keeps of one top-level window to lay it out at any scale: its
// client size in twips, its caption and the controls that follow its scale; it fits
// the window to its screen, in a frame or in full screen.

#include "kernel/zoom/zoom.h"
#include "kernel/zoom/zoomactions.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QEvent;

namespace kernel {

class WindowZoom : public QObject, public ZoomedWindow
{
    Q_OBJECT

public:
    explicit WindowZoom(QWidget *window);
    ~WindowZoom() override;

    static WindowZoom *of(const QWidget *widget);
    static WindowZoom *orCreate(QWidget *widget);

    void setClient(const QSize &twips, bool fixedSize);
    void add(QWidget *control, const std::function<void(const Scale &)> &apply);
    const Scale &scale() const { return scale_; }
    ZoomActions &actions() const { return *actions_; }

    QWidget *widget() const override { return window_; }
    void markStale() override { stale_ = true; }
    bool needsLayout() const override { return stale_ && !window_->isMinimized(); }
    void layOut() override;
    void refit() override;
    // The largest step at which the window fits the area; in full screen it fits any.
    int largestStep(const QSize &area) const override;
    // The step the window shows, and whether it is less than the zoom asked for
    // because the window would not fit its screen.
    int shownStep() const override { return qRound(scale_.factor * 100); }
    bool showsLess() const override;
    QString caption() const override { return caption_; }
    void refreshActions(int ceiling) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Follower {
        QPointer<QWidget> control;
        std::function<void(const Scale &)> apply;
    };
    // The largest step at which the window fits the area, the smallest when none does.
    int largestFitting(const QSize &area) const;
    // Lays the window out if it is marked and not minimised.
    void follow();
    void toggleFullScreen();
    Scale computeScale() const;
    QSize clientAt(double factor) const;
    QSize frameAndMenu(double factor) const;
    void scaleMenus();
    void showStepInCaption();

    QWidget *window_;
    QSize clientTwips_;
    QString caption_;
    double menuFactor_ = 1; // the scale the menu bar shows
    bool hasClient_ = false;
    bool fixedSize_ = false;
    bool fullScreen_ = false;
    bool stale_ = false; // the zoom changed since the window was last laid out
    QSize frame_;        // the frame the desktop gave the window, as last seen
    std::vector<Follower> followers_;
    Scale scale_;
    ZoomActions *actions_;
};

// A window's scale; 100 % for a widget whose window the zoom does not lay out.
Scale scaleOf(const QWidget *widget);

// Remembers the client size of a top-level window in twips, and its caption,
// and applies its scale now and at every change. Called by setUpWindow once the
// window has its caption. The menu bar of a main window and its menus take the
// window's scale as its buttons do.
void zoomWindow(QWidget *window, int widthTwips, int heightTwips, bool fixedSize);

// Calls apply now when the window is zoomed and after every later change of its
// scale, in the order the calls were made, for as long as control lives. The
// kernel keeps every control it builds this way; a window adds what it moves by
// hand.
void onZoom(QWidget *control, const std::function<void(const Scale &)> &apply);

// The actions that every window carries with their keys (拡大 Ctrl++ and Ctrl+=,
// 縮小 Ctrl+−, 標準の大きさ Ctrl+0, 全画面表示 F11); the launcher also lists them in
// its 表示 menu.
QAction *zoomAction(QWidget *window, ZoomCommand command);

// A line for the window's menu that cannot be chosen and reads Zoom::report,
// kept up to date.
QAction *zoomReportAction(QWidget *window);

// A window's caption while it shows a smaller step than the zoom asked for.
QString fittedCaption(const QString &caption, int step);

} // namespace kernel
