// The windows at their worst: the slowest handler of each window with the largest
// numbers a pupil can type, a whole three-minute game, the repaint of a drawing
// that a thousand presses have piled up, and, in child processes, the memory and
// the wake-ups of the program with every window open.
//
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_windows

#include "app/applicationlook.h"
#include "app/program.h"
#include "buildmodules.h"
#include "instructions.h"
#include "newaccount.h"
#include "calc/hikiform.h"
#include "calc/tasiform.h"
#include "kernel/widgets/layout.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "kernel/widgets/surface.h"
#include "kernel/zoom/zoom.h"
#include "quiz/bark.h"
#include "quiz/tuuwanform.h"
#include "quiz/yakumonform.h"
#include "tools/form1.h"
#include "tools/yakuform.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every message the windows showed since the last clear; the box itself never opens.
QStringList shownMessages;

void type(const QWidget *window, const QString &box, const QString &text)
{
    kernel::control<QLineEdit>(window, box)->setText(text);
}

void press(const QWidget *window, const QString &button)
{
    kernel::control<QPushButton>(window, button)->click();
}

QString caption(const QWidget *window, const QString &label)
{
    return kernel::control<QLabel>(window, label)->text();
}

void showAndSettle(QWidget &window)
{
    window.show();
    QApplication::processEvents();
}

// What the event loop does right after a handler: the posted events, among them
// the repaint of everything the handler changed.
void paintChanges()
{
    QApplication::sendPostedEvents();
}

// The median and the slowest of the times of one benchmark, in microseconds.
void reportSpread(benchmark::State &state, std::vector<double> seconds, const char *what)
{
    if (seconds.empty())
        return;
    const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    state.counters[std::string("median_") + what + "_us"] = *middle * 1e6;
    state.counters[std::string("slowest_") + what + "_us"] = *std::max_element(seconds.begin(), seconds.end()) * 1e6;
}

// One press (or any handler) on a shown window, timed alone. prepare puts the
// window into the state before the press and is not timed; the window then paints
// that state, so that the repaint after the press (range 1) is the press's own.
// expected lists the messages the handler must show; any other outcome means the
// benchmark did not reach the path it names.
void timeHandler(benchmark::State &state, QWidget &window, const std::function<void()> &prepare,
                 const std::function<void()> &handler, const QStringList &expected = {})
{
    const bool repaint = state.range(0) != 0;
    showAndSettle(window);
    std::vector<double> times;
    for (auto _ : state) {
        prepare();
        QApplication::processEvents();
        shownMessages.clear();
        const Clock::time_point start = Clock::now();
        bench::counted([&] {
            handler();
            if (repaint)
                paintChanges();
        });
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        if (shownMessages != expected) {
            state.SkipWithError(qPrintable(u"unexpected messages: "_s + shownMessages.join(u" / "_s)));
            break;
        }
    }
    reportSpread(state, times, "press");
}

// The handler benchmarks: range 0 times the handler alone, range 1 the handler and
// the repaint it causes.
#define HANDLER_ARGUMENTS                                                                                        \
    ArgName("repaint")->Arg(0)->Arg(1)->Iterations(bench::iterations(200))->UseManualTime()->Unit(benchmark::kMicrosecond)
#define HANDLER_BENCHMARK(function) BENCHMARK(function)->HANDLER_ARGUMENTS

// The common denominator of 32767 and 32766 is 1,073,643,522, the largest there is.
void typeLargestProblem(const QWidget *window)
{
    press(window, u"Command2"_s); // はじめから
    type(window, u"Text1(4)"_s, u"32767"_s);
    type(window, u"Text1(0)"_s, u"32766"_s);
    type(window, u"Text1(1)"_s, u"32767"_s);
    type(window, u"Text1(5)"_s, u"32767"_s);
    type(window, u"Text1(2)"_s, u"32765"_s);
    type(window, u"Text1(3)"_s, u"32766"_s);
}

// ナムリ 通分(分母・分子）: the common denominator, four tiles, two of them of a
// thousand million strips, and four stacks for whole parts of 32767.
void form1Conversion(benchmark::State &state)
{
    Form1::Variables variables;
    Form1 window(variables);
    timeHandler(state, window, [&] { typeLargestProblem(&window); },
                [&] { press(&window, u"Command3"_s); });
}
HANDLER_BENCHMARK(form1Conversion);

