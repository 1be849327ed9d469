#pragma once

// The system's printers, through the print module, libpolkanoprint.so (Qt Print
// Support), loaded at the first print or preview (see kernel/modules.h): without
// a good module there is no printer, and the window says so; PDF files are written
// without it.

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kernel {

// The version the module says it is through polkanoPrintVersion.
inline constexpr int printModuleVersion = 1;

struct PrinterDeleter {
    void operator()(QPrinter *printer) const;
};
using Printer = std::unique_ptr<QPrinter, PrinterDeleter>;

// A printer at the printer's own resolution or the screen's, its document named;
// none where there is no good print module.
Printer newPrinter(bool highResolution, const QString &documentName = {});

// The system's print dialog for the printer; false when the teacher cancels. The
// dialog is a child of parent, so that whatever closes parent closes it too.
bool printDialog(QPrinter &printer, QWidget *parent);

// The system's preview, titled, of the pages paint draws, until it is closed.
void printPreview(QPrinter &printer, QWidget *parent, const QString &title,
                  const std::function<void(QPrinter *)> &paint);

} // namespace kernel
