/*
 * Calls changed whenever any screen's geometry or available geometry changes, including screens
 * added later; the connections end when context is destroyed.
 */
#include "screenwatch.h"

#include <QGuiApplication>
#include <QScreen>

namespace kernel {

void watchScreens(QObject *context, const std::function<void()> &changed)
{
    const auto watch = [context, changed](QScreen *screen) {
        QObject::connect(screen, &QScreen::geometryChanged, context, changed);
        QObject::connect(screen, &QScreen::availableGeometryChanged, context, changed);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context, watch);
}

} // namespace kernel
