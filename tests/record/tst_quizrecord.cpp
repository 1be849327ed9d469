// Games played through the quizzes' real windows, read back from the record with
// the test's own SQL.

#include "quiz/tuuwanform.h"
#include "quiz/yakumonform.h"
#include "record/store.h"

#include "../quiz/quizwindow.h"
#include "recordfile.h"

#include "kernel/messages.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Forwards to UniformSequence::drawFor, so the draw tables below read as (value, count, base)
// triples; the doubles it returns are what setUp hands to the quiz window.
double drawFor(qint64 value, qint64 count, qint64 base)
{
    return UniformSequence::drawFor(value, count, base);
}

// ケスタ: 6/12 (1/2 scaled by 6), again and again.
const std::vector<double> sixTwelfths{drawFor(2, 8, 2), drawFor(1, 1, 1), drawFor(6, 8, 2)};
// ヴォリン: 1/4 and 1/6, again and again.
const std::vector<double> quarterAndSixth{drawFor(4, 9, 2), drawFor(6, 9, 2), drawFor(1, 3, 1), drawFor(1, 5, 1)};

// Reads every recorded answer joined to its game, in the order the answers were stored
// (answers.id), as the nine columns the expected strings below list in this order: quiz, name,
// timed, time, problem, typed, right, mistake, try.
QStringList answers(const QString &path)
{
    // Answers are written asynchronously, so without this wait the test's own query could run
    // before the last answer reaches the file.
    record::Store::shared().waitForWrites();
    return recordRows(path, u"SELECT games.quiz, games.name, games.timed, answers.time, answers.problem,"
                            u" answers.typed, answers.right, answers.mistake, answers.try"
                            u" FROM answers JOIN games ON games.id = answers.game ORDER BY answers.id"_s);
}

} // namespace

// Plays the reduction quiz through its real window, with a new DataFolder for each case so each
// case starts from an empty record.
class TestReductionRecord : public QObject, QuizWindow<YakumonForm>
{
    Q_OBJECT

    std::unique_ptr<DataFolder> folder;

    QLineEdit *nameBox() const { return kernel::control<QLineEdit>(window, u"Text2"_s); }

    // The numerator goes into box 1 and the denominator into box 0, so answer("2", "1") is
    // recorded as typed "2/1"; Command5 submits it.
    void answer(const QString &numerator, const QString &denominator)
    {
        box(1)->setText(numerator);
        box(0)->setText(denominator);
        button(u"Command5"_s)->click();
    }

private slots:
    void init()
    {
        folder = std::make_unique<DataFolder>();
        // With the six-twelfths draws, every problem shown is 6/12, as the expected rows assume.
        setUp(sixTwelfths);
    }

    void cleanup()
    {
        // The window goes first, then the shared store is closed before its folder is removed, so
        // no open connection outlives the folder.
        tearDown();
        record::Store::closeShared();
        folder.reset();
    }

    void eachAnswerIsRecordedWithItsKindOfMistake()
    {
        // This game is recorded with timed = 1; the untimed game in later cases records 0.
        button(u"Command3"_s)->click(); // the three-minute game
        QCOMPARE(caption(u"Label1(0)"_s), u"12"_s);
        clock->advance(10);
        answer(u"2"_s, u"1"_s);  // upside down
        clock->advance(10);
        answer(u"3"_s, u"6"_s);  // not reduced all the way
        clock->advance(20);
        answer(u"1"_s, u"2"_s);  // right
        // The game's started time is 09:00:10, the time of the first answer, not the 09:00:00 of
        // the button click.
        const QString started = u"2026-04-08T09:00:10"_s;
        // The clock moves 10 s, then 10 s, then 20 s, giving answer times 09:00:10, 09:00:20 and
        // 09:00:40; the try column counts 1, 2, 3 on the same problem, and name is empty because
        // none was typed.
        QCOMPARE(answers(folder->recordPath()),
                 (QStringList{u"yakumon||1|2026-04-08T09:00:10|6/12|2/1|0|upside-down|1"_s,
                              u"yakumon||1|2026-04-08T09:00:20|6/12|3/6|0|reduce-further|2"_s,
                              u"yakumon||1|2026-04-08T09:00:40|6/12|1/2|1|right|3"_s}));
        QCOMPARE(recordRows(folder->recordPath(), u"SELECT started FROM games"_s), QStringList{started});

        // おわる sums the game up: one problem solved in 40 seconds, two kinds of mistake.
        messages->texts.clear();
        button(u"Command2"_s)->click();
        // Forty seconds matches the span from the click at 09:00:00 to the right answer at
        // 09:00:40; only the two wrong answers show up as mistake kinds.
        QCOMPARE(messages->texts, QStringList{u"正解　１問\n答えた回数　３回\n１問の時間　平均４０秒\nまちがいの種類\n"
                                              u"・約分のとちゅう　１回\n・分子と分母の入れかわり　１回"_s});
        // QTRY is needed because the window is not gone at once after the summary.
        QTRY_VERIFY(window.isNull());
    }

    // After the hint has given the answer away, a right answer is recorded but does not count.
    void aRightAnswerAfterTheAnswerWasShownDoesNotCount()
    {
        button(u"Command1(0)"_s)->click();
        // Typing the problem itself three times counts as 問題の分数のまま each time, and the right fourth
        // answer then gives 正解 ０問 although its row has right = 1.
        for (int i = 0; i < 3; ++i)
            answer(u"6"_s, u"12"_s);
        answer(u"1"_s, u"2"_s);
        messages->texts.clear();
        button(u"Command2"_s)->click();
        QCOMPARE(messages->texts, QStringList{u"正解　０問\n答えた回数　４回\n１問の時間　平均０秒\nまちがいの種類\n"
                                              u"・問題の分数のまま　３回"_s});
        // Time stays 09:00:00 because the clock never advances, which is also why the average is
        // ０秒.
        QCOMPARE(answers(folder->recordPath()).last(), u"yakumon||0|2026-04-08T09:00:00|6/12|1/2|1|right|4"_s);
    }

