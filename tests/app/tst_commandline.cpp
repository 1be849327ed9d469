/*
 * Tests the program's command line in two ways. In process, it calls commandline::read, which
 * turns an argument list into a Request with an action, sheet settings and output paths. It also
 * calls commandline::answer, which writes help, the version or a one-line refusal to the given
 * streams and returns an exit code, or none when the program goes on, and
 * commandline::clippedGeometry. Out of process, it starts the built program through run and checks
 * the exit code, both output streams and the files left behind. The child runs by default with
 * every display variable removed, so sheet commands are shown to need no display.
 */
#include "app/commandline.h"

#include "kernel/messages.h"
#include "support/files.h"
#include "support/pdftext.h"
#include "support/recorders.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;

// These declarations let QTest::addColumn and QFETCH carry std::optional<int>, sheets::Kind and
// sheets::Level in data rows.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(sheets::Kind)
Q_DECLARE_METATYPE(sheets::Level)

namespace {

// Path of the program under test, taken from the POLKANO_PROGRAM macro given at compile time; run
// and the QProcess tests start it.
const QString program = QStringLiteral(POLKANO_PROGRAM);

// The environment of a machine with no display at all.
QProcessEnvironment withoutDisplay()
{
    // Starts from the test's own environment and removes only DISPLAY, WAYLAND_DISPLAY and
    // QT_QPA_PLATFORM. Qt then has neither an X11 nor a Wayland display and no forced platform, so
    // anything that opens a window fails.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    return environment;
}

// What one run of the child left: its exit code and everything it wrote to standard output and
// standard error, decoded as UTF-8.
struct Run {
    // -1 stays only when run gives up, so a comparison with 0 or 1 fails after a hang or a crash.
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program with the given arguments and waits for it to finish before reading both
// streams whole. By default the environment is the one from withoutDisplay.
Run run(const QStringList &arguments, const QProcessEnvironment &environment = withoutDisplay())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A child still running after 60 seconds, or one ended by a signal, gives the default Run:
    // exit code -1 and empty output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// QTest runs each private slot in turn. A slot ending in _data fills the rows for the slot of the
// same name, which then runs once per row.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // The name and version set here are what commandline::answer prints in process, so the
    // expected version line in answer_data is "polkano 2.7".
    void initTestCase()
    {
        QCoreApplication::setApplicationName(u"polkano"_s);
        QCoreApplication::setApplicationVersion(u"2.7"_s);
    }

