#include "program.h"

#include "mainform.h"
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

Program::Program()
{
    // A steady text cursor: a blinking one would wake the idle program twice a second.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

Program::~Program()
{
    // Windows still open when the program ends go with it.
    delete launcher_;
    delete yakuForm_;
    delete form1_;
    delete tasiForm_;
    delete hikiForm_;
    delete yakumonForm_;
    delete tuuwanForm_;
    delete yakutuka_;
    delete tuutuka_;
    delete tasituka_;
    delete hikituka_;
    delete yakuwantuka_;
    delete tuuwantuka_;
    delete version_;
    delete sheetForm_;
    delete recordForm_;
}

void Program::showLauncher() { kernel::showOnce(launcher_, *this); }
void Program::showYakuForm() { kernel::showOnce(yakuForm_); }
void Program::showForm1() { kernel::showOnce(form1_, form1Variables_); }
void Program::showTasiForm() { kernel::showOnce(tasiForm_, tasiVariables_); }
void Program::showHikiForm() { kernel::showOnce(hikiForm_, hikiVariables_); }
void Program::showYakumonForm() { kernel::showOnce(yakumonForm_, yakumonVariables_); }
void Program::showTuuwanForm() { kernel::showOnce(tuuwanForm_, tuuwanVariables_); }
void Program::showYakutuka() { kernel::showOnce(yakutuka_, usage::yakutukaWindow); }
void Program::showTuutuka() { kernel::showOnce(tuutuka_, usage::tuutukaWindow); }
void Program::showTasituka() { kernel::showOnce(tasituka_, usage::tasitukaWindow); }
void Program::showHikituka() { kernel::showOnce(hikituka_, usage::hikitukaWindow); }
void Program::showYakuwantuka() { kernel::showOnce(yakuwantuka_, usage::yakuwantukaWindow); }
void Program::showTuuwantuka() { kernel::showOnce(tuuwantuka_, usage::tuuwantukaWindow); }
void Program::showVersion() { kernel::showOnce(version_); }
void Program::showSheetForm() { kernel::showOnce(sheetForm_); }
void Program::showRecordForm() { kernel::showOnce(recordForm_); }

void Program::end()
{
    // Each window closes its open messages as it closes, so that no handler goes on
    // once the program ends; the last one closed ends the program by itself, and
    // quit() ends it as well when the windows were never shown.
    // Closing defers each deletion to the event loop, so every pointer stays good.
    const QList<QWidget *> windows = {launcher_, yakuForm_, form1_, tasiForm_, hikiForm_, yakumonForm_, tuuwanForm_,
                                      yakutuka_, tuutuka_, tasituka_, hikituka_, yakuwantuka_, tuuwantuka_, version_,
                                      sheetForm_, recordForm_};
    for (QWidget *window : windows) {
        if (window)
            window->close();
    }
    QApplication::quit();
}