// 32767 32765/32767 + 32767 32766/32766: the fraction parts carry, and the answer
// 32765/32767 after 約分 reduces by 32766.
void typeLargestSum(const QWidget *window)
{
    press(window, u"Command2"_s);
    type(window, u"Text1(4)"_s, u"32767"_s);
    type(window, u"Text1(0)"_s, u"32765"_s);
    type(window, u"Text1(1)"_s, u"32767"_s);
    type(window, u"Text1(5)"_s, u"32767"_s);
    type(window, u"Text1(2)"_s, u"32766"_s);
    type(window, u"Text1(3)"_s, u"32766"_s);
}

// 32767 1/32767 − 1 32764/32766: the first fraction part is the smaller, so a whole
// is borrowed; the answer 32765 49150/536821761 reduces by 2.
void typeLargestDifference(const QWidget *window)
{
    press(window, u"Command2"_s);
    type(window, u"Text1(4)"_s, u"32767"_s);
    type(window, u"Text1(0)"_s, u"1"_s);
    type(window, u"Text1(1)"_s, u"32767"_s);
    type(window, u"Text1(5)"_s, u"1"_s);
    type(window, u"Text1(2)"_s, u"32764"_s);
    type(window, u"Text1(3)"_s, u"32766"_s);
}

template <class Window>
void calculationAnswer(benchmark::State &state, void (*problem)(const QWidget *))
{
    CalcForm::Variables variables;
    Window window(variables);
    timeHandler(state, window, [&] { problem(&window); }, [&] { press(&window, u"Command4"_s); });
}

template <class Window>
void calculationReduction(benchmark::State &state, void (*problem)(const QWidget *))
{
    CalcForm::Variables variables;
    Window window(variables);
    timeHandler(
        state, window,
        [&] {
            problem(&window);
            press(&window, u"Command4"_s); // 答え
        },
        [&] {
            press(&window, u"Command5"_s);
            if (caption(&window, u"Label2(10)"_s).isEmpty())
                shownMessages << u"(nothing reduced)"_s;
        });
}

void tasiFormAnswer(benchmark::State &state) { calculationAnswer<TasiForm>(state, typeLargestSum); }
void tasiFormReduction(benchmark::State &state) { calculationReduction<TasiForm>(state, typeLargestSum); }
void hikiFormAnswer(benchmark::State &state) { calculationAnswer<HikiForm>(state, typeLargestDifference); }
void hikiFormReduction(benchmark::State &state) { calculationReduction<HikiForm>(state, typeLargestDifference); }
HANDLER_BENCHMARK(tasiFormAnswer);
HANDLER_BENCHMARK(tasiFormReduction);
HANDLER_BENCHMARK(hikiFormAnswer);
HANDLER_BENCHMARK(hikiFormReduction);

// ピコル 答えをたしかめる: 32767/32767 reduces to 1/1; 32766/32767 is in lowest
// terms already, which a countdown from the numerator would search the longest for.
void yakuFormCheck(benchmark::State &state, const char *numerator)
{
    YakuForm window;
    timeHandler(
        state, window,
        [&] {
            press(&window, u"Command2"_s);
            type(&window, u"Text1(0)"_s, u"32767"_s);
            type(&window, u"Text1(1)"_s, QString::fromLatin1(numerator));
            type(&window, u"Text1(2)"_s, u"32767"_s);
        },
        [&] { press(&window, u"Command1"_s); });
}
BENCHMARK_CAPTURE(yakuFormCheck, 32767_of_32767, "32767")->HANDLER_ARGUMENTS;
BENCHMARK_CAPTURE(yakuFormCheck, 32766_of_32767, "32766")->HANDLER_ARGUMENTS;

qint64 labelNumber(const QWidget *window, const QString &label)
{
    return caption(window, label).toLongLong();
}

