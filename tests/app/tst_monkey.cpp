// Tens of thousands of random clicks, texts and timer ticks on every window, with
// fixed seeds: nothing may crash, no handler may take long, every message must be
// one of the program's own, and a refused input must leave the window as it was.

#include "app/mainform.h"
#include "app/program.h"
#include "calc/hikiform.h"
#include "calc/tasiform.h"
#include "kernel/messages.h"
#include "kernel/surface.h"
#include "quiz/bark.h"
#include "quiz/tuuwanform.h"
#include "quiz/yakumonform.h"
#include "support/recorders.h"
#include "tools/form1.h"
#include "tools/yakuform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <numeric>
#include <ctime>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// What a child may type: numbers of every form the entry rule meets, and worse.
const QStringList typed = {
    u""_s, u" "_s, u"  "_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s,
    u"10"_s, u"12"_s, u"18"_s, u"24"_s, u"-1"_s, u"-3"_s, u"1.5"_s, u"2.5"_s, u"0.4"_s, u"-0.5"_s, u"１２"_s,
    u"３"_s, u"－２"_s, u"．５"_s, u"\u3000"_s, u"a"_s, u"abc"_s, u"あ"_s, u"×"_s, u"1e3"_s, u"1,000"_s,
    u"0x10"_s, u"32767"_s, u"32766"_s, u"32768"_s, u"-32768"_s, u"-32769"_s, u"99999999999"_s, u"+7"_s,
    u"7 "_s, u" 7"_s, u"1 2"_s, u"--1"_s, u"."_s, u"-"_s,
};

const QStringList programTexts = {
    messages::notANumber, messages::denominatorBelowOne, messages::numeratorBelowZero,
    messages::enterNumeratorAndDenominator, messages::numeratorAboveDenominator, messages::numeratorBelowOne,
    messages::enterNumbers, messages::cannotReduce, messages::wholeBelowZero, messages::minuendTooSmall,
    messages::enterAnswer, messages::answerAgain, messages::nextProblem, messages::reductionGameOver,
    messages::enterAnswers, messages::answersAgain, messages::tryNextProblem, messages::commonGameOver,
    messages::pressStart,
};

// Messages after which nothing on screen may have changed.
const QStringList refusals = {
    messages::notANumber,    messages::denominatorBelowOne, messages::numeratorBelowZero,
    messages::wholeBelowZero, messages::numeratorBelowOne,  messages::cannotReduce,
    messages::pressStart,    messages::enterAnswer,         messages::enterAnswers,
    messages::enterNumeratorAndDenominator,
};

