/*
 * Holds one row per kind of problem, with its names, the sheet's texts, the signs and its draw and
 * answer functions, and looks rows up by kind or by either name.
 */
#include "kinds.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sheets {

namespace {

// Shared by the reduction, addition and subtraction rows.
const QString lowestTermsNote = u"答えはこれ以上約分できない形です。（　）は同じ答えの別の書き方です。"_s;

// Each row is filled by position, so its values must follow the field order of KindRow.
const KindRow rows[] = {
    {Kind::Reduction, u"約分"_s, u"reduce"_s, u"約分の練習"_s, u"次の分数を約分しましょう。"_s, lowestTermsNote,
     QString(), u"＝"_s, false, false, drawReduction, reductionAnswer},
    {Kind::Common, u"通分"_s, u"common"_s, u"通分の練習"_s, u"次の分数を通分しましょう。"_s,
     u"答えは、分母を最小公倍数にそろえた形です。"_s, u"と"_s, u"→"_s, false, true, drawCommon,
     commonAnswer},
    {Kind::Addition, u"たし算"_s, u"add"_s, u"分数のたし算の練習"_s,
     u"次の計算をしましょう。答えは、約分できるときは約分しましょう。"_s, lowestTermsNote, u"＋"_s, u"＝"_s, true,
     true, drawSum, sumAnswer},
    {Kind::Subtraction, u"ひき算"_s, u"subtract"_s, u"分数のひき算の練習"_s,
     u"次の計算をしましょう。答えは、約分できるときは約分しましょう。"_s, lowestTermsNote, u"－"_s, u"＝"_s, true,
     false, drawDifference, differenceAnswer},
};

} // namespace

std::span<const KindRow> kindRows()
{
    return rows;
}

const KindRow &rowOf(Kind kind)
{
    // Each of the four Kind values has a row above, which this unchecked dereference relies on.
    return *std::ranges::find(rows, kind, &KindRow::kind);
}

std::optional<Kind> kindNamed(const QString &name)
{
    // Either the Japanese or the ASCII name matches; an unknown name gives nothing.
    const auto found
        = std::ranges::find_if(rows, [&name](const KindRow &row) { return name == row.name || name == row.ascii; });
    if (found == std::end(rows))
        return std::nullopt;
    return found->kind;
}

QString kindName(Kind kind) { return rowOf(kind).name; }
QString title(Kind kind) { return rowOf(kind).title; }

} // namespace sheets
