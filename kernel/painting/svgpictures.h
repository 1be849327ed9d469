#pragma once

// Pictures drawn from their SVG at a size the build did not render them at, by the
// SVG module, libpolkanosvg.so, loaded at the first such drawing (see
// kernel/modules.h): without a good module a picture is scaled from its rendered
// image instead.

#include <QImage>
#include <QSize>
#include <QString>

namespace kernel {

// The version the module says it is through polkanoSvgVersion.
inline constexpr int svgModuleVersion = 1;

// Draws the SVG resource over the whole image; false where there is no good module.
bool renderSvg(const QString &resource, QImage &image);

// The SVG's own size; an empty size where there is no good module.
QSize svgSize(const QString &resource);

} // namespace kernel
