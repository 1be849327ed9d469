// A teacher's largest sheet: 30 problems of mixed-number sums with their answer
// page, drawn and written as a PDF, the first time (fonts loaded) and again.

#include "sheets/sheetpages.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const sheets::SheetOptions largestSheet{
    .kind = sheets::Kind::Addition, .count = 30, .mixed = true, .answers = true, .number = 12345};

void largestSheetWritten(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(u"sheet.pdf"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(sheets::writePdf(file, largestSheet));
}
BENCHMARK(largestSheetWritten)->Unit(benchmark::kMillisecond);

void largestSheetDrawnInMemory(benchmark::State &state)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        sheets::setUpPage(writer);
        sheets::paintSheet(writer, largestSheet);
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(largestSheetDrawnInMemory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // The first sheet of a run pays for loading the fonts, as the command line does.
    QElapsedTimer first;
    first.start();
    const QTemporaryDir folder;
    const bool written = sheets::writePdf(folder.filePath(u"first.pdf"_s), largestSheet);
    std::printf("first sheet of the run: %lld ms (%s)\n", first.elapsed(), written ? "written" : "NOT written");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
