/*
 * Turns the program's arguments into a Request and carries out the requests that need no windows:
 * help, version, refusals, a printed sheet and the exported record. read builds one parser from
 * Options plus the names of Qt's own options, so that Qt's options parse as known and are then
 * copied into the request. The first problem found ends reading with a Refused request that
 * carries one message. answer prints help, version or the refusal and gives an exit code, or
 * nothing for the actions that go on, which writeSheet and exportRecord then carry out.
 * clippedGeometry stands apart: it applies a window geometry text to a frame inside the screens'
 * rectangle.
 */
#include "commandline.h"

#include "kernel/messages.h"
#include "record/exporting.h"
#include "record/folder.h"
#include "reviewsheet.h"
#include "sheets/kinds.h"
#include "sheets/sheetpages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace commandline {

namespace {

// The options that Qt's application objects take for themselves, with or without
// a value. The windows' QApplication removes them from the command line; the core
// application that reads it first must let them pass.
const QStringList qtValueOptions{u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s, u"plugin"_s,
                                 u"qwindowgeometry"_s, u"qwindowicon"_s, u"qwindowtitle"_s, u"session"_s,
                                 u"style"_s, u"stylesheet"_s, u"display"_s, u"geometry"_s, u"name"_s,
                                 u"title"_s, u"visual"_s, u"qmljsdebugger"_s};
// Qt's options that take no value; flagGivenAValue checks these as well as the program's own.
const QStringList qtFlagOptions{u"reverse"_s, u"widgetcount"_s, u"nograb"_s, u"dograb"_s, u"sync"_s};
// The program's own options that take no value.
const QStringList flagOptions{u"h"_s, u"help"_s, u"v"_s, u"version"_s, u"mixed"_s, u"no-answers"_s, u"from-record"_s};
// A style sheet is a few kilobytes; Qt would read anything it is given whole.
constexpr qint64 largestStyleSheet = 1024 * 1024;

// One option object per program option; read makes one Options and hands it to addOptions and
// sheetRequest, so that isSet and value are asked with the same objects that were registered.
struct Options {
    QCommandLineOption help{QStringList{u"h"_s, u"help"_s}};
    QCommandLineOption version{QStringList{u"v"_s, u"version"_s}};
    QCommandLineOption sheet{u"sheet"_s, QString(), u"kind"_s};
    QCommandLineOption level{u"level"_s, QString(), u"level"_s};
    QCommandLineOption count{u"count"_s, QString(), u"count"_s};
    QCommandLineOption mixed{u"mixed"_s};
    QCommandLineOption noAnswers{u"no-answers"_s};
    QCommandLineOption number{u"number"_s, QString(), u"number"_s};
    QCommandLineOption output{u"output"_s, QString(), u"file"_s};
    QCommandLineOption answersOutput{u"answers-output"_s, QString(), u"file"_s};
    QCommandLineOption exportRecord{u"export-record"_s, QString(), u"file"_s};
    QCommandLineOption fromRecord{u"from-record"_s};
};

void addOptions(QCommandLineParser &parser, const Options &options)
{
    // -platform as Qt spells it, one dash and a word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({options.help, options.version, options.sheet, options.level, options.count, options.mixed,
                       options.noAnswers, options.number, options.output, options.answersOutput,
                       options.exportRecord, options.fromRecord});
    // Registered with a value so that the parser consumes the next argument: "-platform offscreen"
    // leaves no positional "offscreen" to refuse.
    for (const QString &name : qtValueOptions)
        parser.addOption(QCommandLineOption(name, QString(), u"value"_s));
    for (const QString &name : qtFlagOptions)
        parser.addOption(QCommandLineOption(name));
}

// A request with every field but the action at its default.
Request asking(Request::Action action)
{
    Request request;
    request.action = action;
    return request;
}

Request refused(const QString &refusal)
{
    Request request = asking(Request::Action::Refused);
    request.refusal = refusal;
    return request;
}

