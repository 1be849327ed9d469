// The drawing of the largest tile and the launcher's start, each beside a baseline.

#include "app/mainform.h"
#include "app/applicationlook.h"
#include "app/program.h"
#include "kernel/widgets/surface.h"
#include "newaccount.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The common denominator of 32767 and 32766, the largest a pupil can make.
constexpr qint64 largestDenominator = 1073643522;

void hugeTileDrawnAndPainted(benchmark::State &state)
{
    QWidget window;
    window.resize(890, 579);
    auto *surface = new kernel::DrawingSurface(&window);
    QImage target(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        surface->erase();
        surface->tail({.bunbo = largestDenominator, .bunsi = largestDenominator / 2, .ookisa = 1500,
                       .kitenx = 5000, .kiteny = 5000});
        surface->render(&target);
    }
}
BENCHMARK(hugeTileDrawnAndPainted)->Unit(benchmark::kMillisecond);

void smallTileDrawnAndPainted(benchmark::State &state)
{
    QWidget window;
    window.resize(890, 579);
    auto *surface = new kernel::DrawingSurface(&window);
    QImage target(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        surface->erase();
        surface->tail({.bunbo = 12, .bunsi = 5, .ookisa = 1500, .kitenx = 5000, .kiteny = 5000});
        surface->render(&target);
    }
}
BENCHMARK(smallTileDrawnAndPainted)->Unit(benchmark::kMillisecond);

void emptyWidgetBuiltAndShown(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget widget;
        widget.resize(585, 431);
        widget.show();
        QApplication::processEvents();
    }
}
BENCHMARK(emptyWidgetBuiltAndShown)->Unit(benchmark::kMillisecond);

void launcherBuiltAndShown(benchmark::State &state)
{
    for (auto _ : state) {
        Program program;
        program.showLauncher();
        QApplication::processEvents();
    }
}
BENCHMARK(launcherBuiltAndShown)->Unit(benchmark::kMillisecond);

// A whole start as the pupil sees it: a new process, Qt's own start-up, the window
// built, shown and painted once. The child is this program run with "--start".
void processStart(benchmark::State &state, const char *what)
{
    const QString self = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const int status = QProcess::execute(self, {u"--start"_s, QString::fromLatin1(what)});
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (status != 0)
            state.SkipWithError("the child did not start");
    }
}
BENCHMARK_CAPTURE(processStart, emptyWidget, "empty")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processStart, labelledWidget, "label")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(processStart, launcher, "launcher")->UseManualTime()->Unit(benchmark::kMillisecond);

int startOnce(int argc, char **argv, const QByteArray &what)
{
    QApplication application(argc, argv);
    Program program;
    QWidget empty;
    if (what == "launcher") {
        dressApplication();
        program.showLauncher();
    } else {
        // A window with one line of Japanese text pays for Qt's font set-up too.
        if (what == "label")
            new QLabel(u"ポルカノ"_s, &empty);
        empty.resize(585, 431);
        empty.show();
    }
    QApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::NewAccount account;
    if (argc == 3 && QByteArray(argv[1]) == "--start")
        return startOnce(argc, argv, argv[2]);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
