/*
 * Tests the record's CSV form: csvOf writes rows for a spreadsheet, readCsv reads them back for
 * the class summary or gives the number of the first line that does not fit, and exportRecord
 * turns a record file into such a CSV. The row helper fixes every column but the name, the answer
 * typed, the mistake and the attempt, so each test varies only those.
 */
#include "record/csv.h"
#include "record/exporting.h"
#include "record/store.h"

#include "recordfile.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<record::Row>)

namespace {

const QString header = u"名前,クイズ,ゲーム番号,3分ゲーム,ゲームの開始,答えた時刻,問題,答え,正解,まちがい,まちがいの記号,何回目"_s;

record::Row row(const QString &name, const QString &typed, record::Mistake mistake, int attempt)
{
    // Game 7 and timed give "7" and "はい" in the written columns; right follows from mistake being
    // None.
    return {.game = 7, .quiz = record::reductionQuiz, .name = name, .timed = true, .started = u"2026-04-08T09:00:00"_s,
            .time = u"2026-04-08T09:00:30"_s, .problem = u"6/12"_s, .typed = typed,
            .right = mistake == record::Mistake::None, .mistake = mistake, .attempt = attempt};
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void anAnswerIsALineForASpreadsheet()
    {
        const QByteArray csv = record::csvOf({row(u"はなこ"_s, u"2/1"_s, record::Mistake::UpsideDown, 1),
                                              row(u"やまだ, \"はな\""_s, u"1/2"_s, record::Mistake::None, 2)});
        // The file starts with the UTF-8 byte order mark, then the header; every line ends in
        // CRLF.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // The second name holds a comma and quotes, so its field is quoted and each inner quote
        // doubled; a right answer writes ○, an empty mistake label and the code "right".
        QCOMPARE(csv.mid(3), utf8(header + u"\r\n"_s
                                  + u"はなこ,ケスタ,7,はい,2026-04-08T09:00:00,2026-04-08T09:00:30,6/12,2/1,×,"
                                    u"分子と分母の入れかわり,upside-down,1\r\n"_s
                                  + u"\"やまだ, \"\"はな\"\"\",ケスタ,7,はい,2026-04-08T09:00:00,2026-04-08T09:00:30,"
                                    u"6/12,1/2,○,,right,2\r\n"_s));
    }

    void theClassSummaryReadsBackWhatWasWritten()
    {
        const QList<record::Row> rows{row(u"はなこ"_s, u"2/1"_s, record::Mistake::UpsideDown, 1),
                                      row(u"a,b\n\"c\""_s, u"3/6"_s, record::Mistake::ReduceFurther, 2),
                                      row(QString(), u"1/2"_s, record::Mistake::None, 3)};
        // Names with a comma, a newline and quotes, and an empty name, must come back unchanged
        // along with right and mistake.
        const auto read = record::readCsv(record::csvOf(rows));
        QVERIFY(std::holds_alternative<QList<record::CsvAnswer>>(read));
        const auto answers = std::get<QList<record::CsvAnswer>>(read);
        QCOMPARE(answers.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(answers[i].name, rows[i].name);
            QCOMPARE(answers[i].right, rows[i].right);
            QCOMPARE(answers[i].mistake, rows[i].mistake);
        }
    }

    void aFileOfOtherColumnsIsRefusedAtItsLine_data()
    {
        const QString good = u"はなこ,ケスタ,7,はい,s,t,6/12,2/1,×,入れかわり,upside-down,1"_s;
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("another header") << u"name,quiz\r\n"_s + good << 1;
        QTest::newRow("a column missing") << header + u"\n"_s + good + u"\nはなこ,ケスタ,7,はい,s,t,6/12,2/1,×,x,upside-down\n"_s
                                          << 3;
        QTest::newRow("a column too many") << header + u"\n"_s + good + u",1\n"_s << 2;
        QTest::newRow("an unknown kind") << header + u"\n"_s + good + u"\n"_s + QString(good).replace(u"upside-down"_s, u"x"_s)
                                         << 3;
        QTest::newRow("right with a mistake") << header + u"\n"_s + QString(good).replace(u"×"_s, u"○"_s) << 2;
        QTest::newRow("after a name of two lines")
            << header + u"\n\"a\nb\",ケスタ,7,はい,s,t,6/12,2/1,×,入れかわり,upside-down,1\n"_s + good + u",x\n"_s << 4;
    }

    void aFileOfOtherColumnsIsRefusedAtItsLine()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        const auto read = record::readCsv(text.toUtf8());
        QVERIFY(std::holds_alternative<int>(read));
        QCOMPARE(std::get<int>(read), line);
    }

    void theRecordIsExportedWhole()
    {
        const DataFolder folder;
        {
            record::Store store(folder.recordPath());
            const quint64 game = record::newGame();
            const QDateTime time(QDate(2026, 4, 8), QTime(9, 0));
            // Attempts 1 to 3 are one second apart; lines[2] is the second answer, at 09:00:02
            // with attempt 2, untimed so "いいえ", and not right so ×.
            for (int i = 1; i <= 3; ++i)
                store.add({.game = game, .quiz = record::commonQuiz, .name = u"たろう"_s, .gameStarted = time,
                           .time = time.addSecs(i), .problem = u"1/4 1/6"_s, .typed = u"6/24 4/24"_s,
                           .mistake = record::Mistake::SmallerDenominator, .attempt = i});
        }
        const QString file = folder.path() + u"/record.csv"_s;
        const record::Exported exported = record::exportRecord(folder.recordPath(), file);
        QVERIFY(exported.ok);
        QCOMPARE(exported.answers, 3);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Splitting on '\n' leaves each line's '\r' in place and an empty piece after the last
        // CRLF, hence five pieces.
        const QList<QByteArray> lines = written.readAll().split('\n');
        QCOMPARE(lines.size(), 5); // the header, three answers and the end of the last line
        QCOMPARE(lines[2], utf8(u"たろう,ヴォリン,1,いいえ,2026-04-08T09:00:00,2026-04-08T09:00:02,1/4 1/6,6/24 4/24,×,"
                                u"分母をもっと小さくできる,smaller-denominator,2\r"_s));
    }

    void noRecordYetExportsTheHeaderAlone()
    {
        const DataFolder folder;
        const QString file = folder.path() + u"/record.csv"_s;
        // With no record file yet, the export still succeeds and writes the byte order mark and
        // the header only.
        QVERIFY(record::exportRecord(folder.recordPath(), file).ok);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), "\xEF\xBB\xBF" + utf8(header + u"\r\n"_s));
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
