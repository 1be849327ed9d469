#pragma once

// The record as a CSV file for a spreadsheet or a teacher's class summary: UTF-8
// with a byte-order mark, a header line, one line per answer. The columns are
// described in docs/record.md.

#include "reading.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

namespace record {

// The header line's columns, in order.
QStringList csvColumns();

QByteArray csvOf(const QList<Row> &rows);

// One answer as a class summary reads it back.
struct CsvAnswer {
    QString name;
    bool right = false;
    Mistake mistake = Mistake::None;
};

// The answers of a CSV file written by csvOf, or the number of the first line
// whose columns are not those of the record (1 for the header).
std::variant<QList<CsvAnswer>, int> readCsv(const QByteArray &bytes);

} // namespace record