// Everything the pupil sees of a window. The drawing grows without end as the
// monkey presses on, so it is compared by its length and its newest items.
struct Snapshot {
    QStringList boxes;
    QStringList labels;
    QList<bool> bars;
    std::size_t drawn = 0;
    tiles::Primitives newest;

    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshotOf(const QWidget *window)
{
    Snapshot snapshot;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        snapshot.boxes << box->text();
    for (const QLabel *label : window->findChildren<QLabel *>())
        snapshot.labels << label->text();
    for (const QWidget *child : window->findChildren<QWidget *>())
        if (child->objectName().startsWith(u"Line1("_s))
            snapshot.bars << child->isVisibleTo(window);
    if (const auto *surface = window->findChild<kernel::DrawingSurface *>()) {
        const tiles::Primitives &drawn = surface->primitives();
        snapshot.drawn = drawn.size();
        snapshot.newest.assign(drawn.end() - std::min<std::size_t>(drawn.size(), 16), drawn.end());
    }
    return snapshot;
}

using Factory = std::function<QWidget *()>;

// A handler's own processor time, which other programs on a busy machine do not
// lengthen. The sanitizers make every step several times slower.
qint64 processorMilliseconds()
{
    return static_cast<qint64>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

#ifdef POLKANO_SANITIZED
constexpr qint64 handlerBudget = 500;
#else
constexpr qint64 handlerBudget = 50;
#endif
// Types the right answer into a quiz, so that the monkey sees the reward too.
using Solver = std::function<void(QWidget *window)>;

qint64 captionOf(const QWidget *window, const QString &label)
{
    return window->findChild<QLabel *>(label)->text().toLongLong();
}

void typeInto(QWidget *window, const QString &box, qint64 value)
{
    window->findChild<QLineEdit *>(box)->setText(QString::number(value));
}

void solveReduction(QWidget *window)
{
    const qint64 bunbo = captionOf(window, u"Label1(0)"_s);
    const qint64 bunsi = captionOf(window, u"Label1(1)"_s);
    const qint64 common = bunbo > 0 ? std::gcd(bunbo, bunsi) : 1;
    typeInto(window, u"Text1(0)"_s, bunbo / common);
    typeInto(window, u"Text1(1)"_s, bunsi / common);
}

void solveCommonDenominator(QWidget *window)
{
    const qint64 q1 = captionOf(window, u"Label1(1)"_s);
    const qint64 q2 = captionOf(window, u"Label1(3)"_s);
    if (q1 < 1 || q2 < 1)
        return;
    const qint64 multiple = std::lcm(q1, q2);
    typeInto(window, u"Text1(0)"_s, captionOf(window, u"Label1(0)"_s) * (multiple / q1));
    typeInto(window, u"Text1(1)"_s, multiple);
    typeInto(window, u"Text1(2)"_s, captionOf(window, u"Label1(2)"_s) * (multiple / q2));
}

} // namespace

Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(Solver)

class TestMonkey : public QObject
{
    Q_OBJECT

private:
    void playOn(const Factory &create, const Solver &solve, unsigned seed, int events)
    {
        MessageRecorder messages;
        quiz::setBarkPlayer([] {});
        std::mt19937 random(seed);
        const auto pick = [&random](auto size) {
            return std::uniform_int_distribution<qsizetype>(0, size - 1)(random);
        };

        std::unique_ptr<QWidget> window(create());
        window->show();
        const auto tick = [&window] {
            if (window->metaObject()->indexOfMethod("Timer1_Timer()") < 0)
                return false;
            QMetaObject::invokeMethod(window.get(), "Timer1_Timer");
            return true;
        };
        // Now and then the game clock ticks while a message box is open.
        bool tickedWhileOpen = false;
        messages.whileOpen = [&](const QString &) {
            if (std::uniform_int_distribution<int>(0, 3)(random) == 0)
                tickedWhileOpen |= tick();
        };

        for (int event = 0; event < events; ++event) {
            if (!window->isVisible()) { // おわる: the pupil opens the window again
                window.reset(create());
                window->show();
            }
            const QList<QLineEdit *> boxes = window->findChildren<QLineEdit *>();
            const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
            const Snapshot before = snapshotOf(window.get());
            messages.texts.clear();
            tickedWhileOpen = false;

            const qint64 started = processorMilliseconds();
            const int action = std::uniform_int_distribution<int>(0, 9)(random);
            QString done;
            if (action < 4) {
                QLineEdit *box = boxes[pick(boxes.size())];
                done = box->objectName();
                box->setText(typed[pick(typed.size())]);
            } else if (action == 4 && solve && std::uniform_int_distribution<int>(0, 1)(random) == 0) {
                done = u"the right answer"_s;
                solve(window.get());
            } else if (action == 4) {
                // A whole problem or answer of small numbers, as most pupils type.
                done = u"every box"_s;
                for (QLineEdit *box : boxes)
                    box->setText(QString::number(std::uniform_int_distribution<int>(0, 12)(random)));
            } else if (action < 9) {
                QPushButton *button = buttons[pick(buttons.size())];
                done = button->objectName();
                button->click();
            } else if (tick()) {
                done = u"Timer1"_s;
            }
            const qint64 took = processorMilliseconds() - started;
            QVERIFY2(took < handlerBudget, qPrintable(u"%1 took %2 ms"_s.arg(done).arg(took)));

            for (const QString &text : std::as_const(messages.texts))
                QVERIFY2(programTexts.contains(text), qPrintable(text));
            if (messages.texts.size() == 1 && refusals.contains(messages.texts.first()) && window->isVisible()
                && done != u"Timer1"_s && !tickedWhileOpen)
                QVERIFY2(snapshotOf(window.get()) == before,
                         qPrintable(u"%1 changed the window after \"%2\""_s.arg(done, messages.texts.first())));
        }
        quiz::setBarkPlayer({});
    }

private slots:
    void launcher()
    {
        MessageRecorder messages;
        Program program;
        program.showLauncher();
        QWidget *launcherWindow = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (qobject_cast<MainForm *>(top))
                launcherWindow = top;
        QList<QAction *> items;
        for (QAction *action : launcherWindow->findChildren<QAction *>())
            if (!action->objectName().isEmpty() && action->objectName() != u"end"_s && !action->menu())
                items << action;
        QList<QPushButton *> buttons;
        for (QPushButton *button : launcherWindow->findChildren<QPushButton *>())
            if (button->objectName() != u"Command7"_s)
                buttons << button;

        std::mt19937 random(7);
        for (int event = 0; event < 2000; ++event) {
            const int choice = std::uniform_int_distribution<int>(0, int(items.size() + buttons.size()) - 1)(random);
            if (choice < items.size())
                items[choice]->trigger();
            else
                buttons[choice - items.size()]->click();
            if (event % 97 == 0) { // now and then the pupil closes whatever is in front
                QWidget *front = QApplication::topLevelWidgets().last();
                if (front != launcherWindow)
                    front->close();
            }
        }
        QStringList open;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible()) {
                QVERIFY2(!open.contains(top->objectName()), qPrintable(top->objectName()));
                open << top->objectName();
            }
        QVERIFY(messages.texts.isEmpty());
    }

    void windows_data()
    {
        QTest::addColumn<Factory>("create");
        QTest::addColumn<Solver>("solve");
        QTest::addColumn<unsigned>("seed");

        static Form1::Variables form1;
        static CalcForm::Variables tasi;
        static CalcForm::Variables hiki;
        static YakumonForm::Variables yakumon;
        static TuuwanForm::Variables tuuwan;
        const unsigned seeds[] = {1, 2};
        for (unsigned seed : seeds) {
            const QByteArray s = QByteArray::number(seed);
            QTest::newRow(("yakuForm " + s).constData()) << Factory([] { return new YakuForm; }) << Solver() << seed;
            QTest::newRow(("Form1 " + s).constData()) << Factory([] { return new Form1(form1); }) << Solver() << seed;
            QTest::newRow(("tasiForm " + s).constData())
                << Factory([] { return new TasiForm(tasi); }) << Solver() << seed;
            QTest::newRow(("hikiForm " + s).constData())
                << Factory([] { return new HikiForm(hiki); }) << Solver() << seed;
            QTest::newRow(("yakumonForm " + s).constData())
                << Factory([] { return new YakumonForm(yakumon); }) << Solver(solveReduction) << seed;
            QTest::newRow(("tuuwanForm " + s).constData())
                << Factory([] { return new TuuwanForm(tuuwan); }) << Solver(solveCommonDenominator) << seed;
        }
    }

    void windows()
    {
        QFETCH(Factory, create);
        QFETCH(Solver, solve);
        QFETCH(unsigned, seed);
        playOn(create, solve, seed, 15000);
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
