#pragma once

// What the kernel keeps of one top-level window to lay it out at any scale: its
// client size in twips, its caption and the controls that follow its scale; it fits
// the window to its screen, in a frame or in full screen.

#include "zoom.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QEvent;

namespace kernel {

class ZoomActions;

class WindowZoom : public QObject
{
    Q_OBJECT

public:
    explicit WindowZoom(QWidget *window);
    ~WindowZoom() override;

    static WindowZoom *of(const QWidget *widget);
    static WindowZoom *orCreate(QWidget *widget);
    static const std::vector<WindowZoom *> &all();

    void setClient(const QSize &twips, bool fixedSize);
    const QString &caption() const { return caption_; }
    void add(QWidget *control, const std::function<void(const Scale &)> &apply);
    const Scale &scale() const { return scale_; }
    bool isFullScreen() const { return fullScreen_; }
    // The step the window shows, and whether it is less than the zoom asked for
    // because the window would not fit its screen.
    int shownStep() const { return qRound(scale_.factor * 100); }
    bool showsLess() const;
    QWidget *window() const { return window_; }
    // The largest step at which the window fits the area, the smallest when none does.
    int largestFitting(const QSize &area) const;
    void apply();
    // Marks the window to be laid out at the program's new zoom.
    void markStale() { stale_ = true; }
    bool needsLayout() const { return stale_ && !window_->isMinimized(); }
    // Lays the window out if it is marked and not minimised.
    void follow();
    void refit();
    void toggleFullScreen();
    ZoomActions &actions() const { return *actions_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Follower {
        QPointer<QWidget> control;
        std::function<void(const Scale &)> apply;
    };
    Scale computeScale() const;
    QSize clientAt(double factor) const;
    QSize frameAndMenu(double factor) const;
    QSize frame() const;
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
    std::vector<Follower> followers_;
    Scale scale_;
    ZoomActions *actions_;
};

} // namespace kernel
