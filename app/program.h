#pragma once

#include "calc/calcform.h"
#include "quiz/tuuwanform.h"
#include "quiz/yakumonform.h"
#include "tools/form1.h"

#include <QPointer>

class FormVersion;
class HikiForm;
class MainForm;
class RecordForm;
namespace sheets {
class SheetForm;
}
class TasiForm;
class UsageForm;
class YakuForm;
struct UsageWindow;

// The program's windows: each exists at most once, is opened from the launcher and
// is brought to the front when it is opened again. The windows' own variables live
// here for the whole run, so that closing a window discards its controls and
// drawing but not its variables.
class Program
{
public:
    Program();
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    void showLauncher();
    void showYakuForm();
    void showForm1();
    void showTasiForm();
    void showHikiForm();
    void showYakumonForm();
    void showTuuwanForm();
    void showYakutuka();
    void showTuutuka();
    void showTasituka();
    void showHikituka();
    void showYakuwantuka();
    void showTuuwantuka();
    void showVersion();
    void showSheetForm();
    void showRecordForm();

    // Ends the whole program at once, whatever windows are open.
    void end();

private:
    QPointer<MainForm> launcher_;
    QPointer<YakuForm> yakuForm_;
    QPointer<Form1> form1_;
    Form1::Variables form1Variables_;
    QPointer<TasiForm> tasiForm_;
    CalcForm::Variables tasiVariables_;
    QPointer<HikiForm> hikiForm_;
    CalcForm::Variables hikiVariables_;
    QPointer<YakumonForm> yakumonForm_;
    YakumonForm::Variables yakumonVariables_;
    QPointer<TuuwanForm> tuuwanForm_;
    TuuwanForm::Variables tuuwanVariables_;
    QPointer<UsageForm> yakutuka_;
    QPointer<UsageForm> tuutuka_;
    QPointer<UsageForm> tasituka_;
    QPointer<UsageForm> hikituka_;
    QPointer<UsageForm> yakuwantuka_;
    QPointer<UsageForm> tuuwantuka_;
    QPointer<FormVersion> version_;
    QPointer<sheets::SheetForm> sheetForm_;
    QPointer<RecordForm> recordForm_;
};
