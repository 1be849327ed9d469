#include "reviewsheet.h"

#include "record/answer.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace commandline {

namespace {

// "6/12" or "1/4 1/6" as the record writes problems.
std::optional<sheets::Problem> problemOf(const QString &text)
{
    static const QRegularExpression fraction(u"^(\\d+)/(\\d+)(?: (\\d+)/(\\d+))?$"_s);
    const QRegularExpressionMatch match = fraction.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    sheets::Problem problem{.first = {0, match.captured(1).toLongLong(), match.captured(2).toLongLong()}};
    if (match.hasCaptured(3))
        problem.second = {0, match.captured(3).toLongLong(), match.captured(4).toLongLong()};
    return problem;
}

} // namespace

std::optional<sheets::SheetOptions> reviewSheet(const QList<record::Row> &rows, const QString &name, int count,
                                                quint32 number)
{
    std::vector<sheets::Problem> reduction;
    std::vector<sheets::Problem> common;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (row->right || (!name.isEmpty() && row->name != name))
            continue;
        const std::optional<sheets::Problem> problem = problemOf(row->problem);
        std::vector<sheets::Problem> &wrong = row->quiz == record::commonQuiz ? common : reduction;
        if (problem && std::ranges::find(wrong, *problem) == wrong.end())
            wrong.push_back(*problem);
    }
    if (reduction.empty() && common.empty())
        return std::nullopt;
    const bool commonMore = common.size() > reduction.size();
    return sheets::SheetOptions{.kind = commonMore ? sheets::Kind::Common : sheets::Kind::Reduction,
                                .count = count, .answers = true, .number = number,
                                .given = commonMore ? common : reduction};
}

} // namespace commandline
