#pragma once

#include "calc/calcform.h"
#include "quiz/tuuwanform.h"
#include "quiz/yakumonform.h"
#include "tools/form1.h"

#include <QPointer>
#include <QStringList>

#include <map>
#include <vector>

// The program's windows: each exists at most once, is opened from the launcher and
// is brought to the front when it is opened again. Every window is one row of the
// table in program.cpp, under its object name: opening, closing at the end and the
// tests' lists of windows all come from that table. The windows' own variables live
// here for the whole run, so that closing a window discards its controls and
// drawing but not its variables.
class Program
{
public:
    Program();
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The object names of every window, the launcher's first, in the table's order.
    static QStringList windowNames();

    // Opens the named window (one of windowNames()), or brings it to the front with
    // everything in it unchanged; returns it.
    QWidget *show(const QString &name);
    void showLauncher();

    // The named window while it is open, else null.
    QWidget *window(const QString &name) const;

    // Ends the whole program at once, whatever windows are open.
    void end();

private:
    struct Registration;
    static const std::vector<Registration> &registrations();

    // The record window's まちがえた問題でプリントを作る: the sheet dialog with the wrong
    // problems of the name (of everyone where it is empty) and a new number, in place
    // of one shown before; null where the record holds none. The dialog is a window
    // of its own that may outlive the record window, and goes with the program.
    QWidget *showReviewSheet(const QString &name);

    std::map<QString, QPointer<QWidget>> open_;
    QPointer<QWidget> reviewSheet_;
    Form1::Variables form1Variables_;
    CalcForm::Variables tasiVariables_;
    CalcForm::Variables hikiVariables_;
    YakumonForm::Variables yakumonVariables_;
    TuuwanForm::Variables tuuwanVariables_;
};
