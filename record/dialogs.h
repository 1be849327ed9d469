#pragma once

// The system's file dialogs that the record window goes through. Tests replace
// them so that nothing blocks; an empty function restores the system's own.

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace record {

struct Dialogs {
    // The CSV file to write, suggested first; empty when the teacher cancels.
    std::function<QString(QWidget *parent, const QString &suggested)> saveFileName;
    // The folder of the class's CSV files; empty when cancelled.
    std::function<QString(QWidget *parent)> folder;
    // Lets the teacher set the printer up; false when cancelled.
    std::function<bool(QPrinter &printer, QWidget *parent)> print;
};

void setDialogs(Dialogs dialogs);

QString saveFileName(QWidget *parent, const QString &suggested);
QString folder(QWidget *parent);
bool print(QPrinter &printer, QWidget *parent);

} // namespace record
