#include "kernel/widgets/fitting.h"

#include <algorithm>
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

// The size at which the line through two measurements meets the room.
double meetingRoom(const Measured &one, const Measured &other)
{
    return one.points + (1 - one.need) * (other.points - one.points) / (other.need - one.need);
}

} // namespace

QFont largestFitting(const QFont &full, const NeedAt &need)
{
    Measured tooLarge{full.pointSizeF(), need(full)};
    if (tooLarge.need <= 1)
        return full;
    std::optional<Measured> fitting;      // the largest size known to fit
    std::optional<Measured> tooLargeBefore;
    bool sameSideTwice = false;            // the last two tries fell on one side
    bool lastFitted = false;
    QFont font = full;
    for (int tries = 0; tries < measuringTries; ++tries) {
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
        font.setPointSizeF(points);
        const Measured tried{points, need(font)};
        const bool fits = tried.need <= 1;
        sameSideTwice = tries > 0 && fits == lastFitted;
        lastFitted = fits;
        if (fits) {
            fitting = tried;
        } else {
            tooLargeBefore = tooLarge;
            tooLarge = tried;
        }
        if (fitting && (fitting->need >= 1 - closeEnough || tooLarge.points - fitting->points <= closeEnough * tooLarge.points))
            break;
        if (!fits && points <= smallestPoints)
            break;
    }
    if (fitting || tooLarge.points <= smallestPoints) {
        font.setPointSizeF(fitting ? fitting->points : smallestPoints);
        return font;
    }
    // A text whose need the measurements do not foretell is fitted by halving.
    font.setPointSizeF(tooLarge.points);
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
