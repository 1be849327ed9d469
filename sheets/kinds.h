#pragma once

// The kinds of printed problem, one row each: everything a kind brings to the
// sheet, from its names to its draw. A new kind is a row here and its draw in draws.*.

#include "draws.h"

#include <QString>

#include <optional>
#include <span>

namespace sheets {

struct KindRow {
    Kind kind;
    QString name;        // in the dialog and on the command line: 約分
    QString ascii;       // on the command line: reduce
    QString title;       // at the head of the sheet: 約分の練習
    QString instruction; // under the title
    QString keyNote;     // the one line at the head of the answer pages
    QString sign;        // between the two numbers of a problem, empty for one number
    QString result;      // between the problem and its answer: ＝ or →
    bool takesMixed;     // whether mixed numbers can be asked for
    bool eitherOrder;    // whether the problem read the other way round is the same one
    Problem (*draw)(SheetRandom &draw, const DrawRequest &request);
    std::vector<Mixed> (*answer)(const Problem &problem);
};

std::span<const KindRow> kindRows();
const KindRow &rowOf(Kind kind);

// The kind named as the dialog shows it (約分, 通分, たし算, ひき算) or in ASCII
// (reduce, common, add, subtract); nothing for any other name.
std::optional<Kind> kindNamed(const QString &name);
QString kindName(Kind kind);
// The sheet's title: 「約分の練習」 and so on.
QString title(Kind kind);

} // namespace sheets
