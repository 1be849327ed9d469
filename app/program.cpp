#include "program.h"

#include "mainform.h"

#include "kernel/windows.h"

#include <QApplication>

Program::Program() = default;

Program::~Program()
{
    // Windows still open when the program ends go with it.
    delete launcher_;
}

void Program::showLauncher()
{
    kernel::showOnce(launcher_, *this);
}

void Program::showYakuForm() {}
void Program::showForm1() {}
void Program::showTasiForm() {}
void Program::showHikiForm() {}
void Program::showYakumonForm() {}
void Program::showTuuwanForm() {}
void Program::showYakutuka() {}
void Program::showTuutuka() {}
void Program::showTasituka() {}
void Program::showHikituka() {}
void Program::showYakuwantuka() {}
void Program::showTuuwantuka() {}
void Program::showVersion() {}

void Program::end()
{
    QApplication::quit();
}
