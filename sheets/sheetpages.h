#pragma once

// The sheet as it is printed, in the form of a school drill: A4 portrait; at the
// head the title with its level, lines for the date and for class, number and name,
// and a box for the score; the problems numbered in two columns from the easier to
// the harder, each with room under it to write the working, on one page or two; the
// sheet number and level at the foot. The answer pages come apart from the pupils'
// copies. Fractions are set as a textbook sets them, numerator over bar over
// denominator with the whole part to the left. Everything is vector text and lines,
// for any printer resolution.

#include "problems.h"

#include <QString>

class QPagedPaintDevice;

namespace sheets {

// Which pages to paint: the problems followed by the answers when the options ask
// for them, the problems alone, or the answers alone.
enum class Pages { Sheet, Problems, Answers };

// A4 portrait with the sheet's margins.
void setUpPage(QPagedPaintDevice &device);

// Paints the pages on a device set up by setUpPage: a PDF writer or a printer.
void paintSheet(QPagedPaintDevice &device, const SheetOptions &options, Pages pages = Pages::Sheet);

// Writes the pages as a PDF file with its fonts embedded, through kernel::writeFile:
// a failed write leaves an existing file as it was. False when it could not be
// written, and then reason (when given) says why in Japanese.
[[nodiscard]] bool writePdf(const QString &fileName, const SheetOptions &options, Pages pages = Pages::Sheet,
                            QString *reason = nullptr);

} // namespace sheets
