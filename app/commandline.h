#pragma once

// The program's command line, read by Qt's parser while a core application runs,
// before anything needs a display: --help, --version and the printed sheets answer
// without one.

#include "sheets/problems.h"

#include <QRect>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace commandline {

// What the command line asks for.
struct Request {
    enum class Action { Windows, Help, Version, Sheet, ExportRecord, Refused };
    Action action = Action::Windows;
    sheets::SheetOptions sheet; // with --sheet
    QString output;             // the PDF file of --output, the CSV file of --export-record
    QString answersOutput;      // the answers' own PDF file of --answers-output, or empty
    bool fromRecord = false;    // --sheet review --from-record: the problems got wrong
    QString name;               // whose, with --name; everyone's when empty
    QString refusal;            // one line saying what is wrong, for Refused
    QStringList qtOptions;      // Qt's own options given, as typed ("-platform")
    QString windowGeometry;     // the value of -qwindowgeometry or -geometry
};

// Reads the arguments as QCoreApplication::arguments() gives them, the program's
// name first. Qt's own options (-platform, -style, -reverse, -session…) are taken
// here and left for the application object that opens the windows.
Request read(const QStringList &arguments);

// The geometry asked for with -qwindowgeometry or -geometry ("WxH+X+Y", either
// part may be missing) applied to frame, clipped to the screens' area: a window
// never larger than the screens, nor beyond them.
QRect clippedGeometry(const QString &geometry, const QRect &frame, const QRect &screens);

// Answers --help and --version on out and refuses on err. Returns the exit code
// when the program is to end at once, nothing when it goes on to a sheet or the windows.
std::optional<int> answer(const Request &request, QTextStream &out, QTextStream &err);
std::optional<int> answer(const QStringList &arguments, QTextStream &out, QTextStream &err);

// Writes the sheet the request asks for and says where on out, or what went wrong on
// err; returns the exit code. Needs a GUI application for the fonts.
int writeSheet(const Request &request, QTextStream &out, QTextStream &err);

// Writes the learning record into the CSV file the request names and says so on
// out, or what went wrong on err; returns the exit code. Needs no display.
int exportRecord(const Request &request, QTextStream &out, QTextStream &err);

} // namespace commandline
