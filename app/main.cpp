#include "app/version.h"
#include "applicationlook.h"
#include "commandline.h"
#include "program.h"

#include "kernel/messages.h"
#include "kernel/zoom/zoom.h"
#include "record/store.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler qtHandler = nullptr;
QStringList heldMessages;

// While the application object opens the display: Qt ends the program with an
// English message when none opens; this says it in Japanese instead. What Qt says
// on the way is held, and passed on once the display is open.
void reportNoDisplay(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(messages::noDisplay.toUtf8().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages << qFormatLogMessage(type, context, text);
}

// Qt's geometry options are taken from the arguments: Qt would give the first
// window any size asked for (gigabytes of pixels), the program gives it one that
// the screens hold.
std::vector<char *> withoutGeometry(int argc, char **argv)
{
    std::vector<char *> kept;
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument = QByteArray(argv[i]).replace("--", "-");
        if ((argument == "-qwindowgeometry" || argument == "-geometry") && i + 1 < argc)
            ++i;
        else
            kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

void applyGeometry(const QString &geometry)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto launcher = std::ranges::find(windows, u"mainForm"_s, &QWidget::objectName);
    if (geometry.isEmpty() || launcher == windows.end() || !(*launcher)->screen())
        return;
    QWidget *window = *launcher;
    const QRect frame = window->frameGeometry();
    const QRect placed = commandline::clippedGeometry(geometry, frame, window->screen()->availableVirtualGeometry());
    window->resize(window->size() + placed.size() - frame.size());
    window->move(placed.topLeft());
}

int showWindows(int argc, char **argv, const commandline::Request &request)
{
    std::vector<char *> arguments = withoutGeometry(argc, argv);
    int count = int(arguments.size()) - 1;
    qtHandler = qInstallMessageHandler(reportNoDisplay);
    QApplication application(count, arguments.data());
    qInstallMessageHandler(qtHandler);
    for (const QString &message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());

    dressApplication();
    kernel::Zoom::instance().restore();
    Program program;
    program.showLauncher();
    applyGeometry(request.windowGeometry);
    const int exitCode = QApplication::exec();
    // The learning record writes the answers still on their way.
    record::Store::closeShared();
    return exitCode;
}

// A sheet needs fonts but no window: the offscreen platform serves with no display,
// whatever Qt options were given, which mean nothing here.
int writeSheet(char **argv, const commandline::Request &request)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!request.qtOptions.isEmpty())
        err << messages::qtOptionsIgnored.arg(request.qtOptions.join(u"、"_s)) << Qt::flush;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int programOnly = 1;
    QGuiApplication application(programOnly, argv);
    return commandline::writeSheet(request, out, err);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(u"polkano"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(POLKANO_VERSION));

    // A core application reads the command line, so that --help, --version and the
    // refusals answer on a machine without a display.
    commandline::Request request;
    {
        const QCoreApplication core(argc, argv);
        request = commandline::read(QCoreApplication::arguments());
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (const std::optional<int> exitCode = commandline::answer(request, out, err)) {
        // An answer that could not be written (a full disk, a closed pipe) is a failure.
        const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
        return written ? *exitCode : EXIT_FAILURE;
    }
    if (request.action == commandline::Request::Action::Sheet)
        return writeSheet(argv, request);
    if (request.action == commandline::Request::Action::ExportRecord) {
        int programOnly = 1;
        const QCoreApplication core(programOnly, argv);
        return commandline::exportRecord(request, out, err);
    }
    return showWindows(argc, argv, request);
}
