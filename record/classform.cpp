/*
 * Builds the class-record window from a fixed control table, shows the class summary text in its
 * label and prints the per-pupil table on request. The window keeps its own list of the pupils'
 * totals, so the printed table comes from the same totals as the text shown.
 */
#include "classform.h"

#include "dialogs.h"

#include "kernel/widgets/layout.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "kernel/painting/printers.h"

#include <QPrinter>
#include <QTextDocument>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

// Each entry names a control that build creates and that the constructor later looks up by that
// name.
const kernel::Control controls[] = {
    {u"Label1"_s, Kind::Label, 240, 240, 11520, 7200, {}, 10.5, kernel::Plain, u"クラスの記録"_s},
    {u"Command1"_s, Kind::Button, 240, 7680, 1800, 615, u"印刷…"_s, 12},
    {u"Command2"_s, Kind::Button, 10080, 7680, 1680, 615, u"閉じる"_s, 12},
};

} // namespace

ClassForm::ClassForm(const QList<record::PupilTotals> &pupils)
    : pupils_(pupils)
{
    setObjectName(u"classForm"_s);
    kernel::build(this, controls);
    kernel::setFocusOrder(this, {u"Command1"_s, u"Command2"_s});
    kernel::setUpWindow(this, u"クラスの記録"_s, 12000, 8520, kernel::Frame::Resizable);
    kernel::control<kernel::Label>(this, u"Label1"_s)->setCaption(record::classText(pupils));
    kernel::connectButtons(this, {{u"Command1"_s, &ClassForm::Command1_Click},
                                  {u"Command2"_s, &ClassForm::Command2_Click}});
    // Focus starts on the print button.
    kernel::control<QWidget>(this, u"Command1"_s)->setFocus();
}

// 印刷…: the table, a row per pupil and a column per kind of mistake.
void ClassForm::Command1_Click()
{
    // With no printer available, the window shows a message and prints nothing.
    const kernel::Printer printer = kernel::newPrinter(false);
    if (!printer) {
        (void)kernel::message(this, messages::noPrinting);
        return;
    }
    bool accepted = false;
    // Closed meanwhile, the window prints nothing.
    const bool open = kernel::underDialog(this, [&] { accepted = record::print(*printer, this); });
    // Nothing is printed when the dialog is cancelled, as well as when the window closed while it
    // was open.
    if (!open || !accepted)
        return;
    // The HTML table is built only after the dialog is accepted, and from the totals the window
    // was opened with.
    QTextDocument table;
    table.setHtml(record::classTable(pupils_));
    table.print(printer.get());
}

// 閉じる
void ClassForm::Command2_Click()
{
    close();
}