// ケスタ 答えを確かめる on a fresh problem: the problem in lowest terms, or a wrong
// answer with the largest tile a pupil can type.
void yakumonFormCheck(benchmark::State &state, bool right)
{
    YakumonForm::Variables variables;
    YakumonForm window(variables);
    timeHandler(
        state, window,
        [&] {
            press(&window, u"Command1(0)"_s); // はじめる
            const qint64 numerator = labelNumber(&window, u"Label1(1)"_s);
            const qint64 denominator = labelNumber(&window, u"Label1(0)"_s);
            const qint64 divisor = std::gcd(numerator, denominator);
            type(&window, u"Text1(1)"_s, right ? QString::number(numerator / divisor) : u"32766"_s);
            type(&window, u"Text1(0)"_s, right ? QString::number(denominator / divisor) : u"32767"_s);
        },
        [&] { press(&window, u"Command5"_s); }, {right ? messages::nextProblem : messages::answerAgain});
}
BENCHMARK_CAPTURE(yakumonFormCheck, right, true)->HANDLER_ARGUMENTS;
BENCHMARK_CAPTURE(yakumonFormCheck, wrong, false)->HANDLER_ARGUMENTS;

// ヴォリン 答えを確かめる on a fresh problem: both fractions over the least common
// denominator, or a wrong answer with the largest tiles a pupil can type.
void tuuwanFormCheck(benchmark::State &state, bool right)
{
    TuuwanForm::Variables variables;
    TuuwanForm window(variables);
    timeHandler(
        state, window,
        [&] {
            press(&window, u"Command1"_s); // はじめる
            const qint64 p1 = labelNumber(&window, u"Label1(0)"_s);
            const qint64 q1 = labelNumber(&window, u"Label1(1)"_s);
            const qint64 p2 = labelNumber(&window, u"Label1(2)"_s);
            const qint64 q2 = labelNumber(&window, u"Label1(3)"_s);
            const qint64 m = std::lcm(q1, q2);
            // The right denominator box repeats the left one as it is typed.
            type(&window, u"Text1(1)"_s, right ? QString::number(m) : u"32767"_s);
            type(&window, u"Text1(0)"_s, right ? QString::number(p1 * (m / q1)) : u"32766"_s);
            type(&window, u"Text1(2)"_s, right ? QString::number(p2 * (m / q2)) : u"32765"_s);
        },
        [&] { press(&window, u"Command2"_s); }, {right ? messages::tryNextProblem : messages::answersAgain});
}
BENCHMARK_CAPTURE(tuuwanFormCheck, right, true)->HANDLER_ARGUMENTS;
BENCHMARK_CAPTURE(tuuwanFormCheck, wrong, false)->HANDLER_ARGUMENTS;

// A whole three-minute game: its 180 ticks, called as the timer would call them,
// the last one ending the game with its message. The time is the whole game's;
// the counters give the ticks' median and slowest, the instruction count a tick's
// mean.
template <class Window>
void wholeGame(benchmark::State &state, const char *startButton, const QString &gameOver)
{
    typename Window::Variables variables;
    Window window(variables);
    const bool repaint = state.range(0) != 0;
    showAndSettle(window);
    std::vector<double> ticks;
    for (auto _ : state) {
        press(&window, QString::fromLatin1(startButton));
        QApplication::processEvents();
        shownMessages.clear();
        double game = 0;
        for (int i = 0; i < 180; ++i) {
            const Clock::time_point start = Clock::now();
            bench::counted([&] {
                QMetaObject::invokeMethod(&window, "Timer1_Timer");
                if (repaint)
                    paintChanges();
            });
            ticks.push_back(secondsSince(start));
            game += ticks.back();
        }
        state.SetIterationTime(game);
        if (shownMessages != QStringList{gameOver}) {
            state.SkipWithError("the game did not end with its message");
            break;
        }
    }
    reportSpread(state, ticks, "tick");
}

