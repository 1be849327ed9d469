#pragma once

// The sheet as it is printed: A4 portrait, a title, lines for the name and the
// date, the problems numbered in two columns with room to write beside each, the
// sheet number at the foot, and an answer page after it. Fractions are set as a
// textbook sets them, numerator over bar over denominator with the whole part to
// the left. Everything is vector text and lines, for any printer resolution.

#include "problems.h"

#include <QString>

class QPagedPaintDevice;

namespace sheets {

// A4 portrait with the sheet's margins.
void setUpPage(QPagedPaintDevice &device);

// Paints the problems page and, when the options ask, the answer page on a device
// set up by setUpPage: a PDF writer or a printer.
void paintSheet(QPagedPaintDevice &device, const SheetOptions &options);

// Writes the sheet as a PDF file with its fonts embedded, through kernel::writeFile:
// a failed write leaves an existing file as it was. False when it could not be
// written, and then reason (when given) says why in Japanese.
[[nodiscard]] bool writePdf(const QString &fileName, const SheetOptions &options, QString *reason = nullptr);

} // namespace sheets
