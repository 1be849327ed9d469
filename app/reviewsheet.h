#pragma once

// A review sheet made from the learning record: the problems the pupil got wrong,
// latest first, of the quiz with the more of them, and new problems of that kind
// after them when there are fewer than the sheet's count.

#include "record/reading.h"
#include "sheets/problems.h"

#include <optional>

namespace commandline {

// The sheet of the given count and number from the record's rows of the name (of
// everyone where it is empty); nothing where no problem was got wrong.
std::optional<sheets::SheetOptions> reviewSheet(const QList<record::Row> &rows, const QString &name, int count,
                                                quint32 number);

} // namespace commandline