    void theNameIsWrittenWithTheGameAndOfferedAgain()
    {
        QCOMPARE(nameBox()->text(), QString());
        QCOMPARE(nameBox()->accessibleName(), u"名前（書かなくてもよい）"_s);
        // The surrounding spaces are not kept: the games row and the reopened box both hold さくら.
        nameBox()->setText(u" さくら "_s);
        button(u"Command1(0)"_s)->click();
        answer(u"1"_s, u"2"_s);
        record::Store::shared().waitForWrites();
        QCOMPARE(recordRows(folder->recordPath(), u"SELECT name FROM games"_s), QStringList{u"さくら"_s});
        // Reopening the window must fill the box from the record rather than from the old widget.
        delete window;
        open();
        QCOMPARE(nameBox()->text(), u"さくら"_s);
    }

    void aGameWithoutAnswersEndsWithoutSummary()
    {
        button(u"Command1(0)"_s)->click();
        // Ending with no answer written shows no summary but still closes the window.
        button(u"Command2"_s)->click();
        QCOMPARE(messages->texts, QStringList());
        QTRY_VERIFY(window.isNull());
    }

    // A record file that is no database is kept aside; the first answer says so once.
    void aDamagedRecordIsKeptAsideAndSaidOnce()
    {
        // The window and the shared store are closed first so the file can be replaced before the
        // store opens it again.
        delete window;
        record::Store::closeShared();
        QDir().mkpath(QFileInfo(folder->recordPath()).absolutePath());
        QFile damaged(folder->recordPath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // 2048 bytes of 0xff are not an SQLite file, so the store has to set the file aside.
        damaged.write(QByteArray(2048, '\xff'));
        damaged.close();
        open();
        button(u"Command1(0)"_s)->click();
        answer(u"3"_s, u"6"_s);
        answer(u"1"_s, u"2"_s);
        const QString notice = u"学習の記録のファイルが読めなかったので、「record-20260408-090000.sqlite」という名前で残し、"
                               u"新しい記録を始めました。"_s;
        // The notice comes once, ahead of the replies to the wrong 3/6 and the right 1/2, and is
        // not repeated on the second answer.
        QCOMPARE(messages->texts, (QStringList{notice, messages::answerAgain, messages::nextProblem}));
        QCOMPARE(answers(folder->recordPath()).size(), 2);
        QVERIFY(QFileInfo::exists(folder->path() + u"/polkano/record-20260408-090000.sqlite"_s));
    }
};

// Plays the common-denominator quiz, with the same fixture order as above.
class TestCommonRecord : public QObject, QuizWindow<TuuwanForm>
{
    Q_OBJECT

    std::unique_ptr<DataFolder> folder;

    // Both fractions share the typed denominator, so answer("6", "24", "4") is recorded as "6/24
    // 4/24".
    void answer(const QString &x1, const QString &y, const QString &x2)
    {
        box(0)->setText(x1);
        box(1)->setText(y);
        box(2)->setText(x2);
        button(u"Command2"_s)->click();
    }

private slots:
    void init()
    {
        folder = std::make_unique<DataFolder>();
        setUp(quarterAndSixth);
    }

    void cleanup()
    {
        tearDown();
        record::Store::closeShared();
        folder.reset();
    }

    void eachAnswerIsRecordedWithItsKindOfMistake()
    {
        box(3)->setFocus();
        button(u"Command1"_s)->click();
        // lcm(4, 6) is 12, so the last answer is 3/12 and 2/12.
        const qint64 least = std::lcm(4, 6);
        answer(u"6"_s, u"24"_s, u"4"_s);  // a common denominator, not the least
        answer(u"1"_s, u"12"_s, u"1"_s);  // the numerators left as they were
        answer(u"3"_s, u"12"_s, u"3"_s);  // the right numerator wrong
        answer(QString::number(least / 4), QString::number(least), QString::number(least / 6));
        QCOMPARE(answers(folder->recordPath()),
                 (QStringList{u"tuuwan||0|2026-04-08T09:00:00|1/4 1/6|6/24 4/24|0|smaller-denominator|1"_s,
                              u"tuuwan||0|2026-04-08T09:00:00|1/4 1/6|1/12 1/12|0|multiply-numerators|2"_s,
                              u"tuuwan||0|2026-04-08T09:00:00|1/4 1/6|3/12 3/12|0|right-numerator|3"_s,
                              u"tuuwan||0|2026-04-08T09:00:00|1/4 1/6|3/12 2/12|1|right|4"_s}));
        messages->texts.clear();
        button(u"Command3"_s)->click();
        QCOMPARE(messages->texts, QStringList{u"正解　０問\n答えた回数　４回\n１問の時間　平均０秒\nまちがいの種類\n"
                                              u"・分母をもっと小さくできる　１回\n・分子にかけわすれ　１回\n"
                                              u"・右の分子の計算　１回"_s});
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TestReductionRecord reduction;
    TestCommonRecord common;
    // qExec returns the number of failures, so the OR is nonzero when either class has a failure;
    // both classes share the one QApplication.
    return QTest::qExec(&reduction, argc, argv) | QTest::qExec(&common, argc, argv);
}

#include "tst_quizrecord.moc"
