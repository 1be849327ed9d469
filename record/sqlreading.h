#pragma once

// The record read with SQLite, inside the record module (recordmodule.cpp): each
// reading on a connection of its own, closed before it returns.

#include "progress.h"
#include "reading.h"

#include <QString>

#include <optional>

namespace record::sqlite {

// Every answer of the record at path, which exists; nothing where it cannot be read.
std::optional<QList<Row>> readRows(const QString &path);
// The games and mistakes of the pupil of that name (everyone's where the name is
// empty) in the record at path, which exists; nothing where it cannot be read.
std::optional<Progress> readProgress(const QString &path, const QString &name);

} // namespace record::sqlite
