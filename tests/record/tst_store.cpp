#include "record/folder.h"
#include "record/store.h"

#include "recordfile.h"
#include "support/files.h"

#include <QFile>
#include <QProcess>
#include <QSqlRecord>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

const QDateTime morning(QDate(2026, 4, 8), QTime(9, 0, 0));

record::Answer answerAt(quint64 game, const QDateTime &time, const QString &typed, record::Mistake mistake,
                        int attempt)
{
    // Right is derived from the mistake, so Mistake::None is the only way to get right = 1.
    return {.game = game, .quiz = record::reductionQuiz, .name = u"はなこ"_s, .timed = true, .gameStarted = morning,
            .time = time, .problem = u"6/12"_s, .typed = typed, .right = mistake == record::Mistake::None,
            .mistake = mistake, .attempt = attempt};
}

// An SQLite file that a later version of the program wrote.
QByteArray newerRecord(const QString &folder)
{
    const QString path = folder + u"/newer.sqlite"_s;
    {
        // Builds a valid SQLite file with user_version 2, above the 1 that the store writes, so it
        // is valid SQLite and yet no record the store can use.
        QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"newer"_s);
        database.setDatabaseName(path);
        database.open();
        QSqlQuery(database).exec(u"CREATE TABLE future (x)"_s);
        QSqlQuery(database).exec(u"PRAGMA user_version=2"_s);
        database.close();
    }
    // The inner scope destroys the database handle first; removing a connection still in use would
    // make Qt warn.
    QSqlDatabase::removeDatabase(u"newer"_s);
    return contentsOf(path);
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void theFileLiesInTheUsersDataFolder_data()
    {
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("file");
        // An absolute XDG_DATA_HOME wins, a relative one is ignored in favour of
        // HOME/.local/share, and with no absolute path at all there is no file.
        QTest::newRow("XDG_DATA_HOME") << QByteArray("/d") << QByteArray("/h") << u"/d/polkano/record.sqlite"_s;
        QTest::newRow("home") << QByteArray() << QByteArray("/h") << u"/h/.local/share/polkano/record.sqlite"_s;
        QTest::newRow("relative data home") << QByteArray("d") << QByteArray("/h")
                                            << u"/h/.local/share/polkano/record.sqlite"_s;
        QTest::newRow("neither absolute") << QByteArray("d") << QByteArray("h") << QString();
        QTest::newRow("none") << QByteArray() << QByteArray() << QString();
    }

    void theFileLiesInTheUsersDataFolder()
    {
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, file);
        // The real values are put back before QCOMPARE, because a failing compare returns early
        // and would leave the fake environment for the later cases.
        const QByteArray realHome = qgetenv("HOME");
        const QByteArray realData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome);
        qputenv("HOME", home);
        const QString found = record::recordFile();
        qputenv("HOME", realHome);
        qputenv("XDG_DATA_HOME", realData);
        QCOMPARE(found, file);
    }

    void eachAnswerIsInTheFileOnceWritten()
    {
        const DataFolder folder;
        record::Store store(folder.recordPath());
        const quint64 game = record::newGame();
        store.add(answerAt(game, morning.addSecs(5), u"2/1"_s, record::Mistake::UpsideDown, 1));
        store.add(answerAt(game, morning.addSecs(9), u"1/2"_s, record::Mistake::None, 2));
        store.waitForWrites();
        // Read by another connection while the store still holds the file open.
        QCOMPARE(recordRows(folder.recordPath(), u"SELECT quiz, name, timed, started FROM games"_s),
                 QStringList{u"yakumon|はなこ|1|2026-04-08T09:00:00"_s});
        QCOMPARE(recordRows(folder.recordPath(),
                            u"SELECT time, problem, typed, right, mistake, try FROM answers ORDER BY id"_s),
                 (QStringList{u"2026-04-08T09:00:05|6/12|2/1|0|upside-down|1"_s,
                              u"2026-04-08T09:00:09|6/12|1/2|1|right|2"_s}));
        // The file uses WAL journaling and schema version 1.
        QCOMPARE(recordRows(folder.recordPath(), u"PRAGMA journal_mode"_s), QStringList{u"wal"_s});
        QCOMPARE(recordRows(folder.recordPath(), u"PRAGMA user_version"_s), QStringList{u"1"_s});
        QCOMPARE(store.takeNotice(), QString());
    }

    void aFileThatIsNoRecordIsKeptAside_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::newRow("not a database") << false;
        QTest::newRow("a newer version's record") << true;
    }

    void aFileThatIsNoRecordIsKeptAside()
    {
        QFETCH(bool, newer);
        const DataFolder folder;
        const QByteArray old = newer ? newerRecord(folder.path()) : QByteArray(4096, 'x');
        QVERIFY(put(folder.recordPath(), old));
        {
            record::Store store(folder.recordPath());
            store.add(answerAt(record::newGame(), morning, u"1/2"_s, record::Mistake::None, 1));
            store.waitForWrites();
            // The name of the kept file is made from the date and time 2026-04-08 09:00:00.
            const QString aside = u"record-20260408-090000.sqlite"_s;
            QCOMPARE(store.takeNotice(), u"学習の記録のファイルが読めなかったので、「"_s + aside
                                             + u"」という名前で残し、新しい記録を始めました。"_s);
            QCOMPARE(store.takeNotice(), QString());
            // The set-aside file keeps the old bytes unchanged, and the new record holds only the
            // new answer once the store is closed.
            QCOMPARE(contentsOf(folder.path() + u"/polkano/"_s + aside), old);
        }
        QCOMPARE(recordRows(folder.recordPath(), u"SELECT typed FROM answers"_s), QStringList{u"1/2"_s});
    }

    // Where the folder cannot be made (a file stands in its place), the quizzes go on
    // and the record says once that it records nothing.
    void aRecordThatCannotBeWrittenSaysSoOnce()
    {
        const DataFolder folder;
        // A plain file named polkano stands where the folder would have to be created.
        QVERIFY(put(folder.path() + u"/polkano"_s, "not a folder"));
        record::Store store(folder.recordPath());
        // Three answers in three games still produce a single notice.
        for (int i = 1; i <= 3; ++i)
            store.add(answerAt(record::newGame(), morning, u"1/2"_s, record::Mistake::None, 1));
        store.waitForWrites();
        QCOMPARE(store.takeNotice(), u"学習の記録を保存できません（書きこむ許可がありません）。"
                                     u"問題はこのまま続けられますが、記録はされません。"_s);
        QCOMPARE(store.takeNotice(), QString());
    }

    void twoProgramsWritingAtOnceLoseNoRow()
    {
        const DataFolder folder;
        // Each child writes 150 answers in a game of its own, so the file must end with 300
        // answers and 2 games.
        const int each = 150;
        QProcess first;
        QProcess second;
        for (QProcess *child : {&first, &second})
            child->start(QStringLiteral(RECORDCHILD_PROGRAM), {u"write"_s, QString::number(each)});
        for (QProcess *child : {&first, &second}) {
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitCode(), 0);
        }
        QCOMPARE(recordRows(folder.recordPath(), u"SELECT count(*) FROM answers"_s),
                 QStringList{QString::number(2 * each)});
        QCOMPARE(recordRows(folder.recordPath(), u"SELECT count(*) FROM games"_s), QStringList{u"2"_s});
    }

    void killingTheProgramInAGameLosesNoAnswer()
    {
        const DataFolder folder;
        QProcess child;
        // The test expects all six rows, so the child's "answered" line has to come only after its
        // last answer is written; SIGKILL then ends it without any shutdown.
        child.start(QStringLiteral(RECORDCHILD_PROGRAM), {u"play"_s, u"3"_s});
        QVERIFY(child.waitForReadyRead(60000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("answered"));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Each problem: first the problem itself (a wrong first try), then the right answer.
        QStringList expected;
        for (int i = 0; i < 3; ++i)
            expected << u"0|problem-itself|1"_s << u"1|right|2"_s;
        QCOMPARE(recordRows(folder.recordPath(), u"SELECT right, mistake, try FROM answers ORDER BY id"_s), expected);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
