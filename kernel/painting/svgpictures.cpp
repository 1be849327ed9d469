/*
 * Forwards SVG drawing and sizing to functions fetched by name from the lazily loaded SVG module,
 * each call asking the module for its function afresh.
 */
#include "kernel/painting/svgpictures.h"

#include "kernel/modules.h"

namespace kernel {

namespace {

// Looked for at the first use.
LazyModule svgModule({"POLKANO_SVG_MODULE", POLKANO_SVG_MODULE_FROM_PROGRAM, "polkanoSvgVersion", svgModuleVersion});

} // namespace

bool renderSvg(const QString &resource, QImage &image)
{
    using Render = void (*)(const QString &, QImage &);
    const auto render = svgModule.function<Render>("polkanoRenderSvg");
    if (!render)
        return false;
    render(resource, image);
    return true;
}

QSize svgSize(const QString &resource)
{
    using Size = void (*)(const QString &, QSize &);
    const auto size = svgModule.function<Size>("polkanoSvgSize");
    // Left default-constructed, and so empty, when the module offers no such function.
    QSize answer;
    if (size)
        size(resource, answer);
    return answer;
}

} // namespace kernel
