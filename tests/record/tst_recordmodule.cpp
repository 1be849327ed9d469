// A damaged record module loses nothing and faults nothing: the quiz is told once
// that its answers are not kept, the record's file is left as it was, and a
// record that exists reads as unreadable, not as empty.

#include "record/progress.h"
#include "record/reading.h"
#include "record/store.h"

#include "recordfile.h"
#include "support/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

record::Answer answer(quint64 game, const QString &typed)
{
    const QDateTime morning(QDate(2026, 4, 8), QTime(9, 0, 0));
    return {.game = game, .quiz = record::commonQuiz, .name = u"たろう"_s, .gameStarted = morning,
            .time = morning.addSecs(30), .problem = u"1/4 1/6"_s, .typed = typed, .right = false,
            .mistake = record::Mistake::None, .attempt = 1};
}

} // namespace

class TestRecordModule : public QObject
{
    Q_OBJECT

private slots:
    // Looked for at the first answer or reading: every case of this test runs
    // with the module cut in half.
    void initTestCase()
    {
        const QByteArray whole = contentsOf(QStringLiteral(POLKANO_RECORD_MODULE_IN_BUILD));
        QVERIFY(!whole.isEmpty());
        const QString truncated = modules_.filePath(u"libpolkanorecord.so"_s);
        QVERIFY(put(truncated, whole.left(whole.size() / 2)));
        qputenv("POLKANO_RECORD_MODULE", QFile::encodeName(truncated));
    }

    void answersAreRefusedOnceAndTheFileKept()
    {
        const DataFolder folder;
        const QByteArray kept = "a record this program cannot open";
        QVERIFY(put(folder.recordPath(), kept));

        record::Store &store = record::Store::shared();
        store.add(answer(1, u"3/12 2/12"_s));
        store.add(answer(1, u"2/10 2/10"_s));
        store.add(answer(2, u"5/12"_s));
        store.waitForWrites();
        QVERIFY(!store.takeNotice().isEmpty());
        QCOMPARE(store.takeNotice(), QString());
        QCOMPARE(store.lastName(QDateTime::currentDateTime()), QString());
        record::Store::closeShared();

        QCOMPARE(contentsOf(folder.recordPath()), kept);
        QVERIFY(!record::readRecord(folder.recordPath()).has_value());
        QVERIFY(!record::readProgress(folder.recordPath(), QString()).has_value());
        QVERIFY(!record::readProgress(folder.recordPath(), u"たろう"_s).has_value());
    }

    void noFileIsMadeAndNoneIsStillEmpty()
    {
        const DataFolder folder;
        record::Store::shared().add(answer(3, u"5/12"_s));
        record::Store::shared().waitForWrites();
        QVERIFY(!record::Store::shared().takeNotice().isEmpty());
        record::Store::closeShared();

        QVERIFY(!QFileInfo::exists(folder.recordPath()));
        const std::optional<QList<record::Row>> rows = record::readRecord(folder.recordPath());
        QVERIFY(rows.has_value());
        QVERIFY(rows->isEmpty());
        const std::optional<record::Progress> progress = record::readProgress(folder.recordPath(), QString());
        QVERIFY(progress.has_value());
        QVERIFY(progress->games.isEmpty());
    }

private:
    QTemporaryDir modules_;
};

QTEST_MAIN(TestRecordModule)
#include "tst_recordmodule.moc"
