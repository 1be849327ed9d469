// The SVG renderer, kept out of the program's start: svgpictures.cpp loads this
// module at the first picture drawn at a size the build did not render, so that
// Qt SVG is linked only then. Called on the GUI thread alone.
#include "kernel/painting/svgpictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace {

// Each picture is read once for the run: a zoom draws it again at its new size.
QSvgRenderer &rendererOf(const QString &resource)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    std::shared_ptr<QSvgRenderer> &renderer = renderers[resource];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(resource);
    return *renderer;
}

} // namespace

// Which module this is: the program loads only its own version.
extern "C" Q_DECL_EXPORT int polkanoSvgVersion()
{
    return kernel::svgModuleVersion;
}

extern "C" Q_DECL_EXPORT void polkanoRenderSvg(const QString &resource, QImage &image)
{
    QPainter painter(&image);
    rendererOf(resource).render(&painter);
}

extern "C" Q_DECL_EXPORT void polkanoSvgSize(const QString &resource, QSize &size)
{
    size = rendererOf(resource).defaultSize();
}
