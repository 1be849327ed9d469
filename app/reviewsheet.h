#pragma once

// A review sheet made from the learning record: the problems the pupil got wrong,
// latest first, of the quiz with the more of them, and after them, when there are
// fewer than the sheet's count, new problems of the kinds of mistake made there.
// The command line and the record window's 「まちがえた問題でプリントを作る」 both make it here.

#include "record/reading.h"
#include "sheets/problems.h"

#include <optional>

namespace review {

// The sheet of the given count and number from the record's rows of the name (of
// everyone where it is empty); nothing where no problem was got wrong.
std::optional<sheets::SheetOptions> sheetOf(const QList<record::Row> &rows, const QString &name, int count,
                                            quint32 number);

// The same from the record file: of count problems, or where none is asked of the
// fewest of the sheet's counts that hold every problem got wrong; nothing where the
// record cannot be read or holds no problem got wrong.
std::optional<sheets::SheetOptions> fromRecord(const QString &name, std::optional<int> count, quint32 number);

} // namespace review
