#pragma once

// What the record window shows, read from the record with SQLite's own sums so
// that ten thousand games open at once: the games day by day, the right answers
// of the latest games, and the mistakes by kind; read through the record module
// (database.h).

#include "mistakes.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace record {

struct GameTotals {
    QDate day;
    int right = 0;   // right answers
    int answers = 0; // answers given
};

struct DayTotals {
    QDate day;
    int games = 0;
    int right = 0;
    int answers = 0;
};

struct Progress {
    QList<GameTotals> games; // oldest first
    QMap<Mistake, int> mistakes;
};

// The games of the pupil of that name, or of everyone where the name is empty, in
// the record at path; an empty progress where there is no record, nothing where it
// cannot be read.
std::optional<Progress> readProgress(const QString &path, const QString &name);

// The games summed up day by day, the latest day first.
QList<DayTotals> daysOf(const QList<GameTotals> &games);

} // namespace record
