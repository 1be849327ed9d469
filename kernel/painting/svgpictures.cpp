#include "kernel/painting/svgpictures.h"

#include "kernel/modules.h"

#include <QLibrary>

#include <optional>

namespace kernel {

namespace {

// The module's function of the given name, or nothing where there is no good module.
template <class Function>
Function svgFunction(const char *name)
{
    static std::optional<QLibrary *> module;
    if (!module)
        module = loadModule({"POLKANO_SVG_MODULE", POLKANO_SVG_MODULE_FROM_PROGRAM, "polkanoSvgVersion",
                             svgModuleVersion});
    return *module ? reinterpret_cast<Function>((*module)->resolve(name)) : nullptr;
}

} // namespace

bool renderSvg(const QString &resource, QImage &image)
{
    using Render = void (*)(const QString &, QImage &);
    const auto render = svgFunction<Render>("polkanoRenderSvg");
    if (!render)
        return false;
    render(resource, image);
    return true;
}

QSize svgSize(const QString &resource)
{
    using Size = void (*)(const QString &, QSize &);
    const auto size = svgFunction<Size>("polkanoSvgSize");
    QSize answer;
    if (size)
        size(resource, answer);
    return answer;
}

} // namespace kernel
