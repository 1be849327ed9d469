/*
 * Helpers for screens and window frames: watchScreens connects a callback to every present and
 * later-added screen's geometry signals; frameOf measures a shown window's frame, or borrows one
 * from another framed top-level window; usableArea and keepOnScreen pull a window, frame included,
 * back into the available area; frameChanged reports when an event finds the frame differs from
 * the cached one.
 */
#include "kernel/zoom/screenwatch.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kernel {

void watchScreens(QObject *context, const std::function<void()> &changed)
{
    // Captured by value, so screens added later get the same two connections.
    const auto watch = [context, changed](QScreen *screen) {
        QObject::connect(screen, &QScreen::geometryChanged, context, changed);
        QObject::connect(screen, &QScreen::availableGeometryChanged, context, changed);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context, watch);
}

namespace {

QSize ownFrame(const QWidget *window)
{
    // Frame geometry less client size gives title bar and borders together, e.g. 1000x740 less
    // 990x710 is 10x30.
    return window->isVisible() ? window->frameGeometry().size() - window->size() : QSize(0, 0);
}

} // namespace

QSize frameOf(const QWidget *window)
{
    if (!ownFrame(window).isNull())
        return ownFrame(window);
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        // Full-screen, popup and tool windows are skipped.
        const bool framedWindow = other->windowType() == Qt::Window || other->windowType() == Qt::Dialog;
        if (framedWindow && !other->isFullScreen() && !ownFrame(other).isNull())
            return ownFrame(other);
    }
    return QSize(0, 0);
}

QRect usableArea(const QScreen *screen)
{
    const QRect area = screen->availableGeometry();
    const double ratio = screen->devicePixelRatio();
    return ratio == std::floor(ratio) ? area : area.adjusted(0, 0, -2, -2);
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!window->isVisible() || !screen)
        return;
    const QRect area = usableArea(screen);
    const QRect frame = window->frameGeometry();
    // The max keeps each upper bound at least the area's edge, so a window larger than the area is
    // pinned to its top-left corner.
    const QPoint inside(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft())
        window->move(inside);
}

bool frameChanged(const QWidget *window, const QEvent *event, QSize &known)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose)
        return false;
    const QSize frame = frameOf(window);
    if (frame == known)
        return false;
    known = frame;
    return true;
}

} // namespace kernel