void yakumonFormGame(benchmark::State &state)
{
    wholeGame<YakumonForm>(state, "Command3", messages::reductionGameOver);
}
void tuuwanFormGame(benchmark::State &state)
{
    wholeGame<TuuwanForm>(state, "Command4", messages::commonGameOver);
}
BENCHMARK(yakumonFormGame)->ArgName("repaint")->Arg(0)->Arg(1)->Iterations(bench::iterations(20))->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(tuuwanFormGame)->ArgName("repaint")->Arg(0)->Arg(1)->Iterations(bench::iterations(20))->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ナムリ after range(0) presses of 通分(分母・分子） with the largest problem and no
// はじめから between them, every press adding to the drawing. The whole window
// painted as when it is uncovered (grab paints every control, like an expose),
// first as it is, then after the surface has changed size, when it paints the
// whole record afresh (as on a move to a screen of another scale).
void form1Repaint(benchmark::State &state, bool resized)
{
    Form1::Variables variables;
    Form1 window(variables);
    typeLargestProblem(&window);
    for (qint64 i = 0; i < state.range(0); ++i)
        press(&window, u"Command3"_s);
    showAndSettle(window);
    auto *surface = window.findChild<kernel::DrawingSurface *>();
    const QSize size = surface->size();
    bool wider = false;
    for (auto _ : state) {
        if (resized) {
            wider = !wider;
            surface->resize(size + QSize(wider ? 1 : 0, 0));
        }
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(window.grab());
        state.SetIterationTime(secondsSince(start));
    }
    state.counters["primitives"] = static_cast<double>(surface->primitives().size());
}
BENCHMARK_CAPTURE(form1Repaint, asItIs, false)
    ->ArgName("presses")->Arg(0)->Arg(1)->Arg(100)->Arg(1000)->MinTime(0.2)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(form1Repaint, afterResize, true)
    ->ArgName("presses")->Arg(0)->Arg(1)->Arg(100)->Arg(1000)->MinTime(0.2)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same ナムリ after range(0) presses, painted at 300 %: as it is (range 1 = 0)
// and right after the zoom came to 300 % (range 1 = 1), when the surface replays
// every primitive afresh at the new scale.
void form1RepaintAt300(benchmark::State &state)
{
    kernel::Zoom &zoom = kernel::Zoom::instance();
    zoom.setAvailableArea(QSize(4000, 3000));
    Form1::Variables variables;
    Form1 window(variables);
    typeLargestProblem(&window);
    for (qint64 i = 0; i < state.range(0); ++i)
        press(&window, u"Command3"_s);
    zoom.setPercent(300);
    showAndSettle(window);
    const bool afterZoom = state.range(1) != 0;
    for (auto _ : state) {
        if (afterZoom) {
            zoom.setPercent(250);
            zoom.setPercent(300);
        }
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(window.grab());
        state.SetIterationTime(secondsSince(start));
    }
    state.counters["width_px"] = window.width();
    zoom.setPercent(100);
    zoom.setAvailableArea({});
}
BENCHMARK(form1RepaintAt300)->ArgNames({"presses", "afterZoom"})->Args({1000, 0})->Args({1000, 1})->MinTime(0.2)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

// A window opened from the launcher and painted, then closed (not timed).
void openWindow(benchmark::State &state, const QString &name)
{
    Program program;
    program.showLauncher();
    QApplication::processEvents();
    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bench::counted([&] {
            program.show(name);
            QApplication::processEvents();
        });
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        program.window(name)->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    reportSpread(state, times, "open");
}

// The zoom changed by one step with the launcher and ナムリ open (range 0 = 0) or
// every window of the program (range 0 = 1), ナムリ with its 1000 presses drawn:
// every window laid out again and painted at its new size, as the screen shows it.
// Made in no window (range 1 = 0) every window is laid out at once; made in ナムリ
// (range 1 = 1), as its keys make it, ナムリ is laid out and painted alone first
// ("own") and the other windows follow, one a turn of the event loop ("change"
// ends when the last has been painted).
void zoomEveryWindow(benchmark::State &state)
{
    kernel::Zoom &zoom = kernel::Zoom::instance();
    zoom.setAvailableArea(QSize(4000, 3000));
    Program program;
    program.showLauncher();
    program.show(u"Form1"_s);
    if (state.range(0) != 0) {
        program.show(u"yakuForm"_s);
        program.show(u"tasiForm"_s);
        program.show(u"hikiForm"_s);
        program.show(u"yakumonForm"_s);
        program.show(u"tuuwanForm"_s);
        program.show(u"Formyakutuka"_s);
        program.show(u"Formversion"_s);
    }
    QWidget *form1 = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        form1 = window->objectName() == u"Form1"_s ? window : form1;
    typeLargestProblem(form1);
    for (int i = 0; i < 1000; ++i)
        press(form1, u"Command3"_s);
    QApplication::processEvents();
    const int steps[] = {200, 250, 300, 250};
    std::size_t next = 0;
    const bool madeInForm1 = state.range(1) != 0;
    std::vector<double> times, layouts, owns;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const int step = steps[next++ % std::size(steps)];
        if (madeInForm1) {
            // The zoom lays out and paints the window it is made in before it
            // returns: painting it once more here would count its drawing twice.
            bench::counted([&] { zoom.setPercent(step, form1); });
            owns.push_back(secondsSince(start));
            while (!zoom.settled())
                QApplication::processEvents();
            QApplication::processEvents(); // the last window's paint
        } else {
            bench::counted([&] {
                zoom.setPercent(step);
                layouts.push_back(secondsSince(start));
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (window->isVisible())
                        window->repaint();
            });
        }
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    reportSpread(state, times, "change");
    reportSpread(state, layouts, "layout");
    reportSpread(state, owns, "own");
    zoom.setPercent(100);
    zoom.setAvailableArea({});
}
BENCHMARK(zoomEveryWindow)->ArgNames({"everyWindow", "madeInForm1"})->Args({0, 0})->Args({1, 0})->Iterations(bench::iterations(40))
    ->UseManualTime()->Unit(benchmark::kMillisecond);
// Fewer rounds, so that scripts/test can print the figure in a few seconds.
BENCHMARK(zoomEveryWindow)->ArgNames({"everyWindow", "madeInForm1"})->Args({1, 1})->Iterations(bench::iterations(12))->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The child processes below are this program run with "--child <what>"; each
// prints "name value" lines that the parent reads.
QHash<QString, double> runChild(benchmark::State &state, const char *what)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--child"_s, QString::fromLatin1(what)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        state.SkipWithError("the child failed");
        return {};
    }
    QHash<QString, double> values;
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("note ")) {
            state.SetLabel(line.mid(5).toStdString());
            continue;
        }
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            values.insert(QString::fromLatin1(fields[0]), fields[1].toDouble());
    }
    return values;
}

