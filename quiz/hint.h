#pragma once

// How a quiz's hint grows with the wrong tries at one problem: the first names the
// mistake, the second adds one step of the working, and from the third on the hint
// gives the answer away.

#include "record/mistakes.h"

#include <QString>

namespace quiz {

// The wrong try from which the hint gives the answer. A right answer after it
// still brings the dog, but it does not count: the pupil was told it.
constexpr int answerTry = 3;

// A mistake as a hint names it: its kind, which the record keeps, and its words.
struct Diagnosis {
    record::Mistake kind;
    QString text;
};

// The hint of the tries-th wrong try (1 for the first): the mistake, then on a line
// of its own the step on the second try and the answer from the third on.
QString hintOnTry(int tries, const QString &mistake, const QString &step, const QString &answer);

} // namespace quiz
