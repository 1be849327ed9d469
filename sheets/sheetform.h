#pragma once

// The dialog in which a teacher makes a sheet: its kind and level, how many
// problems, mixed numbers or not, answer pages or not (in the same PDF or one of
// their own) and its number; then prints the problems and the answers apart, saves
// them as a PDF or looks at the pages first.

#include "problems.h"
#include "sheetpages.h"

#include <QDialog>

#include <functional>
#include <vector>

class QPrinter;

namespace sheets {

// The system's dialogs that the sheet goes through. Tests replace them so that
// nothing blocks; an empty function restores the system's own.
struct Dialogs {
    // The PDF file to save to, suggested first; empty when the teacher cancels.
    std::function<QString(QWidget *parent, const QString &suggested)> saveFileName;
    // Lets the teacher set the printer up; false when cancelled.
    std::function<bool(QPrinter &printer, QWidget *parent)> print;
    // Shows the pages that paint draws on the printer until the teacher closes them.
    std::function<void(QPrinter &printer, QWidget *parent, const std::function<void(QPrinter *)> &paint)> preview;
};
void setDialogs(Dialogs dialogs);

class SheetForm : public QDialog
{
    Q_OBJECT

public:
    // A sheet of the teacher's choosing.
    SheetForm();
    // A review sheet: its kind, its problems got wrong and what the new ones after
    // them are drawn by are the review's; the count and number are the teacher's.
    explicit SheetForm(const SheetOptions &review);

    // The sheet as the controls describe it now.
    SheetOptions options() const;

private:
    void Combo1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Check2_Click();

    void build();
    void showReview(const SheetOptions &review);
    void print(Pages pages);
    int fitZoom(int percent);

    std::vector<Problem> given_;
    std::vector<Filler> fillers_;
};

} // namespace sheets
