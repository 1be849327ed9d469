#include "kernel/painting/printers.h"

#include "kernel/modules.h"

#include <QLibrary>

#include <optional>

namespace kernel {

namespace {

// The module's function of the given name, or nothing where there is no good module.
template <class Function>
Function printFunction(const char *name)
{
    static std::optional<QLibrary *> module;
    if (!module)
        module = loadModule({"POLKANO_PRINT_MODULE", POLKANO_PRINT_MODULE_FROM_PROGRAM, "polkanoPrintVersion",
                             printModuleVersion});
    return *module ? reinterpret_cast<Function>((*module)->resolve(name)) : nullptr;
}

} // namespace

void PrinterDeleter::operator()(QPrinter *printer) const
{
    // Made by the module, which stays loaded for the rest of the run.
    using Delete = void (*)(QPrinter *);
    if (const auto remove = printFunction<Delete>("polkanoDeletePrinter"))
        remove(printer);
}

Printer newPrinter(bool highResolution, const QString &documentName)
{
    using New = QPrinter *(*)(bool, const QString &);
    const auto make = printFunction<New>("polkanoNewPrinter");
    return Printer(make ? make(highResolution, documentName) : nullptr);
}

bool printDialog(QPrinter &printer, QWidget *parent)
{
    using Dialog = bool (*)(QPrinter &, QWidget *);
    const auto dialog = printFunction<Dialog>("polkanoPrintDialog");
    return dialog && dialog(printer, parent);
}

void printPreview(QPrinter &printer, QWidget *parent, const QString &title,
                  const std::function<void(QPrinter *)> &paint)
{
    using Preview = void (*)(QPrinter &, QWidget *, const QString &, const std::function<void(QPrinter *)> &);
    if (const auto preview = printFunction<Preview>("polkanoPrintPreview"))
        preview(printer, parent, title, paint);
}

} // namespace kernel
