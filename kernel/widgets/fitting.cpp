#include "kernel/widgets/fitting.h"

namespace kernel {

QFont largestFitting(const QFont &full, const std::function<bool(const QFont &)> &fits)
{
    if (fits(full))
        return full;
    QFont font = full;
    double fitting = smallestPoints;
    double tooLarge = full.pointSizeF();
    for (int step = 0; step < 8; ++step) {
        font.setPointSizeF((fitting + tooLarge) / 2);
        if (fits(font))
            fitting = font.pointSizeF();
        else
            tooLarge = font.pointSizeF();
    }
    font.setPointSizeF(fitting);
    return font;
}

} // namespace kernel