// Resident memory of a process that has shown an empty widget, the launcher, or
// every window of the program, in MiB.
void residentMemory(benchmark::State &state, const char *what)
{
    double resident = 0;
    double peak = 0;
    for (auto _ : state) {
        const QHash<QString, double> values = runChild(state, what);
        resident += values.value(u"VmRSS"_s);
        peak += values.value(u"VmHWM"_s);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["VmRSS_MiB"] = resident / runs / 1024;
    state.counters["VmHWM_MiB"] = peak / runs / 1024;
}
BENCHMARK_CAPTURE(residentMemory, emptyWidget, "memory-empty")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(residentMemory, launcher, "memory-launcher")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(residentMemory, everyWindow, "memory-all")->Iterations(3)->Unit(benchmark::kMillisecond);

// How often an idle process wakes: an empty widget, or every window open with no
// game running, the launcher active or a window with a focused entry box active.
// The label names what woke it, if anything did.
void idleWakeups(benchmark::State &state, const char *what)
{
    QHash<QString, double> values;
    for (auto _ : state)
        values = runChild(state, what);
    state.counters["wakeups_per_s"] = values.value(u"wakeups_per_s"_s);
    state.counters["timers_per_s"] = values.value(u"timers_per_s"_s);
}
BENCHMARK_CAPTURE(idleWakeups, emptyWidget, "idle-empty")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(idleWakeups, everyWindowLauncherActive, "idle-launcher")
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(idleWakeups, everyWindowEntryActive, "idle-entry")->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- the children ----

// A field of a /proc status file, such as "VmRSS" (in kB) or "voluntary_ctxt_switches".
double statusField(const QString &file, const QByteArray &name)
{
    QFile status(file);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the timer events of the idle time by receiver, to name whoever wakes.
class TimerCounter : public QObject
{
public:
    QHash<QString, int> counts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            QString name = QString::fromLatin1(watched->metaObject()->className());
            if (!watched->objectName().isEmpty())
                name += u" "_s + watched->objectName();
            if (const QObject *owner = watched->parent())
                name += u" in "_s + QString::fromLatin1(owner->metaObject()->className()) + u" "_s
                        + owner->objectName();
            ++counts[name];
        }
        return false;
    }
};

