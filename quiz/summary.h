#pragma once

// What a game comes to, told to the pupil at its end: right answers, tries, the
// time per problem and the kinds of mistake with their counts, in words and as a
// small bar picture.

#include "record/mistakes.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

namespace quiz {

struct Summary {
    int right = 0;          // right answers that count (before the hint gave the answer)
    int tries = 0;          // answers checked, right and wrong
    qint64 solvedSeconds = 0; // from posing to the right answer, over the problems solved
    int solved = 0;         // problems answered right, counted or not
    QMap<record::Mistake, int> mistakes;

    void add(bool right, bool counts, record::Mistake mistake);
};

// The summary in a pupil's words, one line each:
//   正解　３問 / 答えた回数　５回 / １問の時間　平均１２秒 / まちがい: 約分のとちゅう　２回 …
QString summaryText(const Summary &summary);

// The kinds of mistake as bars, longest for the most frequent, in the program's
// blue, at the given scale of the window's zoom; a null image without mistakes.
QImage summaryPicture(const Summary &summary, double scale);

} // namespace quiz
