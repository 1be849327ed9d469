#pragma once

// The record read back, one row per answer with its game, oldest first, through the
// record module (database.h).

#include "mistakes.h"

#include <QList>
#include <QString>

#include <optional>

namespace record {

struct Row {
    qint64 game = 0;
    QString quiz;
    QString name;
    bool timed = false;
    QString started; // the game's start, as written (ISO 8601)
    QString time;    // the answer's time, as written
    QString problem;
    QString typed;
    bool right = false;
    Mistake mistake = Mistake::None;
    int attempt = 1;
};

// Every answer in the record at path; an empty list where there is no record yet,
// nothing where the file cannot be read.
std::optional<QList<Row>> readRecord(const QString &path);

} // namespace record
