// The learning record: one answer handed to the record, as a quiz's check does
// (the writing itself happens on the record's thread, so this is all the window
// waits for); the same answer written and on disk; and the record window opened
// on ten thousand games of five answers each (fifty thousand answers), the
// first time (Qt SQL loaded) and again. QT_QPA_PLATFORM=offscreen build/bench/bench_record.

#include "buildmodules.h"
#include "record/recordform.h"
#include "record/store.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime morning(QDate(2026, 4, 8), QTime(9, 0));

record::Answer anAnswer(quint64 game, int i)
{
    return {.game = game, .quiz = record::reductionQuiz, .name = {}, .timed = false, .gameStarted = morning,
            .time = morning.addSecs(i), .problem = u"6/12"_s, .typed = u"3/6"_s, .right = false,
            .mistake = record::Mistake::ReduceFurther, .attempt = 1};
}

void answerHandedToTheRecord(benchmark::State &state)
{
    const QTemporaryDir folder;
    record::Store store(folder.filePath(u"record.sqlite"_s));
    const quint64 game = record::newGame();
    int i = 0;
    for (auto _ : state)
        store.add(anAnswer(game, ++i));
    store.waitForWrites(); // after the timed loop
}
BENCHMARK(answerHandedToTheRecord)->Unit(benchmark::kMicrosecond)->Iterations(200);

void answerWrittenToDisk(benchmark::State &state)
{
    const QTemporaryDir folder;
    record::Store store(folder.filePath(u"record.sqlite"_s));
    const quint64 game = record::newGame();
    int i = 0;
    for (auto _ : state) {
        store.add(anAnswer(game, ++i));
        store.waitForWrites();
    }
}
BENCHMARK(answerWrittenToDisk)->Unit(benchmark::kMillisecond)->Iterations(100);

// Ten thousand games of five answers, over a hundred days, written at once.
void fillRecord(const QString &path)
{
    {
        record::Store store(path); // makes the tables
        store.add(anAnswer(record::newGame(), 0));
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fill"_s);
    database.setDatabaseName(path);
    database.open();
    database.transaction();
    QSqlQuery game(database);
    game.prepare(u"INSERT INTO games (quiz, name, timed, started) VALUES ('yakumon', '', 1, ?)"_s);
    QSqlQuery answer(database);
    answer.prepare(u"INSERT INTO answers (game, time, problem, typed, right, mistake, try)"
                   u" VALUES (?, ?, '6/12', '1/2', ?, ?, 1)"_s);
    const char *kinds[] = {"right", "reduce-further", "upside-down", "right", "right"};
    for (int g = 0; g < 10000; ++g) {
        const QString started = morning.addDays(g / 100).toString(Qt::ISODate);
        game.addBindValue(started);
        game.exec();
        const qint64 id = game.lastInsertId().toLongLong();
        for (int a = 0; a < 5; ++a) {
            const QString kind = QString::fromLatin1(kinds[(g + a) % 5]);
            answer.addBindValue(id);
            answer.addBindValue(started);
            answer.addBindValue(kind == u"right"_s ? 1 : 0);
            answer.addBindValue(kind);
            answer.exec();
        }
    }
    database.commit();
    database.close();
    database = {};
    QSqlDatabase::removeDatabase(u"fill"_s);
}

void recordWindowOpened(benchmark::State &state)
{
    const QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    fillRecord(folder.filePath(u"polkano/record.sqlite"_s));
    record::Store::closeShared();
    for (auto _ : state) {
        // The review sheet is not asked for here.
        RecordForm window([](const QString &) -> QWidget * { return nullptr; });
        window.show();
        QApplication::processEvents();
    }
    record::Store::closeShared();
}
BENCHMARK(recordWindowOpened)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(false);

} // namespace

int main(int argc, char *argv[])
{
    bench::useBuildModules();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