// Settles, then watches the event loop for a few idle seconds. A wake-up is a
// time the main thread slept and was woken (its voluntary context switches); the
// one that ends the watch is not counted.
void watchIdle()
{
    runFor(1000);
    constexpr double seconds = 3;
    const QString thread = u"/proc/self/task/%1/status"_s.arg(QCoreApplication::applicationPid());
    TimerCounter timers;
    qApp->installEventFilter(&timers);
    const double switchesBefore = statusField(thread, "voluntary_ctxt_switches");
    runFor(static_cast<int>(seconds * 1000));
    const double switches = statusField(thread, "voluntary_ctxt_switches") - switchesBefore - 1;
    qApp->removeEventFilter(&timers);

    int timerEvents = -1; // the watch's own timer
    QStringList woken;
    for (auto it = timers.counts.cbegin(); it != timers.counts.cend(); ++it) {
        timerEvents += it.value();
        if (!it.key().startsWith(u"QSingleShotTimer"_s) || it.value() > 1)
            woken << u"%1 ×%2"_s.arg(it.key()).arg(it.value());
    }
    std::printf("wakeups_per_s %g\ntimers_per_s %g\n", std::max(0.0, switches) / seconds,
                std::max(0, timerEvents) / seconds);
    const QWidget *focus = QApplication::focusWidget();
    const QString focused = focus ? focus->window()->windowTitle() + u" "_s + focus->objectName() : u"none"_s;
    std::printf("note focus: %s; timers: %s\n", qPrintable(focused),
                 woken.isEmpty() ? "none" : qPrintable(woken.join(u", "_s)));
}

double residentKiB()
{
    return statusField(u"/proc/self/status"_s, "VmRSS");
}

int runAsChild(int argc, char **argv, const QByteArray &what)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"polkano"_s);
    if (!what.endsWith("-empty"))
        dressApplication();
    Program program;
    QWidget empty;
    if (what.endsWith("-empty")) {
        empty.resize(585, 431);
        empty.show();
    } else if (what == "memory-launcher") {
        program.showLauncher();
    } else {
        // What each window adds to the resident memory, shown and painted.
        QStringList growth;
        for (const QString &window : Program::windowNames()) {
            const double before = residentKiB();
            program.show(window);
            runFor(50);
            growth << u"%1 +%2"_s.arg(window).arg((residentKiB() - before) / 1024, 0, 'f', 1);
        }
        if (what == "memory-all")
            std::printf("note MiB added: %s\n", qPrintable(growth.join(u", "_s)));
        if (what == "idle-launcher")
            program.showLauncher();
        else if (what == "idle-entry")
            program.show(u"Form1"_s);
    }
    runFor(200);
    if (what.startsWith("memory-"))
        std::printf("VmRSS %g\nVmHWM %g\n", residentKiB(), statusField(u"/proc/self/status"_s, "VmHWM"));
    else
        watchIdle();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::NewAccount account;
    bench::useBuildModules();
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runAsChild(argc, argv, argv[2]);
    QApplication application(argc, argv);
    dressApplication();
    kernel::setMessageShower([](const QString &text) { shownMessages << text; });
    quiz::setBarkPlayer([] {});
    if (argc >= 2 && QByteArray(argv[1]) == "--instructions")
        return bench::printInstructions(argv[0], argc > 2 ? argv[2] : "repaint:1/|openWindow|madeInForm1:1");
    for (const QString &name : Program::windowNames().mid(1))
        benchmark::RegisterBenchmark(qPrintable(u"openWindow/"_s + name), openWindow, name)
            ->Iterations(bench::iterations(20))->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::reportCounted();
    return 0;
}
