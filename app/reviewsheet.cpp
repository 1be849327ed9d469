#include "reviewsheet.h"

#include "record/answer.h"
#include "record/folder.h"
#include "sheets/draws.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using record::Mistake;
using sheets::Kind;
using sheets::Level;

namespace review {

namespace {

// What a review sheet's new problems are for each kind of mistake: problems of the
// quiz's kind that ask again for the step that went wrong. A fraction left as it
// was, one number divided alone or the size changed: small divisors (2, 3, 5),
// where the step itself shows; stopped half-way: a divisor that reduces in steps;
// a denominator that was not the least: denominators with a common factor, neither
// a multiple of the other; the rest: the quizzes' own kind of problem.
struct Aim {
    Mistake mistake;
    Kind kind;
    sheets::Filler filler;
};

const Aim aims[] = {
    {Mistake::ProblemItself, Kind::Reduction, {sheets::drawReduction, Level::Basic}},
    {Mistake::ReduceFurther, Kind::Reduction, {sheets::drawReductionInSteps, Level::Standard}},
    {Mistake::Multiplied, Kind::Reduction, {sheets::drawReduction, Level::Standard}},
    {Mistake::UpsideDown, Kind::Reduction, {sheets::drawReduction, Level::Standard}},
    {Mistake::DivideBoth, Kind::Reduction, {sheets::drawReduction, Level::Basic}},
    {Mistake::SizeChanged, Kind::Reduction, {sheets::drawReduction, Level::Basic}},
    {Mistake::CommonMultiple, Kind::Common, {sheets::drawCommon, Level::Standard}},
    {Mistake::SmallerDenominator, Kind::Common, {sheets::drawCommon, Level::Advanced}},
    {Mistake::MultiplyNumerators, Kind::Common, {sheets::drawCommon, Level::Standard}},
    {Mistake::LeftNumerator, Kind::Common, {sheets::drawCommon, Level::Standard}},
    {Mistake::RightNumerator, Kind::Common, {sheets::drawCommon, Level::Standard}},
    {Mistake::BothNumerators, Kind::Common, {sheets::drawCommon, Level::Standard}},
};

// "6/12" or "1/4 1/6" as the record writes problems.
std::optional<sheets::Problem> problemOf(const QString &text)
{
    static const QRegularExpression fraction(u"^(\\d+)/(\\d+)(?: (\\d+)/(\\d+))?$"_s);
    const QRegularExpressionMatch match = fraction.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    sheets::Problem problem{.first = {0, match.captured(1).toLongLong(), match.captured(2).toLongLong()}, .second = {}};
    if (match.hasCaptured(3))
        problem.second = {0, match.captured(3).toLongLong(), match.captured(4).toLongLong()};
    return problem;
}

// What a quiz's wrong answers give a sheet: its problems got wrong, latest first,
// and how often each kind of mistake was made.
struct Wrong {
    std::vector<sheets::Problem> problems;
    QHash<Mistake, int> mistakes;
};

// The fillers of the kinds of mistake made, the most made first, each once.
std::vector<sheets::Filler> fillersOf(const Wrong &wrong, Kind kind)
{
    std::vector<const Aim *> made;
    for (const Aim &aim : aims) {
        if (aim.kind == kind && wrong.mistakes.contains(aim.mistake))
            made.push_back(&aim);
    }
    std::ranges::stable_sort(made, std::greater{}, [&](const Aim *aim) { return wrong.mistakes.value(aim->mistake); });
    std::vector<sheets::Filler> fillers;
    for (const Aim *aim : made) {
        if (std::ranges::find(fillers, aim->filler) == fillers.end())
            fillers.push_back(aim->filler);
    }
    return fillers;
}

} // namespace

std::optional<sheets::SheetOptions> sheetOf(const QList<record::Row> &rows, const QString &name, int count,
                                            quint32 number)
{
    Wrong reduction;
    Wrong common;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (row->right || (!name.isEmpty() && row->name != name))
            continue;
        Wrong &wrong = row->quiz == record::commonQuiz ? common : reduction;
        ++wrong.mistakes[row->mistake];
        const std::optional<sheets::Problem> problem = problemOf(row->problem);
        if (problem && std::ranges::find(wrong.problems, *problem) == wrong.problems.end())
            wrong.problems.push_back(*problem);
    }
    if (reduction.problems.empty() && common.problems.empty())
        return std::nullopt;
    const bool commonMore = common.problems.size() > reduction.problems.size();
    const Kind kind = commonMore ? Kind::Common : Kind::Reduction;
    const Wrong &wrong = commonMore ? common : reduction;
    return sheets::SheetOptions{.kind = kind, .count = count, .answers = true, .number = number,
                                .given = wrong.problems, .fillers = fillersOf(wrong, kind)};
}

std::optional<sheets::SheetOptions> fromRecord(const QString &name, std::optional<int> count, quint32 number)
{
    const std::optional<QList<record::Row>> rows = record::readRecord(record::recordFile());
    std::optional<sheets::SheetOptions> sheet = rows ? sheetOf(*rows, name, count.value_or(0), number) : std::nullopt;
    if (sheet && !count) {
        const auto holding = std::ranges::find_if(sheets::sheetCounts, [&](int each) {
            return std::size_t(each) >= sheet->given.size();
        });
        sheet->count = holding == std::end(sheets::sheetCounts)
                           ? sheets::sheetCounts[std::size(sheets::sheetCounts) - 1]
                           : *holding;
    }
    return sheet;
}

} // namespace review