// The first argument that the parser did not take, named as it was typed.
QString firstRefused(const QCommandLineParser &parser, const QStringList &arguments)
{
    // A positional argument is refused as it stands: "polkano extra" names "extra".
    if (!parser.positionalArguments().isEmpty())
        return parser.positionalArguments().first();
    // The parser reports unknown names without dashes or value, so each typed argument is cut at
    // '=' and stripped of one or two leading dashes before comparing: "--colour=red" matches
    // "colour". When nothing matches, every argument after the program's name is named, joined by
    // spaces.
    const QStringList unknown = parser.unknownOptionNames();
    const QStringList given = arguments.mid(1);
    const auto typed = std::ranges::find_if(given, [&](const QString &argument) {
        const QString name = argument.section(u'=', 0, 0);
        return unknown.contains(QString(name).remove(QRegularExpression(u"^--?"_s)));
    });
    return typed == given.end() ? given.join(u' ') : *typed;
}

// An option that takes no value typed with one ("--mixed=1"), as typed before the '='.
QString flagGivenAValue(const QStringList &arguments)
{
    // The program's name is skipped. "--mixed=1" gives "--mixed"; "-platform=x" is passed over,
    // since platform takes a value; text without a leading dash is never a flag.
    for (const QString &argument : arguments.mid(1)) {
        const QString typed = argument.section(u'=', 0, 0);
        const QString name = QString(typed).remove(QRegularExpression(u"^--?"_s));
        if (argument.contains(u'=') && typed.startsWith(u'-')
            && (flagOptions.contains(name) || qtFlagOptions.contains(name)))
            return typed;
    }
    return {};
}

// Qt's own options given, as typed, and the geometry asked for.
void takeQtOptions(const QCommandLineParser &parser, Request &request)
{
    // Each option set is named back with one dash, as Qt spells it, however many dashes were
    // typed.
    for (const QStringList &names : {qtValueOptions, qtFlagOptions})
        for (const QString &name : names)
            if (parser.isSet(name))
                request.qtOptions << u"-"_s + name;
    // With both given, -geometry wins, being checked last.
    for (const QString &name : {u"qwindowgeometry"_s, u"geometry"_s})
        if (parser.isSet(name))
            request.windowGeometry = parser.value(name);
}

bool styleSheetRefused(const QCommandLineParser &parser)
{
    if (!parser.isSet(u"stylesheet"_s))
        return false;
    const QFileInfo file(parser.value(u"stylesheet"_s));
    // A style sheet that is not a regular file, or is larger than largestStyleSheet, is refused
    // before Qt reads it.
    return !file.isFile() || file.size() > largestStyleSheet;
}

std::optional<int> wholeNumber(const QString &text)
{
    bool read = false;
    const int value = text.toInt(&read);
    // Empty text, a fraction or a number beyond int reads as nothing.
    return read ? std::optional(value) : std::nullopt;
}

