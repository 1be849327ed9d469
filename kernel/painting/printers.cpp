/*
 * Each printing call goes through a function the print module exports, resolved by name through
 * printModule. When the module is missing, damaged or of another version, newPrinter gives an
 * empty Printer, printDialog answers false, and the preview and the deleter do nothing.
 */
#include "kernel/painting/printers.h"

#include "kernel/modules.h"

namespace kernel {

namespace {

// Looked for at the first use.
LazyModule printModule({"POLKANO_PRINT_MODULE", POLKANO_PRINT_MODULE_FROM_PROGRAM, "polkanoPrintVersion",
                        printModuleVersion});

} // namespace

void PrinterDeleter::operator()(QPrinter *printer) const
{
    // Made by the module, which stays loaded for the rest of the run.
    using Delete = void (*)(QPrinter *);
    if (const auto remove = printModule.function<Delete>("polkanoDeletePrinter"))
        remove(printer);
}

Printer newPrinter(bool highResolution, const QString &documentName)
{
    using New = QPrinter *(*)(bool, const QString &);
    const auto make = printModule.function<New>("polkanoNewPrinter");
    return Printer(make ? make(highResolution, documentName) : nullptr);
}

bool printDialog(QPrinter &printer, QWidget *parent)
{
    using Dialog = bool (*)(QPrinter &, QWidget *);
    const auto dialog = printModule.function<Dialog>("polkanoPrintDialog");
    // False when the module lacks the function; otherwise whatever the module's dialog answers.
    return dialog && dialog(printer, parent);
}

void printPreview(QPrinter &printer, QWidget *parent, const QString &title,
                  const std::function<void(QPrinter *)> &paint)
{
    using Preview = void (*)(QPrinter &, QWidget *, const QString &, const std::function<void(QPrinter *)> &);
    if (const auto preview = printModule.function<Preview>("polkanoPrintPreview"))
        preview(printer, parent, title, paint);
}

} // namespace kernel
