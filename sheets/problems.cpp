#include "problems.h"

#include "numbers/numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sheets {

namespace {

struct LevelNames {
    Level level;
    QString japanese;
    QString ascii;
};

const LevelNames levelNames[] = {
    {Level::Basic, u"基本"_s, u"kihon"_s},
    {Level::Standard, u"標準"_s, u"hyoujun"_s},
    {Level::Advanced, u"発展"_s, u"hatten"_s},
};

} // namespace

std::optional<Level> levelNamed(const QString &name)
{
    const auto found = std::ranges::find_if(levelNames, [&name](const LevelNames &names) {
        return name == names.japanese || name == names.ascii;
    });
    if (found == std::end(levelNames))
        return std::nullopt;
    return found->level;
}

QString levelName(Level level)
{
    return std::ranges::find(levelNames, level, &LevelNames::level)->japanese;
}

SheetRandom::SheetRandom(quint32 seed)
    : engine_(seed)
{
}

qint64 SheetRandom::operator()(qint64 count, qint64 base)
{
    // Values from the top of the range that a count would not share out evenly are
    // drawn again, so that every value is equally likely.
    const quint64 range = quint64(std::mt19937::max()) + 1;
    const quint64 limit = range - range % quint64(count);
    quint64 value = engine_();
    while (value >= limit)
        value = engine_();
    return base + qint64(value % quint64(count));
}

std::optional<Mixed> otherForm(const Problem &problem, const Mixed &answer)
{
    if (answer.whole == 0 && answer.numerator > answer.denominator)
        return Mixed{answer.numerator / answer.denominator, answer.numerator % answer.denominator, answer.denominator};
    const bool fromFractions = problem.first.whole == 0 && problem.second.whole == 0;
    if (fromFractions && answer.whole >= 1 && answer.numerator != 0)
        return Mixed{0, answer.whole * answer.denominator + answer.numerator, answer.denominator};
    return std::nullopt;
}

quint32 newSheetNumber()
{
    numbers::reseed();
    return quint32(numbers::ransuu(largestSheetNumber, 1));
}

} // namespace sheets
