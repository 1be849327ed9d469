// The system's printers and their dialogs, kept out of the program's start:
// printers.cpp loads this module at the first print or preview, so that Qt Print
// Support is linked only then. Called on the GUI thread alone.
#include "kernel/painting/printers.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Which module this is: the program loads only its own version.
extern "C" Q_DECL_EXPORT int polkanoPrintVersion()
{
    return kernel::printModuleVersion;
}

extern "C" Q_DECL_EXPORT QPrinter *polkanoNewPrinter(bool highResolution, const QString &documentName)
{
    auto *printer = new QPrinter(highResolution ? QPrinter::HighResolution : QPrinter::ScreenResolution);
    if (!documentName.isEmpty())
        printer->setDocName(documentName);
    return printer;
}

extern "C" Q_DECL_EXPORT void polkanoDeletePrinter(QPrinter *printer)
{
    delete printer;
}

// The dialogs are made on the heap, as children of parent, so that whatever closes
// them leaves nothing to delete twice.
extern "C" Q_DECL_EXPORT bool polkanoPrintDialog(QPrinter &printer, QWidget *parent)
{
    const QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    delete dialog;
    return accepted;
}

extern "C" Q_DECL_EXPORT void polkanoPrintPreview(QPrinter &printer, QWidget *parent, const QString &title,
                                                  const std::function<void(QPrinter *)> &paint)
{
    const QPointer<QPrintPreviewDialog> dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setWindowTitle(title);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, paint);
    dialog->exec();
    delete dialog;
}