    // The exitCode column is an optional. An empty one means answer returns no code, so the
    // program would go on to its windows or to writing a sheet. 0 and 1 mean it answered or
    // refused and the program ends with that status.
    void answer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<int>>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString version = u"polkano 2.7\n"_s;
        // Builds the expected refusal for an argument that is neither a known option nor a value,
        // naming the argument as given.
        const auto refused = [](const QString &argument) { return messages::unknownArgument.arg(argument); };
        QTest::newRow("no argument") << QStringList{} << std::optional<int>() << QString() << QString();
        QTest::newRow("--help") << QStringList{u"--help"_s} << std::optional(0) << messages::commandLineHelp
                                << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << std::optional(0) << messages::commandLineHelp << QString();
        QTest::newRow("--version") << QStringList{u"--version"_s} << std::optional(0) << version << QString();
        QTest::newRow("-v") << QStringList{u"-v"_s} << std::optional(0) << version << QString();
        // With both given, help is printed and the version is not, whichever comes first on the
        // line.
        QTest::newRow("help before version")
            << QStringList{u"--version"_s, u"--help"_s} << std::optional(0) << messages::commandLineHelp << QString();
        QTest::newRow("unknown option") << QStringList{u"--fullscreen"_s} << std::optional(1) << QString()
                                        << refused(u"--fullscreen"_s);
        QTest::newRow("unknown short option") << QStringList{u"-x"_s} << std::optional(1) << QString()
                                              << refused(u"-x"_s);
        // An unknown argument anywhere refuses the whole line, even after --version, which alone
        // would answer with exit code 0.
        QTest::newRow("unknown after a known one") << QStringList{u"--version"_s, u"--frob"_s} << std::optional(1)
                                                   << QString() << refused(u"--frob"_s);
        QTest::newRow("a file name") << QStringList{u"problems.txt"_s} << std::optional(1) << QString()
                                     << refused(u"problems.txt"_s);
        // Positional arguments are refused too: here a.pdf is consumed as the value of --output,
        // so the refusal names only the extra b.pdf.
        QTest::newRow("a file name after the options")
            << QStringList{u"--sheet"_s, u"add"_s, u"--output"_s, u"a.pdf"_s, u"b.pdf"_s} << std::optional(1)
            << QString() << refused(u"b.pdf"_s);
        // Qt's own options and their values are let through unanswered, including a -session value
        // that looks like garbage.
        QTest::newRow("Qt's options pass") << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s,
                                                          u"-reverse"_s, u"-session"_s, u"1234abcd"_s}
                                           << std::optional<int>() << QString() << QString();
        // The sheet kind may be given by its Japanese name; with --output present, nothing is
        // answered and the program goes on to write.
        QTest::newRow("a sheet goes on") << QStringList{u"--sheet"_s, u"約分"_s, u"--output"_s, u"a.pdf"_s}
                                         << std::optional<int>() << QString() << QString();
        // --count as the last argument has no value to take, so the refusal names the option
        // rather than a value.
        QTest::newRow("value missing") << QStringList{u"--sheet"_s, u"add"_s, u"--count"_s} << std::optional(1)
                                       << QString() << messages::missingValue.arg(u"--count"_s);
        // Wraps the options under test between --sheet and --output a.pdf, so each row below is
        // otherwise complete and only the option it names is wrong.
        const auto sheet = [](const QStringList &options) {
            return QStringList{u"--sheet"_s} + options + QStringList{u"--output"_s, u"a.pdf"_s};
        };
        QTest::newRow("unknown kind") << sheet({u"かけ算"_s}) << std::optional(1) << QString()
                                      << messages::unknownSheetKind.arg(u"かけ算"_s);
        // 15 is refused, although 20 and 30 are accepted in sheetOptions_data and 10 is the
        // default there.
        QTest::newRow("count 15") << sheet({u"add"_s, u"--count"_s, u"15"_s}) << std::optional(1) << QString()
                                  << messages::badSheetCount.arg(u"15"_s);
        // A count that is not a number is refused through the same message as an out-of-range one,
        // naming the text as typed.
        QTest::newRow("count ten") << sheet({u"add"_s, u"--count"_s, u"ten"_s}) << std::optional(1) << QString()
                                   << messages::badSheetCount.arg(u"ten"_s);
        // Sheet numbers 1 and 99999 are accepted in sheetOptions_data, so 0 and 100000 test just
        // outside each end.
        QTest::newRow("number 0") << sheet({u"add"_s, u"--number"_s, u"0"_s}) << std::optional(1) << QString()
                                  << messages::badSheetNumber.arg(u"0"_s);
        QTest::newRow("number 100000") << sheet({u"add"_s, u"--number"_s, u"100000"_s}) << std::optional(1)
                                       << QString() << messages::badSheetNumber.arg(u"100000"_s);
        // The = form is needed to hand over -5, since a separate "-5" would read as an option of
        // its own.
        QTest::newRow("number -5") << sheet({u"add"_s, u"--number=-5"_s}) << std::optional(1) << QString()
                                   << messages::badSheetNumber.arg(u"-5"_s);
        // --mixed is refused with the reduce kind; the message name ties it to sums.
        QTest::newRow("mixed reduction") << sheet({u"reduce"_s, u"--mixed"_s}) << std::optional(1) << QString()
                                         << messages::mixedOnlyForSums;
        QTest::newRow("unknown level") << sheet({u"add"_s, u"--level"_s, u"easy"_s}) << std::optional(1) << QString()
                                       << messages::unknownSheetLevel.arg(u"easy"_s);
        // --no-answers together with --answers-output is a contradiction and is refused whatever
        // their order.
        QTest::newRow("no answers, and answers apart")
            << sheet({u"add"_s, u"--no-answers"_s, u"--answers-output"_s, u"b.pdf"_s}) << std::optional(1)
            << QString() << messages::answersTwice;
        // A sheet option such as --level without --sheet is refused rather than ignored.
        QTest::newRow("level without sheet") << QStringList{u"--level"_s, u"kihon"_s} << std::optional(1)
                                             << QString() << messages::sheetOptionsWithoutSheet;
        // A sheet with no --output is refused; nothing is written to a default place.
        QTest::newRow("no output") << QStringList{u"--sheet"_s, u"add"_s} << std::optional(1) << QString()
                                   << messages::sheetNeedsOutput;
        // --output also counts as a sheet option, so without --sheet it gets the same refusal as
        // --level.
        QTest::newRow("output without sheet") << QStringList{u"--output"_s, u"a.pdf"_s} << std::optional(1)
                                              << QString() << messages::sheetOptionsWithoutSheet;
        // A flag given a value is refused by its own name.
        QTest::newRow("--mixed=1") << sheet({u"add"_s, u"--mixed=1"_s}) << std::optional(1) << QString()
                                   << u"polkano: --mixed には値をつけません。\n"_s;
        // The flag's own name is quoted in the refusal, without the "=no" part.
        QTest::newRow("--no-answers=no") << sheet({u"add"_s, u"--no-answers=no"_s}) << std::optional(1) << QString()
                                         << u"polkano: --no-answers には値をつけません。\n"_s;
        // --from-record is a flag of the review sheet, so a value given to it is refused like one
        // given to --mixed.
        QTest::newRow("--from-record=x") << QStringList{u"--sheet"_s, u"review"_s, u"--from-record=x"_s}
                                         << std::optional(1) << QString()
                                         << u"polkano: --from-record には値をつけません。\n"_s;
        // An answering option takes no value either; --version=1 is refused instead of printing
        // the version.
        QTest::newRow("--version=1") << QStringList{u"--version=1"_s} << std::optional(1) << QString()
                                     << u"polkano: --version には値をつけません。\n"_s;
        // Qt's flag options are checked the same way: -reverse passes alone but not with a value.
        QTest::newRow("-reverse=1") << QStringList{u"-reverse=1"_s} << std::optional(1) << QString()
                                    << u"polkano: -reverse には値をつけません。\n"_s;
        // Qt reads a style sheet whole, whatever it is.
        const QString styleSheetRefused =
            u"polkano: スタイルシート「%1」は使えません。1 MiB までのふつうのファイルにしてください。\n"_s;
        // /dev/zero never ends, so reading it whole would not finish; it is refused before Qt gets
        // it.
        QTest::newRow("-stylesheet /dev/zero") << QStringList{u"-stylesheet"_s, u"/dev/zero"_s} << std::optional(1)
                                               << QString() << styleSheetRefused.arg(u"/dev/zero"_s);
        // A folder is not an ordinary file, so it gets the same refusal as a device.
        QTest::newRow("-stylesheet a folder") << QStringList{u"-stylesheet"_s, u"/"_s} << std::optional(1)
                                              << QString() << styleSheetRefused.arg(u"/"_s);
        // A style sheet path that does not exist is refused with the same line, before any window
        // starts.
        QTest::newRow("-stylesheet missing") << QStringList{u"-stylesheet"_s, u"/no/such.qss"_s} << std::optional(1)
                                             << QString() << styleSheetRefused.arg(u"/no/such.qss"_s);
    }

    // Checks the edge of the style-sheet size limit: exactly 1024 × 1024 bytes is accepted and
    // 1024 × 1024 + 1 is refused.
    void aStyleSheetOverOneMebibyteIsRefused()
    {
        QTemporaryDir folder;
        const QString small = folder.filePath(u"small.qss"_s);
        const QString large = folder.filePath(u"large.qss"_s);
        // resize on a new empty file extends it to the exact size, so neither file needs real
        // content to be measured.
        for (const auto &[file, size] : {std::pair{small, 1024 * 1024}, std::pair{large, 1024 * 1024 + 1}}) {
            QFile write(file);
            QVERIFY(write.open(QIODevice::WriteOnly));
            QVERIFY(write.resize(size));
        }
        // read takes the whole argument vector, program name first. An acceptable style sheet
        // leaves the action at Windows, as with no arguments.
        QCOMPARE(commandline::read({u"polkano"_s, u"-stylesheet"_s, small}).action,
                 commandline::Request::Action::Windows);
        // Refusal is carried in the Request itself, as an action plus the exact line to print,
        // rather than written out by read.
        const commandline::Request refusedRequest = commandline::read({u"polkano"_s, u"-stylesheet"_s, large});
        QCOMPARE(refusedRequest.action, commandline::Request::Action::Refused);
        QCOMPARE(refusedRequest.refusal,
                 u"polkano: スタイルシート「%1」は使えません。1 MiB までのふつうのファイルにしてください。\n"_s.arg(large));
    }

    // A geometry larger than the screens, or beyond them, is clipped to them.
    void windowGeometry_data()
    {
        // Each row feeds clippedGeometry the -qwindowgeometry text, a current frame of 600 × 400
        // at (100, 100) and screens of 1920 × 1200 at the origin. It expects the resulting
        // rectangle.
        QTest::addColumn<QString>("geometry");
        QTest::addColumn<QRect>("placed");
        const QRect screens(0, 0, 1920, 1200);
        const QRect frame(100, 100, 600, 400);
        QTest::newRow("larger than the screens") << u"100000x100000"_s << screens;
        // Fully inside the screens, the requested size and place are kept as given.
        QTest::newRow("size and place") << u"800x600+50+60"_s << QRect(50, 60, 800, 600);
        // With no size given, the frame's 600 × 400 is kept and only the place changes.
        QTest::newRow("place alone") << u"+10+20"_s << QRect(10, 20, 600, 400);
        // Negative offsets count from the far edges: 1920 − 600 = 1320 and 1200 − 400 = 800.
        QTest::newRow("from the bottom right") << u"-0-0"_s << QRect(1320, 800, 600, 400);
        // 1800 + 500 = 2300 passes the right edge at 1920, so the window is shifted left to 1920 −
        // 500 = 1420 and keeps its size.
        QTest::newRow("beyond the right edge") << u"500x500+1800+0"_s << QRect(1420, 0, 500, 500);
        // The width is first cut to the screens' 1920, which puts x at 0. The height of 300 fits,
        // so y becomes 1200 − 300 = 900.
        QTest::newRow("wider and beyond") << u"4000x300+5000+5000"_s << QRect(0, 900, 1920, 300);
        // Text that does not parse as a geometry leaves the frame exactly as it was.
        QTest::newRow("not a geometry") << u"huge"_s << frame;
    }

    // Clipping happens only in clippedGeometry; read keeps the -qwindowgeometry text unchanged in
    // windowGeometry, including the rows that clipping changes.
    void windowGeometry()
    {
        QFETCH(QString, geometry);
        QFETCH(QRect, placed);
        // The frame and screens passed here must match those the data rows were computed from.
        QCOMPARE(commandline::clippedGeometry(geometry, QRect(100, 100, 600, 400), QRect(0, 0, 1920, 1200)), placed);
        const commandline::Request request = commandline::read({u"polkano"_s, u"-qwindowgeometry"_s, geometry});
        QCOMPARE(request.windowGeometry, geometry);
    }

    // A sheet needs no display whatever Qt options come with it; they are said to
    // mean nothing there, in one line.
    void sheetWithQtOptionsWithoutDisplay()
    {
        // -platform xcb would need a display that withoutDisplay removed, yet the sheet is
        // written.
        QTemporaryDir folder;
        const QString file = folder.filePath(u"a.pdf"_s);
        const Run written = run({u"--sheet"_s, u"add"_s, u"--output"_s, file, u"-platform"_s, u"xcb"_s,
                                 u"-reverse"_s});
        QCOMPARE(written.exitCode, 0);
        // A PDF file begins with "%PDF", so this shows a whole sheet was written.
        QVERIFY(contentsOf(file).startsWith("%PDF"));
        // Qt may add its own notes about the environment after it.
        QVERIFY2(written.err.startsWith(
                     u"polkano: プリントは画面を使わずに作るので、Qt のオプション（-platform、-reverse）は使いません。\n"_s),
                 qPrintable(written.err));
        // The notice about Qt's options appears exactly once, however many of them were given.
        QCOMPARE(written.err.count(u"Qt のオプション"_s), 1);
    }

    // Answers on standard output, refusals on standard error; the windows start
    // only when the command line asks for nothing else.
    void answer()
    {
        // Each row runs in process: answer writes into two strings through QTextStream instead of
        // the real standard output and standard error.
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<int>, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QString written;
        QString complained;
        QTextStream outStream(&written);
        QTextStream errStream(&complained);
        // The program name is prepended because answer, like read, expects the full argument
        // vector.
        QCOMPARE(commandline::answer(QStringList{u"polkano"_s} + arguments, outStream, errStream), exitCode);
        // Every refusal is a single line that ends in a newline; the optional compares equal to 1
        // only when it holds 1.
        if (exitCode == 1) {
            QVERIFY(complained.endsWith(u'\n'));
            QCOMPARE(complained.count(u'\n'), 1); // one line
        }
        QCOMPARE(written, out);
        QCOMPARE(complained, err);
    }

    // Only the program's own options are checked; Qt's options and -stylesheet are not required in
    // the help.
    void helpNamesEveryOption()
    {
        for (const QString &option : {u"--help"_s, u"-h"_s, u"--version"_s, u"-v"_s, u"--sheet"_s, u"--level"_s,
                                      u"--count"_s, u"--mixed"_s, u"--no-answers"_s, u"--answers-output"_s,
                                      u"--number"_s, u"--output"_s})
            QVERIFY2(messages::commandLineHelp.contains(option), qPrintable(option));
    }

    // Defaults said as 「指定しないときは…」, the mixed sheets' carrying as exactly half,
    // and how a file of the same name is replaced.
    void helpWordings_data()
    {
        // Each row is a phrase the help text must contain once wrapped lines are joined again.
        QTest::addColumn<QString>("said");
        QTest::newRow("level") << u"基本、標準、発展（kihon, hyoujun, hatten）。指定しないときは標準"_s;
        QTest::newRow("count") << u"問題の数: 10、20、30。指定しないときは10"_s;
        QTest::newRow("number") << u"指定しないときは新しい番号"_s;
        QTest::newRow("half") << u"ちょうど半分の問題で"_s;
        QTest::newRow("replaced") << u"（同じ名前のファイルがあるときは、書き終えてから置きかえます）"_s;
    }

    void helpWordings()
    {
        QFETCH(QString, said);
        // Deleting each newline together with the indentation after it joins wrapped help lines,
        // so a phrase broken across two lines still matches.
        const QString help = QString(messages::commandLineHelp).remove(QRegularExpression(u"\\n +"_s));
        QVERIFY2(help.contains(said), qPrintable(said));
        // A phrase other than the ones in the rows must not be used for defaults anywhere in the
        // help.
        QVERIFY(!help.contains(u"はじめは"_s));
    }

    // Rows show the defaults through what they leave out: count 10, level Standard, no mixing,
    // answers included, no separate answers file.
    void sheetOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<sheets::Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<quint32>("number");
        QTest::addColumn<sheets::Level>("level");
        QTest::addColumn<QString>("answersOutput");
        // Kind and level may be given in Japanese, and --no-answers turns the answers column
        // false.
        QTest::newRow("all given") << QStringList{u"--sheet"_s, u"ひき算"_s, u"--count"_s, u"30"_s, u"--mixed"_s,
                                                  u"--no-answers"_s, u"--number"_s, u"99999"_s, u"--level"_s,
                                                  u"発展"_s}
                                   << sheets::Kind::Subtraction << 30 << true << false << 99999u
                                   << sheets::Level::Advanced << QString();
        // The --option=value form works for the sheet kind as well as for the other options.
        QTest::newRow("ASCII, with =") << QStringList{u"--sheet=common"_s, u"--count=20"_s, u"--number=1"_s,
                                                      u"--level=kihon"_s}
                                       << sheets::Kind::Common << 20 << false << true << 1u << sheets::Level::Basic
                                       << QString();
        // Qt's options may stand between the sheet options without breaking their pairing with
        // values.
        QTest::newRow("Qt's options among them") << QStringList{u"-platform"_s, u"offscreen"_s, u"--sheet"_s,
                                                                u"add"_s, u"-reverse"_s, u"--number"_s, u"7"_s}
                                                 << sheets::Kind::Addition << 10 << false << true << 7u
                                                 << sheets::Level::Standard << QString();
        // --answers-output leaves answers true, since the answers are still written, only to
        // key.pdf.
        QTest::newRow("answers apart") << QStringList{u"--sheet"_s, u"add"_s, u"--level"_s, u"hyoujun"_s,
                                                      u"--number"_s, u"8"_s, u"--answers-output"_s, u"key.pdf"_s}
                                       << sheets::Kind::Addition << 10 << false << true << 8u
                                       << sheets::Level::Standard << u"key.pdf"_s;
    }

    // --output out.pdf is appended to every row so the request is complete and the action is
    // Sheet.
    void sheetOptions()
    {
        QFETCH(QStringList, arguments);
        const commandline::Request request =
            commandline::read(QStringList{u"polkano"_s} + arguments + QStringList{u"--output"_s, u"out.pdf"_s});
        QCOMPARE(request.action, commandline::Request::Action::Sheet);
        // QTEST compares each field against the column of the current row named here.
        QTEST(request.sheet.kind, "kind");
        QTEST(request.sheet.count, "count");
        QTEST(request.sheet.mixed, "mixed");
        QTEST(request.sheet.answers, "answers");
        QTEST(request.sheet.number, "number");
        QTEST(request.sheet.level, "level");
        QTEST(request.answersOutput, "answersOutput");
        QCOMPARE(request.output, u"out.pdf"_s);
    }

    // Without --number each sheet has a new number, from the program's draw.
    void newNumberByDefault()
    {
        // While draws lives, the sheet number the program draws comes from it. drawFor maps 321
        // into the range from 1 up to sheets::largestSheetNumber, so read picks 321.
        UniformSequence draws{UniformSequence::drawFor(321, sheets::largestSheetNumber, 1)};
        const commandline::Request request = commandline::read(
            {u"polkano"_s, u"--sheet"_s, u"reduce"_s, u"--output"_s, u"out.pdf"_s});
        QCOMPARE(request.sheet.number, 321u);
    }

    // The same command twice, with no display: the same problems, and the file and
    // the sheet number named on standard output.
    void sameSheetTwiceWithoutDisplay()
    {
        // Both runs use the same sheet number 7 and count 20, so they must produce the same
        // problems.
        QTemporaryDir folder;
        const QStringList command{u"--sheet"_s, u"約分"_s, u"--count"_s, u"20"_s, u"--number"_s, u"7"_s, u"--output"_s};
        const QString first = folder.filePath(u"a.pdf"_s);
        const QString second = folder.filePath(u"b.pdf"_s);
        const Run one = run(command + QStringList{first});
        QCOMPARE(one.exitCode, 0);
        // Standard output names the written file and the sheet number, even though --number was
        // given.
        QCOMPARE(one.out, messages::sheetWritten.arg(first, u"7"_s));
        QCOMPARE(run(command + QStringList{second}).exitCode, 0);
        const QString text = pdfText(first);
        // Problem 20 is present and 21 absent, so --count 20 wrote exactly twenty problems.
        QVERIFY(text.contains(u"約分の練習"_s) && text.contains(u"(20)"_s) && !text.contains(u"(21)"_s));
        QCOMPARE(pdfText(second), text);
    }

    // --answers-output writes the answers to a file of their own and leaves them
    // out of the pupils' copies.
    void answersToTheirOwnFile()
    {
        // A separate answers file must appear in the report, be written apart from the problems
        // and leave no other file.
        QTemporaryDir folder;
        const QString problems = folder.filePath(u"problems.pdf"_s);
        const QString answers = folder.filePath(u"answers.pdf"_s);
        const Run written = run({u"--sheet"_s, u"通分"_s, u"--level"_s, u"kihon"_s, u"--number"_s, u"12"_s,
                                 u"--output"_s, problems, u"--answers-output"_s, answers});
        QCOMPARE(written.exitCode, 0);
        // Standard output reports the problems file first and then the answers file.
        QCOMPARE(written.out, messages::sheetWritten.arg(problems, u"12"_s) + messages::answersWritten.arg(answers));
        const QString problemsText = pdfText(problems);
        QVERIFY(problemsText.startsWith(u"通分の練習 基本"_s));
        QVERIFY(!problemsText.contains(u"答え"_s));
        QVERIFY(pdfText(answers).startsWith(u"答え 通分の練習 基本"_s));
        // QDir lists by name by default, so answers.pdf comes before problems.pdf; any leftover
        // temporary file would make the list longer.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{u"answers.pdf"_s, u"problems.pdf"_s}));
    }

    // A file that exists is replaced by a whole sheet, and no other file is left
    // beside it; a refused command leaves it as it was.
    void replacesOnlyWhenComplete()
    {
        // An existing file is first refused a replacement, then replaced by a whole sheet.
        QTemporaryDir folder;
        const QString file = folder.filePath(u"sheet.pdf"_s);
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old sheet") > 0);
        old.close();
        // Count 25 is refused before anything touches the existing file.
        const Run refusedRun = run({u"--sheet"_s, u"add"_s, u"--count"_s, u"25"_s, u"--output"_s, file});
        QCOMPARE(refusedRun.exitCode, 1);
        QCOMPARE(refusedRun.err, messages::badSheetCount.arg(u"25"_s));
        QCOMPARE(contentsOf(file), QByteArray("old sheet"));
        QCOMPARE(run({u"--sheet"_s, u"add"_s, u"--output"_s, file}).exitCode, 0);
        QVERIFY(contentsOf(file).startsWith("%PDF"));
        // Only sheet.pdf remains, so whatever file the program wrote on the way was renamed over
        // it or removed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"sheet.pdf"_s});
    }

    // A refusal must not create the output file, and an unwritable path must fail with the
    // system's reason.
    void refusedSheetWritesNoFile()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"sheet.pdf"_s);
        const Run refusedRun = run({u"--sheet"_s, u"かけ算"_s, u"--output"_s, file});
        QCOMPARE(refusedRun.exitCode, 1);
        QCOMPARE(refusedRun.out, QString());
        QVERIFY(!QFile::exists(file));
        // The output's parent folder does not exist, so opening fails with ENOENT.
        const Run unwritable = run({u"--sheet"_s, u"add"_s, u"--output"_s, folder.filePath(u"no folder/a.pdf"_s)});
        QCOMPARE(unwritable.exitCode, 1);
        // Qt may warn before (about the environment); the program's line is the last,
        // with the system's reason.
        QVERIFY2(unwritable.err.endsWith(u"polkano: 「%1」に書き出せませんでした：%2\n"_s.arg(
                     folder.filePath(u"no folder/a.pdf"_s), QString::fromLocal8Bit(strerror(ENOENT)))),
                 qPrintable(unwritable.err));
    }

    // A sheet bigger than the disk takes (the process's file size limit stands for
    // it): the old file stays, no temporary file is left, and the exit says so.
    void aFullDiskLeavesTheOldSheet()
    {
        // Before exec, the child's file size limit is set to 8192 bytes. 30 problems make the
        // sheet larger than that, so writing fails partway with EFBIG.
        QTemporaryDir folder;
        const QString file = folder.filePath(u"sheet.pdf"_s);
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old sheet");
        old.close();
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        // The modifier runs in the child between fork and exec, so only the program under test
        // gets the limit.
        process.setChildProcessModifier([] {
            const rlimit limit{8192, 8192};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(program, {u"--sheet"_s, u"add"_s, u"--count"_s, u"30"_s, u"--output"_s, file});
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.endsWith(u"に書き出せませんでした：%1\n"_s.arg(QString::fromLocal8Bit(strerror(EFBIG)))),
                 qPrintable(err));
        QCOMPARE(contentsOf(file), QByteArray("old sheet"));
        // Hidden is included so that a leftover dot-file would also show up in the list.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"sheet.pdf"_s});
    }

    // What is not a regular file is written directly (a device, a FIFO) or refused,
    // and is never replaced: a technician working as root keeps /dev/full.
    void notAFile_data()
    {
        // The kind column is matched by its ending and beginning in notAFile: "device" or "fifo"
        // picks the node, and a leading "link" adds a symbolic link to it.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a full device") << u"device"_s << u"ディスクがいっぱいです"_s;
        QTest::newRow("a link to a full device") << u"link to device"_s << u"ディスクがいっぱいです"_s;
        QTest::newRow("a FIFO no one reads") << u"fifo"_s << QString::fromLocal8Bit(strerror(ENXIO));
        QTest::newRow("a link to a FIFO") << u"link to fifo"_s << QString::fromLocal8Bit(strerror(ENXIO));
        QTest::newRow("a folder") << u"folder"_s << u"ファイルではないので、書きこみません"_s;
    }

    // Makes a special node, optionally behind a symbolic link, and asks for a sheet written to it.
    // The program must fail with the row's reason and leave both node and link in place.
    void notAFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString node = folder.filePath(u"node"_s);
        const QByteArray nodePath = QFile::encodeName(node);
        // Making a character device node needs privileges; without them the row is skipped, not
        // failed.
        if (kind.endsWith(u"device"_s) && ::mknod(nodePath.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            QSKIP("making a device node needs root");
        // The FIFO has no reader, and ENXIO is what POSIX gives a non-blocking write-only open of
        // such a FIFO, so the program must not wait for one.
        if (kind.endsWith(u"fifo"_s))
            QCOMPARE(::mkfifo(nodePath.constData(), 0644), 0);
        if (kind == u"folder"_s)
            QVERIFY(QDir().mkpath(node));
        // Link rows pass link.pdf, which points at the node, so the program is tested following a
        // link.
        const QString target = kind.startsWith(u"link"_s) ? folder.filePath(u"link.pdf"_s) : node;
        if (target != node)
            QVERIFY(QFile::link(node, target));
        // stat follows symbolic links, and nodePath names the node anyway, so before and after
        // describe the node itself.
        struct stat before {};
        QCOMPARE(::stat(nodePath.constData(), &before), 0);

        const Run written = run({u"--sheet"_s, u"reduce"_s, u"--output"_s, target});
        QCOMPARE(written.exitCode, 1);
        QVERIFY2(written.err.endsWith(u"polkano: 「%1」に書き出せませんでした：%2\n"_s.arg(target, reason)),
                 qPrintable(written.err));
        struct stat after {};
        QCOMPARE(::stat(nodePath.constData(), &after), 0);
        // An unchanged type and device number show the node was not replaced by a regular file.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
        // The link is still a link, so it was not replaced by a file either.
        QCOMPARE(QFileInfo(target).isSymLink(), target != node);
    }

    // Qt's own options start the windows again: the program is still running.
    void qtOptionsStartTheWindows()
    {
        // With the offscreen platform, the windows can start without a display.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        process.setProcessEnvironment(environment);
        process.start(program, {u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s, u"-reverse"_s,
                                u"-session"_s, u"1234abcd_5678"_s});
        QVERIFY(process.waitForStarted());
        // If the program is still running after 1.5 seconds, it went on to its windows instead of
        // answering or refusing.
        const bool ended = process.waitForFinished(1500);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The child is killed and reaped whichever way it went, before the check that may fail.
        process.kill();
        process.waitForFinished();
        QVERIFY2(!ended, qPrintable(err));
    }

    void noDisplay_data()
    {
        // An empty platform leaves QT_QPA_PLATFORM unset so Qt picks its default; xcb forces the
        // X11 platform, which also finds no display.
        QTest::addColumn<QString>("platform");
        QTest::newRow("default platform") << QString();
        QTest::newRow("xcb") << u"xcb"_s;
    }

    // Said in Japanese, with an exit status instead of Qt's abort.
    void noDisplay()
    {
        QFETCH(QString, platform);
        QProcessEnvironment environment = withoutDisplay();
        if (!platform.isEmpty())
            environment.insert(u"QT_QPA_PLATFORM"_s, platform);
        // No arguments means the windows are asked for, and with no display the program must end
        // with status 1 and only the noDisplay message.
        const Run windows = run({}, environment);
        QCOMPARE(windows.exitCode, 1);
        QCOMPARE(windows.err, messages::noDisplay);
    }

    // An answer that cannot be written is a failure, as for any command-line tool.
    void answerToAFullDisk_data()
    {
        // Both answering options must fail when their output cannot be written.
        QTest::addColumn<QString>("option");
        QTest::newRow("--version") << u"--version"_s;
        QTest::newRow("--help") << u"--help"_s;
    }

    void answerToAFullDisk()
    {
        QFETCH(QString, option);
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        // Every write to /dev/full fails with ENOSPC, so the help or version text cannot reach
        // standard output.
        process.setStandardOutputFile(u"/dev/full"_s);
        process.start(program, {option});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY(process.exitCode() != 0);
        // The same option succeeds when standard output is a pipe, so the non-zero status above
        // comes from the failed write.
        QCOMPARE(run({option}).exitCode, 0);
    }
};

// The test itself only needs a QCoreApplication; everything that opens windows runs in the child
// program.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
