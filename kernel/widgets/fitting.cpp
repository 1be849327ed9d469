#include "kernel/widgets/fitting.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kernel {

namespace {

// Tries after the full size: a text in proportion to its size fits at the first,
// one that pixels or wrapping bend a little later.
constexpr int measuringTries = 6;

// A size is taken once it fits with less than this share of the room to spare,
// or once the largest size that fits and the smallest that does not lie within
// this share of each other.
constexpr double closeEnough = 0.02;

// A guess aims this much under the size where the text would just fill its room,
// so that a pixel rounded up does not make it miss.
constexpr double aimUnder = 0.99;

struct Measured {
    double points;
    double need;
};

// Qt draws a font at a whole number of pixels, the point size times the pixels a
// point takes rounded: every point size that rounds alike measures alike. Known
// from the full font, this steers each try to the middle of a pixel size at or
// under the size aimed at (rounded up past the aim, a try would miss), and ends a
// search that has no pixel size left between what fits and what does not.
struct Pixels {
    double perPoint = 0; // unknown: sizes are tried as they are aimed

    int of(double points) const { return static_cast<int>(std::lround(points * perPoint)); }
};

// The size at which the line through two measurements meets the room.
double meetingRoom(const Measured &one, const Measured &other)
{
    return one.points + (1 - one.need) * (other.points - one.points) / (other.need - one.need);
}

// What the measurements so far say of where the answer lies.
struct Search {
    Measured tooLarge{}; // the smallest size known not to fit
    std::optional<Measured> tooLargeBefore;
    std::optional<Measured> fitting; // the largest size known to fit
    bool sameSideTwice = false;      // the last two tries fell on one side
    bool lastFitted = false;
    Pixels pixels;

    // Between what fits and what does not, where the line through them meets the
    // room, or halfway where the last two tries fell on one side; below what
    // does not fit, by the line through the last two misses or in proportion.
    double nextTry() const
    {
        double points = 0;
        if (fitting && (sameSideTwice || tooLarge.need <= fitting->need))
            points = (fitting->points + tooLarge.points) / 2;
        else if (fitting)
            points = meetingRoom(*fitting, tooLarge);
        else if (tooLargeBefore && tooLargeBefore->need > tooLarge.need)
            points = meetingRoom(tooLarge, *tooLargeBefore) * aimUnder;
        else
            points = tooLarge.points / tooLarge.need * aimUnder;
        const double below = std::max(smallestPoints, tooLarge.points * aimUnder);
        points = std::clamp(points, std::min(below, fitting ? fitting->points : smallestPoints), below);
        return onWholePixels(points);
    }

    // The middle of the largest pixel size at or under points that lies above
    // what fits and under what does not; points where there is none.
    double onWholePixels(double points) const
    {
        if (pixels.perPoint <= 0)
            return points;
        const int lowest = fitting ? pixels.of(fitting->points) + 1
                                   : static_cast<int>(std::ceil(smallestPoints * pixels.perPoint));
        const int highest = pixels.of(tooLarge.points) - 1;
        if (highest < lowest)
            return points;
        const int pixel = std::clamp(static_cast<int>(std::floor(points * pixels.perPoint)), lowest, highest);
        return std::max(smallestPoints, pixel / pixels.perPoint);
    }

    void take(const Measured &tried, bool first)
    {
        const bool fits = tried.need <= 1;
        sameSideTwice = !first && fits == lastFitted;
        lastFitted = fits;
        if (fits) {
            fitting = tried;
        } else {
            tooLargeBefore = tooLarge;
            tooLarge = tried;
        }
    }

    bool done() const
    {
        if (!lastFitted && tooLarge.points <= smallestPoints)
            return true;
        return fitting
               && (fitting->need >= 1 - closeEnough || tooLarge.points - fitting->points <= closeEnough * tooLarge.points
                   || (pixels.perPoint > 0 && pixels.of(tooLarge.points) - pixels.of(fitting->points) <= 1));
    }
};

} // namespace

QFont largestFitting(const QFont &full, const NeedAt &need)
{
    Search search;
    search.tooLarge = {full.pointSizeF(), need(full)};
    if (search.tooLarge.need <= 1)
        return full;
    if (const int fullPixels = QFontInfo(full).pixelSize(); fullPixels > 0 && full.pointSizeF() > 0)
        search.pixels.perPoint = fullPixels / full.pointSizeF();
    QFont font = full;
    for (int tries = 0; tries < measuringTries && !search.done(); ++tries) {
        font.setPointSizeF(search.nextTry());
        search.take({font.pointSizeF(), need(font)}, tries == 0);
    }
    if (search.fitting || search.tooLarge.points <= smallestPoints) {
        font.setPointSizeF(search.fitting ? search.fitting->points : smallestPoints);
        return font;
    }
    // A text whose need the measurements do not foretell is fitted by halving.
    font.setPointSizeF(search.tooLarge.points);
    return largestFittingByHalving(font, [&need](const QFont &smaller) { return need(smaller) <= 1; });
}

QFont largestFittingByHalving(const QFont &full, const std::function<bool(const QFont &)> &fits)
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