// The sheet's options, checked one by one in the order a teacher types them.
Request sheetRequest(const QCommandLineParser &parser, const Options &options)
{
    const QString kindText = parser.value(options.sheet);
    // A review sheet's kind comes from the record, when the sheet is written.
    const bool review = kindText == u"review"_s;
    // A review passes the kind check with Reduction, which the checks below then use; writeSheet
    // replaces the whole sheet with the one built from the record.
    const std::optional<sheets::Kind> kind = review ? sheets::Kind::Reduction : sheets::kindNamed(kindText);
    if (!kind)
        return refused(messages::unknownSheetKind.arg(kindText));
    // Defaults: level "hyoujun" and, below, a count of 10.
    const QString levelText = parser.isSet(options.level) ? parser.value(options.level) : u"hyoujun"_s;
    const std::optional<sheets::Level> level = sheets::levelNamed(levelText);
    if (!level)
        return refused(messages::unknownSheetLevel.arg(levelText));
    // --from-record goes with "review" and nothing else: review without it, or it with another
    // kind, is refused.
    if (review != parser.isSet(options.fromRecord))
        return refused(messages::reviewNeedsRecord);
    const QString countText = parser.isSet(options.count) ? parser.value(options.count) : u"10"_s;
    const std::optional<int> count = wholeNumber(countText);
    // The count must be one of sheetCounts, not merely a whole number.
    if (!count || !std::ranges::count(sheets::sheetCounts, *count))
        return refused(messages::badSheetCount.arg(countText));
    const bool mixed = parser.isSet(options.mixed);
    if (mixed && !sheets::rowOf(*kind).takesMixed)
        return refused(messages::mixedOnlyForSums);
    const QString numberText = parser.value(options.number);
    // Without --number a new number is drawn; with it, the typed text must read as a number.
    const std::optional<int> number = parser.isSet(options.number) ? wholeNumber(numberText)
                                                                   : std::optional(int(sheets::newSheetNumber()));
    // The range check comes before the quint32 cast, so a negative number never wraps into range.
    if (!number || *number < 1 || quint32(*number) > sheets::largestSheetNumber)
        return refused(messages::badSheetNumber.arg(numberText));
    const bool answersApart = parser.isSet(options.answersOutput);
    // Answers in their own file and no answers at all contradict each other.
    if (answersApart && parser.isSet(options.noAnswers))
        return refused(messages::answersTwice);
    if (parser.value(options.output).isEmpty())
        return refused(messages::sheetNeedsOutput);
    Request request = asking(Request::Action::Sheet);
    // Answers are printed unless --no-answers; with --answers-output, writeSheet puts them in
    // their own file.
    request.sheet = {.kind = *kind, .count = *count, .mixed = mixed, .answers = !parser.isSet(options.noAnswers),
                     .number = quint32(*number), .level = *level};
    request.output = parser.value(options.output);
    request.answersOutput = parser.value(options.answersOutput);
    request.fromRecord = review;
    // Qt's -name value, read here as whose record the review takes.
    request.name = parser.value(u"name"_s);
    return request;
}

// Writes one PDF of the sheet, or says on err that it could not.
bool written(const QString &file, const sheets::SheetOptions &sheet, sheets::Pages pages, QTextStream &err)
{
    QString reason;
    if (sheets::writePdf(file, sheet, pages, &reason))
        return true;
    err << messages::sheetNotWritten.arg(file, reason) << Qt::flush;
    return false;
}

} // namespace

// Checks run in a fixed order: parse errors, then help, version, the style sheet, and last the
// action's own options.
Request read(const QStringList &arguments)
{
    const Options options;
    QCommandLineParser parser;
    addOptions(parser, options);
    // A failed parse or any positional argument is refused, the message chosen in order: a flag
    // given a value, then a missing value, then an unknown argument.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        if (const QString flag = flagGivenAValue(arguments); !flag.isEmpty())
            return refused(messages::flagWithValue.arg(flag));
        if (parser.unknownOptionNames().isEmpty() && parser.positionalArguments().isEmpty())
            return refused(messages::missingValue.arg(arguments.last()));
        return refused(messages::unknownArgument.arg(firstRefused(parser, arguments)));
    }
    // Help and version answer before the options' values are checked.
    if (parser.isSet(options.help))
        return asking(Request::Action::Help);
    if (parser.isSet(options.version))
        return asking(Request::Action::Version);
    if (styleSheetRefused(parser))
        return refused(messages::badStyleSheet.arg(parser.value(u"stylesheet"_s)));
    Request request;
    // --sheet is read first; with both, --export-record is ignored.
    if (parser.isSet(options.sheet)) {
        request = sheetRequest(parser, options);
        if (request.action == Request::Action::Refused)
            return request;
    } else if (parser.isSet(options.exportRecord)) {
        request = asking(Request::Action::ExportRecord);
        request.output = parser.value(options.exportRecord);
    } else {
        // Without --sheet, any option that only a sheet uses is refused rather than ignored.
        const bool sheetOptions = std::ranges::any_of(
            std::initializer_list<const QCommandLineOption *>{&options.level, &options.count, &options.mixed,
                                                              &options.noAnswers, &options.answersOutput,
                                                              &options.number, &options.output, &options.fromRecord},
            [&](const QCommandLineOption *option) { return parser.isSet(*option); });
        if (sheetOptions)
            return refused(messages::sheetOptionsWithoutSheet);
    }
    // Reached by Windows, Sheet and ExportRecord alike; refusals return earlier.
    takeQtOptions(parser, request);
    return request;
}

