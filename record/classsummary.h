#pragma once

// A teacher's view of a class: the CSV files of the record collected in one folder
// (one or more per pupil), summed up per pupil and per kind of mistake.

#include "mistakes.h"

#include <QList>
#include <QMap>
#include <QString>

#include <variant>

namespace record {

struct PupilTotals {
    QString name; // the name typed in the quiz, else the file's name without .csv
    int answers = 0;
    int right = 0;
    QMap<Mistake, int> mistakes;
};

// A file that is not the record's CSV, and the first line that shows it.
struct Refusal {
    QString file;
    int line = 0;
};

// Every *.csv file in the folder, pupils in the order of their names.
std::variant<QList<PupilTotals>, Refusal> readClass(const QString &folder);

// The class as lines to read: one per pupil with the kinds of mistake they made,
// then one per kind with the pupils who made it, most often first.
QString classText(const QList<PupilTotals> &pupils);

// The class as a table for printing (HTML): a row per pupil, a column per kind.
QString classTable(const QList<PupilTotals> &pupils);

} // namespace record
