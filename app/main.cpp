#include "app/version.h"
#include "commandline.h"
#include "program.h"
#include "programstyle.h"

#include "kernel/layout.h"
#include "kernel/messages.h"
#include "kernel/zoom.h"
#include "record/store.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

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

int showWindows(int &argc, char **argv)
{
    qtHandler = qInstallMessageHandler(reportNoDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const QString &message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());

    QApplication::setStyle(new ProgramStyle);
    QGuiApplication::setDesktopFileName(u"org.example.polkano"_s);
    // Rendered at build time, so that no SVG is read for the window manager's icons.
    QIcon icon;
    for (int size : {16, 32, 64, 128})
        icon.addPixmap(QPixmap::fromImage(kernel::renderedImage(u":/polkano-%1.argb32"_s.arg(size))));
    QApplication::setWindowIcon(icon);
    // Every text is Japanese: in the gothic from the start, menus too, no text
    // looks for a font that has its characters.
    QApplication::setFont(kernel::gothic(QApplication::font().pointSizeF()));
    kernel::Zoom::instance().restore();
    Program program;
    program.showLauncher();
    const int exitCode = QApplication::exec();
    // The learning record writes the answers still on their way.
    record::Store::closeShared();
    return exitCode;
}

// A sheet needs fonts but no window: the offscreen platform serves with no display.
int writeSheet(int &argc, char **argv, const commandline::Request &request)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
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
        return writeSheet(argc, argv, request);
    if (request.action == commandline::Request::Action::ExportRecord) {
        const QCoreApplication core(argc, argv);
        return commandline::exportRecord(request, out, err);
    }
    return showWindows(argc, argv);
}