QRect clippedGeometry(const QString &geometry, const QRect &frame, const QRect &screens)
{
    // An optional '=', an optional "WxH" and an optional pair of signed offsets; an empty text
    // matches too.
    static const QRegularExpression pattern(u"^=?(?:(\\d+)[xX](\\d+))?(?:([+-]\\d+)([+-]\\d+))?$"_s);
    const QRegularExpressionMatch match = pattern.match(geometry.trimmed());
    // Text that does not match leaves the frame as it was.
    if (!match.hasMatch())
        return frame;
    QRect clipped = frame;
    if (match.hasCaptured(1))
        clipped.setSize(QSize(match.captured(1).toInt(), match.captured(2).toInt()).boundedTo(screens.size()));
    if (match.hasCaptured(3)) {
        const int x = match.captured(3).toInt();
        const int y = match.captured(4).toInt();
        // Negative offsets count from the right and bottom edges, as X11 has it.
        clipped.moveTo(match.captured(3).startsWith(u'-') ? screens.right() + 1 + x - clipped.width() : screens.left() + x,
                       match.captured(4).startsWith(u'-') ? screens.bottom() + 1 + y - clipped.height() : screens.top() + y);
    }
    // The window is pushed back inside: left 1500 with width 800 on 1920 becomes 1120.
    clipped.moveTo(std::clamp(clipped.left(), screens.left(), screens.right() + 1 - clipped.width()),
                   std::clamp(clipped.top(), screens.top(), screens.bottom() + 1 - clipped.height()));
    return clipped;
}

std::optional<int> answer(const Request &request, QTextStream &out, QTextStream &err)
{
    switch (request.action) {
    case Request::Action::Help:
        out << messages::commandLineHelp << Qt::flush;
        return 0;
    case Request::Action::Version:
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n'
            << Qt::flush;
        return 0;
    case Request::Action::Refused:
        err << request.refusal << Qt::flush;
        return 1;
    case Request::Action::Windows:
    case Request::Action::Sheet:
    // These fall through to nothing, so main goes on to the sheet, the export or the windows.
    case Request::Action::ExportRecord:
        break;
    }
    return std::nullopt;
}

std::optional<int> answer(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    return answer(read(arguments), out, err);
}

int writeSheet(const Request &request, QTextStream &out, QTextStream &err)
{
    // The absolute path, so that the messages name the file in full.
    const QString file = QFileInfo(request.output).absoluteFilePath();
    sheets::SheetOptions sheet = request.sheet;
    if (request.fromRecord) {
        // The sheet built from the problems got wrong keeps the request's count and number;
        // nothing comes back when there is nothing to review, and the program ends with 1.
        const std::optional<sheets::SheetOptions> wrong = review::fromRecord(request.name, sheet.count, sheet.number);
        if (!wrong) {
            err << messages::reviewNothing << Qt::flush;
            return 1;
        }
        sheet = *wrong;
    }
    const bool answersApart = !request.answersOutput.isEmpty();
    // With the answers apart, the first file holds the problems alone.
    if (!written(file, sheet, answersApart ? sheets::Pages::Problems : sheets::Pages::Sheet, err))
        return 1;
    out << messages::sheetWritten.arg(file, QString::number(request.sheet.number)) << Qt::flush;
    if (!answersApart)
        return 0;
    const QString answers = QFileInfo(request.answersOutput).absoluteFilePath();
    // When the answers file fails, the problems file already written stays, and the exit code is
    // 1.
    if (!written(answers, sheet, sheets::Pages::Answers, err))
        return 1;
    out << messages::answersWritten.arg(answers) << Qt::flush;
    return 0;
}

int exportRecord(const Request &request, QTextStream &out, QTextStream &err)
{
    const QString file = QFileInfo(request.output).absoluteFilePath();
    // The record file is read and written as CSV to the requested path; on success the message
    // gives the number of answers exported.
    const record::Exported exported = record::exportRecord(record::recordFile(), file);
    if (!exported.ok) {
        err << messages::recordNotExported.arg(file, exported.reason) << Qt::flush;
        return 1;
    }
    out << messages::recordExported.arg(file).arg(exported.answers) << Qt::flush;
    return 0;
}

} // namespace commandline
