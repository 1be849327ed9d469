// The three-minute game's clock, which both quizzes share: what it shows at each
// second, its colours, where it stops and how a new game begins. The quiz windows'
// own tests check only what the windows do around it.

#include "quiz/gameclock.h"

#include "kernel/widgets/controls.h"

#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QColor blue(0, 0, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);

QString plainNumber(qint64 value)
{
    return QString::number(value);
}

} // namespace

class TestGameClock : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    kernel::Label *countdown = nullptr;
    qint64 secondsGone = -1;
    quiz::GameClock *clock = nullptr;

    QColor shownColour() const { return countdown->palette().color(QPalette::WindowText); }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        countdown = new kernel::Label(window.get(), true);
        secondsGone = -1;
        clock = new quiz::GameClock(window.get(), countdown, secondsGone, plainNumber);
        window->show();
    }

    void cleanup() { window.reset(); }

    void aGameCountsDownThreeMinutes_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("running");
        const std::tuple<int, const char *, QColor, bool> rows[] = {
            {1, "あと179秒です", blue, true},   {119, "あと61秒です", blue, true},
            {120, "あと60秒です", yellow, true}, {149, "あと31秒です", yellow, true},
            {150, "あと30秒です", red, true},    {179, "あと1秒です", red, true},
            {180, "あと0秒です", red, false},
        };
        for (const auto &[second, shown, colour, running] : rows)
            QTest::addRow("second %d", second) << second << QString::fromUtf8(shown) << colour << running;
    }

    void aGameCountsDownThreeMinutes()
    {
        QFETCH(int, second);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        QFETCH(bool, running);
        clock->start();
        QCOMPARE(secondsGone, 0);
        QVERIFY(clock->timer()->isActive());
        QCOMPARE(clock->timer()->interval(), 1000);
        qint64 left = -1;
        for (int i = 0; i < second; ++i)
            left = clock->tick();
        QCOMPARE(left, 180 - second);
        QCOMPARE(secondsGone, second);
        QCOMPARE(countdown->caption(), shown);
        QCOMPARE(shownColour(), colour);
        QCOMPARE(clock->timer()->isActive(), running);
    }

    // A new game turns the countdown blue at once; its old text stays until the
    // first tick.
    void aNewGameTurnsBlueAndKeepsTheTextUntilItsFirstTick()
    {
        clock->start();
        for (int i = 0; i < 180; ++i)
            clock->tick();
        clock->start();
        QCOMPARE(shownColour(), blue);
        QCOMPARE(countdown->caption(), u"あと0秒です"_s);
        QCOMPARE(secondsGone, 0);
        clock->tick();
        QCOMPARE(countdown->caption(), u"あと179秒です"_s);
    }

    void stopHoldsTheCountdownWhereItIs()
    {
        clock->start();
        for (int i = 0; i < 130; ++i)
            clock->tick();
        clock->stop();
        QVERIFY(!clock->timer()->isActive());
        QCOMPARE(countdown->caption(), u"あと50秒です"_s);
        QCOMPARE(shownColour(), yellow);
    }

    // A game in progress ends with its window, without a word.
    void closingTheWindowEndsTheGame()
    {
        clock->start();
        clock->tick();
        window->close();
        QVERIFY(!clock->timer()->isActive());
        QCOMPARE(secondsGone, 1);
    }
};

QTEST_MAIN(TestGameClock)
#include "tst_gameclock.moc"
