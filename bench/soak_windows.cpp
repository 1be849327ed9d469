// Opens and closes all of the program's windows many times and reports what the
// process keeps: resident memory, the heap in use, and the widgets and objects
// still alive, after a warm-up and after the soak, and per open-close pair.
// QT_QPA_PLATFORM=offscreen build/bench/soak_windows [rounds [window [cache]]], where
// window is the place of one window in everyWindow, to soak that one alone (-1: all),
// and cache the limit of Qt's pixmap cache in KiB (10,240 unless given).

#include "app/applicationlook.h"
#include "app/program.h"
#include "buildmodules.h"
#include "newaccount.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Every window the launcher opens.
const QStringList everyWindow = Program::windowNames().mid(1);

double residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

void turnEventLoop()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every window shown and painted, then closed and deleted, as the pupil does.
void openAndCloseAll(Program &program, int only)
{
    for (int i = 0; i < int(everyWindow.size()); ++i) {
        if (only < 0 || only == i)
            program.show(everyWindow[i]);
    }
    turnEventLoop();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != u"mainForm"_s)
            window->close();
    }
    turnEventLoop();
}

struct Sample {
    double residentKiB;
    double heapKiB;
    qsizetype widgets;
    qsizetype applicationChildren;
};

Sample sample()
{
    malloc_trim(0);
    return {residentKiB(), double(mallinfo2().uordblks) / 1024, QApplication::allWidgets().size(),
            QCoreApplication::instance()->children().size()};
}

void print(const char *when, const Sample &s)
{
    std::printf("%-10s VmRSS %.1f MiB, heap in use %.1f MiB, widgets %lld, application's children %lld\n", when,
                s.residentKiB / 1024, s.heapKiB / 1024, qlonglong(s.widgets), qlonglong(s.applicationChildren));
}

} // namespace

int main(int argc, char **argv)
{
    const bench::NewAccount account;
    bench::useBuildModules();
    QApplication application(argc, argv);
    dressApplication();
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 301;
    const int only = argc > 2 ? QByteArray(argv[2]).toInt() : -1;
    const double windows = only < 0 ? double(everyWindow.size()) : 1;
    if (argc > 3)
        QPixmapCache::setCacheLimit(QByteArray(argv[3]).toInt());
    Program program;
    program.showLauncher();
    for (int i = 0; i < 20; ++i)
        openAndCloseAll(program, only);
    const Sample warm = sample();
    print("warm", warm);
    for (int i = 0; i < rounds; ++i)
        openAndCloseAll(program, only);
    const Sample soaked = sample();
    print("soaked", soaked);
    std::printf("per open-close pair (%d rounds of %g windows): VmRSS %+.3f KiB, heap %+.3f KiB\n", rounds, windows,
                (soaked.residentKiB - warm.residentKiB) / (rounds * windows),
                (soaked.heapKiB - warm.heapKiB) / (rounds * windows));
    return 0;
}
