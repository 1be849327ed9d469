/*
 * Maps each Mistake to the key the database and exported files hold and to the words a pupil
 * reads, through one table with exactly one row per enumerator. Lookups by kind or by key search
 * that table in order, and its order is the order allMistakes returns.
 */
#include "mistakes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace record {

namespace {

struct Row {
    Mistake mistake;
    QString key;
    QString name; // worded after the hint that names the mistake
};

// Changing a key leaves answers already recorded under the old key unknown to mistakeFromKey.
const Row rows[] = {
    {Mistake::None, u"right"_s, {}},
    {Mistake::ProblemItself, u"problem-itself"_s, u"問題の分数のまま"_s},
    {Mistake::ReduceFurther, u"reduce-further"_s, u"約分のとちゅう"_s},
    {Mistake::Multiplied, u"multiplied"_s, u"わらずにかけた"_s},
    {Mistake::UpsideDown, u"upside-down"_s, u"分子と分母の入れかわり"_s},
    {Mistake::DivideBoth, u"divide-both"_s, u"分子か分母の片方だけわった"_s},
    {Mistake::SizeChanged, u"size-changed"_s, u"大きさが変わった"_s},
    {Mistake::CommonMultiple, u"common-multiple"_s, u"両方でわり切れない分母"_s},
    {Mistake::SmallerDenominator, u"smaller-denominator"_s, u"分母をもっと小さくできる"_s},
    {Mistake::MultiplyNumerators, u"multiply-numerators"_s, u"分子にかけわすれ"_s},
    {Mistake::LeftNumerator, u"left-numerator"_s, u"左の分子の計算"_s},
    {Mistake::RightNumerator, u"right-numerator"_s, u"右の分子の計算"_s},
    {Mistake::BothNumerators, u"both-numerators"_s, u"両方の分子の計算"_s},
};

const Row &rowOf(Mistake mistake)
{
    // Every enumerator has a row, so this search finds one for any Mistake.
    return *std::ranges::find(rows, mistake, &Row::mistake);
}

} // namespace

QList<Mistake> allMistakes()
{
    QList<Mistake> all;
    for (const Row &row : rows)
        all.append(row.mistake);
    return all;
}

QString mistakeKey(Mistake mistake)
{
    return rowOf(mistake).key;
}

std::optional<Mistake> mistakeFromKey(const QString &key)
{
    const auto *row = std::ranges::find(rows, key, &Row::key);
    // An unknown key gives nothing rather than None, so each caller chooses its own fallback.
    return row == std::end(rows) ? std::nullopt : std::optional(row->mistake);
}

QString mistakeName(Mistake mistake)
{
    return rowOf(mistake).name;
}

QString fullWidth(qint64 count)
{
    QString text = QString::number(count);
    // Only digits are shifted, by the distance from '0' to the full-width zero, so 305 becomes ３０５
    // and a minus sign stays as it is.
    for (QChar &digit : text) {
        if (digit.isDigit())
            digit = QChar(digit.unicode() - u'0' + u'０');
    }
    return text;
}

QString mistakeTimes(Mistake mistake, qint64 times)
{
    return mistakeName(mistake) + u"　"_s + fullWidth(times) + u"回"_s;
}

} // namespace record
