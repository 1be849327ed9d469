#include "program.h"

#include "mainform.h"
#include "reviewsheet.h"
#include "usageform.h"
#include "versionform.h"

#include "calc/hikiform.h"
#include "calc/tasiform.h"
#include "kernel/windows.h"
#include "record/recordform.h"
#include "sheets/sheetform.h"
#include "tools/yakuform.h"

#include <QApplication>
#include <QStyleHints>

#include <functional>

using namespace Qt::StringLiterals;

// A window of the program: its object name and how it is made.
struct Program::Registration {
    QString name;
    std::function<QWidget *(Program &)> create;
};

// The one list of the program's windows; a new window is a row here (and a command
// in the launcher's table that opens it by this name).
const std::vector<Program::Registration> &Program::registrations()
{
    static const std::vector<Registration> table = {
        {u"mainForm"_s,
         [](Program &program) -> QWidget * {
             return new MainForm({[&program](const QString &name) { program.show(name); }, [&program] { program.end(); }});
         }},
        {u"yakuForm"_s, [](Program &) -> QWidget * { return new YakuForm; }},
        {u"Form1"_s, [](Program &program) -> QWidget * { return new Form1(program.form1Variables_); }},
        {u"tasiForm"_s, [](Program &program) -> QWidget * { return new TasiForm(program.tasiVariables_); }},
        {u"hikiForm"_s, [](Program &program) -> QWidget * { return new HikiForm(program.hikiVariables_); }},
        {u"yakumonForm"_s, [](Program &program) -> QWidget * { return new YakumonForm(program.yakumonVariables_); }},
        {u"tuuwanForm"_s, [](Program &program) -> QWidget * { return new TuuwanForm(program.tuuwanVariables_); }},
        {u"Formyakutuka"_s, [](Program &) -> QWidget * { return new UsageForm(usage::yakutukaWindow); }},
        {u"Formtuutuka"_s, [](Program &) -> QWidget * { return new UsageForm(usage::tuutukaWindow); }},
        {u"Formtasituka"_s, [](Program &) -> QWidget * { return new UsageForm(usage::tasitukaWindow); }},
        {u"Formhikituka"_s, [](Program &) -> QWidget * { return new UsageForm(usage::hikitukaWindow); }},
        {u"Formyakuwantuka"_s, [](Program &) -> QWidget * { return new UsageForm(usage::yakuwantukaWindow); }},
        {u"Formtuuwantuka"_s, [](Program &) -> QWidget * { return new UsageForm(usage::tuuwantukaWindow); }},
        {u"Formversion"_s, [](Program &) -> QWidget * { return new FormVersion; }},
        {u"sheetForm"_s, [](Program &) -> QWidget * { return new sheets::SheetForm; }},
        {u"recordForm"_s,
         [](Program &program) -> QWidget * {
             return new RecordForm([&program](const QString &name) { return program.showReviewSheet(name); });
         }},
    };
    return table;
}

Program::Program()
{
    // A steady text cursor: a blinking one would wake the idle program twice a second.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

Program::~Program()
{
    // Windows still open when the program ends go with it.
    for (auto &[name, window] : open_)
        delete window;
    delete reviewSheet_;
}

QStringList Program::windowNames()
{
    QStringList names;
    for (const Registration &registration : registrations())
        names << registration.name;
    return names;
}

QWidget *Program::show(const QString &name)
{
    for (const Registration &registration : registrations()) {
        if (registration.name == name)
            return kernel::showOnce(open_[name], [&] { return registration.create(*this); });
    }
    qFatal("Program::show: no window is named %s", qPrintable(name));
}

void Program::showLauncher()
{
    show(u"mainForm"_s);
}

QWidget *Program::window(const QString &name) const
{
    const auto found = open_.find(name);
    return found == open_.end() ? nullptr : found->second.data();
}

QWidget *Program::showReviewSheet(const QString &name)
{
    if (reviewSheet_)
        reviewSheet_->close();
    const std::optional<sheets::SheetOptions> sheet
        = review::fromRecord(name, std::nullopt, sheets::newSheetNumber());
    if (!sheet)
        return nullptr;
    reviewSheet_ = new sheets::SheetForm(*sheet);
    reviewSheet_->setAttribute(Qt::WA_DeleteOnClose);
    reviewSheet_->show();
    return reviewSheet_;
}

void Program::end()
{
    // Each window closes its open messages as it closes, so that no handler goes on
    // once the program ends; the last one closed ends the program by itself, and
    // quit() ends it as well when the windows were never shown.
    // Closing defers each deletion to the event loop, so every pointer stays good.
    for (auto &[name, window] : open_) {
        if (window)
            window->close();
    }
    if (reviewSheet_)
        reviewSheet_->close();
    QApplication::quit();
}
