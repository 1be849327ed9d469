// ポルカノ's start beside its two floors, run side by side in alternating rounds: an
// empty Qt window and the same window with one line of Japanese text
// (floorwindow). Each program runs with firstpaint preloaded, which reports its
// resident memory once the first window is painted; the time is from the start of
// the process to that report. Prints the medians and the ratios to both floors:
//   build/bench/bench_floor [rounds [program]]
// with 9 rounds by default, and the program of this build unless another is
// named (an older build's, to compare).
// Run it as the pupil's desktop runs the program, e.g. under xvfb-run with an
// accessibility bus (dbus-run-session), or with QT_QPA_PLATFORM=offscreen.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Sample {
    double milliseconds = 0;
    double mebibytes = 0;
};

struct Contender {
    const char *name;
    QString program;
    QStringList arguments;
    std::vector<Sample> samples = {};
};

Sample startOnce(const Contender &contender)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LD_PRELOAD"_s, QStringLiteral(FIRSTPAINT_LIBRARY));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(contender.program, contender.arguments);
    while (!process.canReadLine() && process.waitForReadyRead(30000)) {
    }
    const double milliseconds = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const QList<QByteArray> report = process.readLine().trimmed().split(' ');
    process.waitForFinished(30000);
    if (report.value(0) != "painted") {
        std::fprintf(stderr, "%s did not report its first paint\n", contender.name);
        std::exit(1);
    }
    return {milliseconds, report.value(1).toDouble() / 1024};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Sample medians(const Contender &contender)
{
    std::vector<double> times;
    std::vector<double> memory;
    for (const Sample &sample : contender.samples) {
        times.push_back(sample.milliseconds);
        memory.push_back(sample.mebibytes);
    }
    return {median(times), median(memory)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = std::max(1, QCoreApplication::arguments().value(1, u"9"_s).toInt());
    std::vector<Contender> contenders = {
        {"empty window", QStringLiteral(FLOORWINDOW_PROGRAM), {}},
        {"Japanese label", QStringLiteral(FLOORWINDOW_PROGRAM), {u"label"_s}},
        {"polkano", QCoreApplication::arguments().value(2, QStringLiteral(POLKANO_PROGRAM)), {}},
    };
    // One round first that is not counted, so that every program starts from a warm disk cache.
    for (Contender &contender : contenders)
        startOnce(contender);
    for (int round = 0; round < rounds; ++round) {
        for (Contender &contender : contenders)
            contender.samples.push_back(startOnce(contender));
    }

    const Sample empty = medians(contenders[0]);
    const Sample label = medians(contenders[1]);
    std::printf("%-16s %10s %10s   (medians of %d alternating rounds)\n", "", "start ms", "RSS MiB", rounds);
    for (const Contender &contender : contenders) {
        const Sample sample = medians(contender);
        std::printf("%-16s %10.1f %10.1f\n", contender.name, sample.milliseconds, sample.mebibytes);
    }
    const Sample polkano = medians(contenders[2]);
    std::printf("polkano / empty window:   start %.2f×, memory %.2f×\n", polkano.milliseconds / empty.milliseconds,
                polkano.mebibytes / empty.mebibytes);
    std::printf("polkano / Japanese label: start %.2f×, memory %.2f×\n", polkano.milliseconds / label.milliseconds,
                polkano.mebibytes / label.mebibytes);
    return 0;
}
