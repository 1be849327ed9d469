#pragma once

// The kinds of mistake that the quizzes' hints name, as the record keeps them: a
// key that never changes (in the database and in exported files) and the words a
// pupil reads in the summary and the record window.

#include <QList>
#include <QString>

#include <optional>

namespace record {

enum class Mistake {
    None, // a right answer
    // ケスタ
    ProblemItself,
    ReduceFurther,
    Multiplied,
    UpsideDown,
    DivideBoth,
    SizeChanged,
    // ヴォリン
    CommonMultiple,
    SmallerDenominator,
    MultiplyNumerators,
    LeftNumerator,
    RightNumerator,
    BothNumerators,
};

// Every kind, None first, in the order the summary lists them.
QList<Mistake> allMistakes();

QString mistakeKey(Mistake mistake);
std::optional<Mistake> mistakeFromKey(const QString &key);
// The kind in a pupil's words, 「約分のとちゅう」; empty for None.
QString mistakeName(Mistake mistake);
// A count as a pupil's books write it, in full-width digits: ２.
QString fullWidth(qint64 count);
// The kind with the times it was made: 「約分のとちゅう　２回」.
QString mistakeTimes(Mistake mistake, qint64 times);

} // namespace record
