/*
 * Sends each record-window dialog through a replacement when one is set, otherwise through Qt's
 * file dialogs or the kernel's print dialog. The replacements live in one function-local Dialogs,
 * so each setDialogs call replaces all three at once.
 */
#include "dialogs.h"

#include "kernel/painting/printers.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace record {

namespace {

Dialogs &replacement()
{
    static Dialogs dialogs;
    return dialogs;
}

} // namespace

void setDialogs(Dialogs dialogs)
{
    // Fields left empty here fall back to the real dialogs.
    replacement() = std::move(dialogs);
}

QString saveFileName(QWidget *parent, const QString &suggested)
{
    if (replacement().saveFileName)
        return replacement().saveFileName(parent, suggested);
    // Returns an empty string when the teacher cancels.
    return QFileDialog::getSaveFileName(parent, u"記録を書き出す"_s, suggested, u"CSVファイル (*.csv)"_s);
}

QString folder(QWidget *parent)
{
    if (replacement().folder)
        return replacement().folder(parent);
    return QFileDialog::getExistingDirectory(parent, u"クラスの記録のフォルダー"_s);
}

bool print(QPrinter &printer, QWidget *parent)
{
    if (replacement().print)
        return replacement().print(printer, parent);
    // The window may close while its dialog is open: the dialog goes with it.
    return kernel::printDialog(printer, parent);
}

} // namespace record
