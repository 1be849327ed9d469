#include "instructions.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const char *const countingVariable = "POLKANO_COUNTING";

bool counting()
{
    static const bool on = std::getenv(countingVariable) != nullptr;
    return on;
}

int countedCalls = 0;

} // namespace

// Callgrind counts only inside this function (--toggle-collect): kept out of line
// and under a plain name for that.
extern "C" __attribute__((noinline)) void polkanoCounted(const std::function<void()> *operation)
{
    (*operation)();
    __asm__ volatile("" ::: "memory");
}

namespace bench {

int iterations(int normal)
{
    return counting() ? 3 : normal;
}

void counted(const std::function<void()> &operation)
{
    if (counting() && countedCalls++ > 0)
        polkanoCounted(&operation);
    else
        operation();
}

void reportCounted()
{
    if (counting())
        std::printf("counted %d\n", std::max(0, countedCalls - 1));
}

int printInstructions(const char *program, const char *filter)
{
    if (QStandardPaths::findExecutable(u"valgrind"_s).isEmpty()) {
        std::printf("no instruction counts: valgrind is not installed\n");
        return 0;
    }
    QProcess list;
    list.start(QString::fromLocal8Bit(program),
               {u"--benchmark_list_tests=true"_s, u"--benchmark_filter="_s + QString::fromLocal8Bit(filter)});
    list.waitForFinished(-1);
    const QStringList names = QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    std::printf("%-56s %14s\n", "instructions per operation (callgrind)", "M");
    for (const QString &listed : names) {
        // A benchmark that runs for a time rather than a number of iterations, or
        // that counts no operation of its own (memory, wake-ups), is not counted.
        if (!listed.contains(u"/iterations:"_s)) {
            std::printf("%-56s %14s\n", qPrintable(listed), "not counted");
            continue;
        }
        // The count runs fewer iterations, which the name says: it is left out. The
        // names hold no character that a regular expression reads.
        const QString name = listed.section(u"/iterations:"_s, 0, 0);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(countingVariable), u"1"_s);
        run.setProcessEnvironment(environment);
        run.start(u"valgrind"_s, {u"--tool=callgrind"_s, u"--callgrind-out-file=/dev/null"_s,
                                  u"--collect-atstart=no"_s, u"--toggle-collect=polkanoCounted"_s,
                                  QString::fromLocal8Bit(program),
                                  u"--benchmark_filter=^"_s + name + u"/iterations:"_s});
        run.waitForFinished(-1);
        const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        const QRegularExpressionMatch calls = QRegularExpression(u"counted (\\d+)"_s).match(out);
        const QRegularExpressionMatch collected = QRegularExpression(u"Collected : (\\d+)"_s).match(err);
        const double operations = calls.captured(1).toDouble();
        if (!calls.hasMatch() || !collected.hasMatch()) {
            std::printf("%-56s %14s\n", qPrintable(name), "failed");
            continue;
        }
        if (operations == 0) {
            std::printf("%-56s %14s\n", qPrintable(name), "not counted");
            continue;
        }
        std::printf("%-56s %14.1f\n", qPrintable(name), collected.captured(1).toDouble() / operations / 1e6);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace bench
