// Thousands of random clicks and texts on the program as main() runs it: the
// launcher and its windows come from Program (closing deletes them), the event loop
// turns (paint, the games' clocks, deferred deletes), and every message is a real
// modal box that the monkey answers, or closes the window under, while it is open.
// Fixed seeds, a fixed number of events: nothing here reads a clock, so a busy
// machine makes the run longer and never makes it fail. It fails on a crash, on a
// window deleted while one of its handlers still runs, on a window that does not
// answer an event after a press, on a label that interprets what was typed, on a
// window that outlives the program, and on a valid problem that does not give its
// answer. How fast the presses are is bench/bench_windows' business.
// POLKANO_MONKEY_TRACE=1 in the environment prints every event.

#include "app/program.h"
#include "support/actions.h"
#include "kernel/messages.h"
#include "numbers/numbers.h"
#include "quiz/bark.h"
#include "record/dialogs.h"
#include "sheets/sheetform.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace {

using actions::type;

// A game clock interval that never comes round while the monkey plays.
constexpr int monkeyTicksOnly = 24 * 60 * 60 * 1000;

// What a child may type: numbers of every form the entry rule meets.
const QStringList ordinary = {
    u""_s, u" "_s, u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s, u"12"_s,
    u"24"_s, u"-1"_s, u"1.5"_s, u"0.4"_s, u"-0.5"_s, u"１２"_s, u"３"_s, u"－２"_s, u"．５"_s, u"\u3000"_s, u"a"_s,
    u"あ"_s, u"1e3"_s, u"1,000"_s, u"0x10"_s, u"32767"_s, u"32768"_s, u"-32769"_s, u"+7"_s, u" 7"_s, u"1 2"_s,
};

QString withControlCharacters()
{
    QString text = u"1"_s;
    for (char16_t code = 0; code < 0x20; ++code)
        text += QChar(code);
    return text + QChar(0x7f) + u"2"_s;
}

// What no child means to type, but a paste, a stuck key or a screen reader can.
const QStringList hostile = {
    u"<img src=\"/dev/zero\">"_s,
    u"<img src=\"/usr/share/pixmaps/debian-logo.png\">"_s,
    u"<font color=red size=7>99</font>"_s,
    u"<a href=\"file:///etc/passwd\">1</a>"_s,
    u"<b>2</b><table><tr><td>3"_s,
    u"&lt;1&gt;&amp;&#x41;&nbsp;&#12354;"_s,
    u"<"_s, u"1<2"_s, u"<!--"_s,
    u"1２あア漢😀"_s.repeated(100000 / 8),
    u"９"_s.repeated(2000),
    withControlCharacters(),
    u"\t1\n2\r"_s, u"\u200b1\u200e\ufeff"_s, u"\u0301\u0301"_s,
    u"😀"_s, u"👨‍👩‍👧‍👦12"_s, u"1️⃣"_s,
    u"\u202e12\u202c"_s, u"שלום"_s, u"مرحبا"_s, u"١٢٣"_s,
    u"１2３"_s, u"ｱｲｳ"_s, u"－１．５"_s, u"１２３４５６７８９０"_s,
    u"99999999999999999999999"_s, u"-9223372036854775808"_s, u"9223372036854775807"_s, u"1e308"_s,
    u"1"_s + QString(400, u'0'), u"0.0000000000000000001"_s,
};

// The labels that show a box's text as it was typed, by window.
struct Copy {
    QString label;
    QString box;
};

QList<Copy> copiesOf(const QString &window)
{
    if (window == u"yakuForm"_s)
        return {{u"Label2(0)"_s, u"Text1(0)"_s}};
    if (window == u"Form1"_s || window == u"tasiForm"_s || window == u"hikiForm"_s)
        return {{u"Label2(7)"_s, u"Text1(4)"_s}, {u"Label2(8)"_s, u"Text1(5)"_s}};
    return {};
}

QString caption(const QWidget *window, const QString &label)
{
    return window->findChild<QLabel *>(label)->text();
}

QString number(qint64 value)
{
    return QString::number(value);
}

// A whole part as a pupil types it: often none at all.
QString wholeText(qint64 whole)
{
    return whole == 0 ? QString() : number(whole);
}

// A small valid problem typed into a window, the button that solves it and the
// labels it must show then.
struct Problem {
    QString button;
    QList<std::pair<QString, QString>> expected;
};

class Monkey : public QObject
{
public:
    Monkey(unsigned seed, int events)
        : random_(seed), events_(events)
    {
        qApp->installEventFilter(this);
    }

    ~Monkey() override { qApp->removeEventFilter(this); }

    // Runs the program as main() does, again and again, until the events are spent.
    void run()
    {
        while (done_ < events_ && faults_.isEmpty()) {
            auto program = std::make_unique<Program>();
            program->showLauncher();
            QTimer pupil;
            QObject::connect(&pupil, &QTimer::timeout, this, [this] { act(); });
            pupil.start(0);
            QApplication::exec();
            pupil.stop();
            program.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (QWidget *left : QApplication::topLevelWidgets())
                fault(u"%1 outlived the program"_s.arg(QString::fromLatin1(left->metaObject()->className())));
            ++runs_;
        }
    }

    QStringList faults_;
    int answersChecked_ = 0;
    int closedUnderMessage_ = 0;
    int runs_ = 0;

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QDialog *>(watched);
        if (box && waits(box) && event->type() == QEvent::Show && !box->findChild<QTimer *>(u"hand"_s)) {
            const auto *message = qobject_cast<QMessageBox *>(box);
            shown_ << (message ? message->text() : box->objectName());
            // Every box has its own hand: a timer does not fire again inside the
            // nested loop that its own tick started.
            auto *hand = new QTimer(box);
            hand->setObjectName(u"hand"_s);
            QObject::connect(hand, &QTimer::timeout, this, [this, box] { act(box); });
            hand->start(0);
        }
        return false;
    }

    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(int inTen) { return below(10) < inTen; }

    void fault(const QString &text)
    {
        if (faults_.isEmpty())
            QApplication::quit();
        faults_ << text;
    }

    // A message box, or a stand-in for a system dialog of the sheet dialog's.
    static bool waits(const QWidget *widget)
    {
        return qobject_cast<const QMessageBox *>(widget) || widget->property("standIn").toBool();
    }

    // OK in a message; in a stand-in, now OK and now cancel.
    void answer(QDialog *box)
    {
        if (auto *message = qobject_cast<QMessageBox *>(box))
            message->button(QMessageBox::Ok)->click();
        else if (chance(3))
            box->accept();
        else
            box->reject();
    }

    QList<QWidget *> windows() const
    {
        QList<QWidget *> open;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && !waits(top) && !top->inherits("QMenu"))
                open << top;
        // Qt keeps its windows in a set ordered by address: in the order of their
        // names a seed picks the same window every time.
        std::sort(open.begin(), open.end(),
                  [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
        return open;
    }

    // One event of the pupil's, or, while box is open, of whoever is in front of it.
    void act(QDialog *box = nullptr)
    {
        if (!faults_.isEmpty() || (!box && QApplication::activeModalWidget()))
            return;
        if (done_ >= events_) {
            QApplication::quit();
            return;
        }
        ++done_;
        if (box) {
            const int roll = below(20);
            if (roll < 14) {
                answer(box);
                return;
            }
            if (roll < 17) {
                closeUnder();
                return;
            }
            if (acting_.size() > 2) {
                answer(box);
                return;
            }
        }
        const QList<QWidget *> open = windows();
        if (open.isEmpty())
            return;
        QPointer<QWidget> window = open[below(int(open.size()))];
        QApplication::setActiveWindow(window);

        acting_ << window;
        const qsizetype boxesBefore = shown_.size();
        const QString name = window->objectName();
        const QString done = handle(window);
        // A window closed while one of its handlers waits goes only once that handler
        // has returned: a handler never runs on a deleted window.
        if (!window)
            fault(u"%1 was deleted while its handler %2 still ran"_s.arg(name, done));
        if (qEnvironmentVariableIsSet("POLKANO_MONKEY_TRACE"))
            qInfo("%d %s %s", done_, qPrintable(name), qPrintable(done));
        if (window && window->isVisible())
            window->repaint();
        acting_.removeLast();
        if (window)
            checkAnswersAnEvent(window, name + u' ' + done);
        if (shown_.size() != boxesBefore)
            return; // the labels wait for the pupil to read the message
        if (window)
            checkLabels(window, done);
    }

    // A press that left its window frozen shows here: an event posted to the window
    // after the press must be delivered by the next turn of the event loop.
    void checkAnswersAnEvent(const QPointer<QWidget> &window, const QString &step)
    {
        bool answered = false;
        QMetaObject::invokeMethod(window, [&answered] { answered = true; }, Qt::QueuedConnection);
        // The posted events may close and delete the window: then it owes no answer.
        QCoreApplication::sendPostedEvents(window);
        if (!answered && window && window->isVisible())
            fault(u"%1 left its window answering no event"_s.arg(step));
    }

    // The games' clock ticks when the monkey says so, not with the wall clock, so
    // that a seed replays the same events; a game then ends in a few hundred events.
    static QTimer *gameClock(QWidget *window)
    {
        QTimer *clock = window->findChild<QTimer *>(u"Timer1"_s);
        if (clock && clock->interval() != monkeyTicksOnly) {
            clock->setInterval(monkeyTicksOnly);
            if (clock->isActive())
                clock->start();
        }
        return clock;
    }

    // おわる, the close box or 終了 on a window whose handler waits in a message: the
    // innermost message's or one further out, under messages opened since.
    void closeUnder()
    {
        ++closedUnderMessage_;
        const int route = below(4);
        closeBy(route, acting_.isEmpty() ? nullptr : acting_[below(int(acting_.size()))].data());
    }

    void closeBy(int route, QWidget *window)
    {
        if (route == 0 || !window) {
            end();
            return;
        }
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (route > 1 && (button->text() == u"おわる"_s || button->text() == u"終了する"_s)) {
                button->click();
                return;
            }
        window->close();
    }

    // 終了 in the launcher's menu, or, with the launcher closed, the end as a
    // session's logout brings it.
    void end()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == u"mainForm"_s) {
                top->findChild<QAction *>(u"end"_s)->trigger();
                return;
            }
        QApplication::quit();
    }

    QString handle(QWidget *window)
    {
        const QList<QLineEdit *> boxes = window->findChildren<QLineEdit *>();
        const QTimer *clock = gameClock(window);
        if (clock && clock->isActive() && chance(3)) {
            QMetaObject::invokeMethod(window, "Timer1_Timer");
            return u"Timer1"_s;
        }
        const int roll = below(20);
        if (roll < 7 && !boxes.isEmpty()) {
            QLineEdit *box = boxes[below(int(boxes.size()))];
            const QStringList &pool = chance(5) ? hostile : ordinary;
            box->setText(pool[below(int(pool.size()))]);
            return box->objectName();
        }
        if (roll < 10 && solve(window))
            return u"a valid problem"_s;
        if (roll == 10) {
            window->close();
            return u"the close box"_s;
        }
        // 終了 ends everything: now and then, so that the windows have a life first.
        const auto wanted = [this](const QString &name) {
            return !(name == u"Command7"_s || name == u"end"_s) || below(30) == 0;
        };
        QList<QObject *> controls;
        for (QPushButton *button : window->findChildren<QPushButton *>())
            if (wanted(button->objectName()))
                controls << button;
        for (QAction *item : window->findChildren<QAction *>())
            if (!item->objectName().isEmpty() && !item->menu() && wanted(item->objectName()))
                controls << item;
        if (controls.isEmpty())
            return u"nothing"_s;
        QObject *control = controls[below(int(controls.size()))];
        if (auto *button = qobject_cast<QPushButton *>(control))
            button->click();
        else
            qobject_cast<QAction *>(control)->trigger();
        return control->objectName();
    }

    // What the labels show is what was typed, never what it would mean as markup.
    void checkLabels(QWidget *window, const QString &done)
    {
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
                fault(u"%1 in %2 takes \"%3\" as markup"_s.arg(label->objectName(), window->objectName(),
                                                               label->text().left(40)));
        const bool copied = (window->objectName() == u"yakuForm"_s && done == u"Command1"_s)
                            || (window->objectName() == u"Form1"_s && (done == u"Command1"_s || done == u"Command3"_s))
                            || (window->inherits("CalcForm") && (done == u"Command1"_s || done == u"Command3"_s));
        if (!copied)
            return;
        for (const Copy &copy : copiesOf(window->objectName())) {
            const QString typed = window->findChild<QLineEdit *>(copy.box)->text();
            if (caption(window, copy.label) != typed)
                fault(u"%1 shows \"%2\" for \"%3\""_s.arg(copy.label, caption(window, copy.label).left(40),
                                                           typed.left(40)));
        }
    }

    // Types a small valid problem, presses the button that solves it and checks the
    // answer; false for a window that takes no problem.
    bool solve(QWidget *window)
    {
        std::optional<Problem> problem = pose(window);
        if (!problem)
            return false;
        QPointer<QWidget> alive = window;
        const qsizetype boxesBefore = shown_.size();
        window->findChild<QPushButton *>(problem->button)->click();
        const QStringList said = shown_.mid(boxesBefore);
        const bool quiz = problem->expected.isEmpty();
        if (quiz) {
            const QString reward = window->objectName() == u"yakumonForm"_s ? messages::nextProblem
                                                                              : messages::tryNextProblem;
            if (said.isEmpty() || said.first() != reward)
                fault(u"the right answer in %1 brought %2"_s.arg(alive ? alive->objectName() : u"a quiz"_s,
                                                                 said.isEmpty() ? u"nothing"_s : said.first()));
            ++answersChecked_;
            return true;
        }
        if (!said.isEmpty()) {
            fault(u"a valid problem in %1 brought \"%2\""_s.arg(window->objectName(), said.first()));
            return true;
        }
        for (const auto &[label, text] : problem->expected)
            if (caption(window, label) != text)
                fault(u"%1 in %2 shows \"%3\", not \"%4\""_s.arg(label, window->objectName(), caption(window, label),
                                                                 text));
        ++answersChecked_;
        return true;
    }

    std::optional<Problem> pose(QWidget *window)
    {
        const QString name = window->objectName();
        const auto draw = [this](qint64 low, qint64 high) {
            return std::uniform_int_distribution<qint64>(low, high)(random_);
        };
        if (name == u"yakuForm"_s) {
            const qint64 whole = draw(0, 9), d = draw(1, 12), n = draw(1, d), g = std::gcd(n, d);
            type(window, u"Text1(0)"_s, wholeText(whole));
            type(window, u"Text1(1)"_s, number(n));
            type(window, u"Text1(2)"_s, number(d));
            return Problem{u"Command1"_s,
                           {{u"Label2(0)"_s, wholeText(whole)}, {u"Label2(1)"_s, number(n / g)},
                            {u"Label2(2)"_s, number(d / g)}}};
        }
        if (name == u"yakumonForm"_s || name == u"tuuwanForm"_s) {
            if (caption(window, u"Label1(0)"_s).isEmpty())
                return std::nullopt;
            if (name == u"yakumonForm"_s) {
                const qint64 d = caption(window, u"Label1(0)"_s).toLongLong();
                const qint64 n = caption(window, u"Label1(1)"_s).toLongLong();
                type(window, u"Text1(0)"_s, number(d / std::gcd(n, d)));
                type(window, u"Text1(1)"_s, number(n / std::gcd(n, d)));
                return Problem{u"Command5"_s, {}};
            }
            const qint64 d1 = caption(window, u"Label1(1)"_s).toLongLong();
            const qint64 d2 = caption(window, u"Label1(3)"_s).toLongLong();
            const qint64 m = std::lcm(d1, d2);
            type(window, u"Text1(0)"_s, number(caption(window, u"Label1(0)"_s).toLongLong() * (m / d1)));
            type(window, u"Text1(1)"_s, number(m));
            type(window, u"Text1(2)"_s, number(caption(window, u"Label1(2)"_s).toLongLong() * (m / d2)));
            type(window, u"Text1(3)"_s, number(m));
            return Problem{u"Command2"_s, {}};
        }
        if (name != u"Form1"_s && name != u"tasiForm"_s && name != u"hikiForm"_s)
            return std::nullopt;

        qint64 w1 = draw(0, 3), d1 = draw(1, 12), n1 = draw(0, d1 - 1);
        qint64 w2 = draw(0, 3), d2 = draw(1, 12), n2 = draw(0, d2 - 1);
        const qint64 m = std::lcm(d1, d2);
        if (name == u"hikiForm"_s && w1 * m + n1 * (m / d1) < w2 * m + n2 * (m / d2)) {
            std::swap(w1, w2);
            std::swap(d1, d2);
            std::swap(n1, n2);
        }
        type(window, u"Text1(4)"_s, wholeText(w1));
        type(window, u"Text1(0)"_s, number(n1));
        type(window, u"Text1(1)"_s, number(d1));
        type(window, u"Text1(5)"_s, wholeText(w2));
        type(window, u"Text1(2)"_s, number(n2));
        type(window, u"Text1(3)"_s, number(d2));
        const qint64 c1 = n1 * (m / d1), c2 = n2 * (m / d2);
        Problem problem{u"Command3"_s,
                        {{u"Label2(7)"_s, wholeText(w1)}, {u"Label2(8)"_s, wholeText(w2)}, {u"Label2(1)"_s, number(m)},
                         {u"Label2(3)"_s, number(m)}, {u"Label2(0)"_s, number(c1)}, {u"Label2(2)"_s, number(c2)}}};
        if (name == u"Form1"_s || chance(3))
            return problem;
        const qint64 strips = name == u"tasiForm"_s ? (w1 + w2) * m + c1 + c2 : (w1 - w2) * m + c1 - c2;
        const qint64 whole = strips / m, rest = strips % m;
        problem.button = u"Command4"_s;
        problem.expected << std::pair(u"Label2(4)"_s, wholeText(whole))
                         << std::pair(u"Label2(5)"_s, rest == 0 ? QString() : number(rest))
                         << std::pair(u"Label2(6)"_s, rest == 0 ? QString() : number(m));
        return problem;
    }


    std::mt19937 random_;
    const int events_;
    int done_ = 0;
    QList<QPointer<QWidget>> acting_; // the windows whose handlers run, innermost last
    QStringList shown_;
};

// The offscreen platform says for every window shown that it cannot raise it or
// pass on its size hints; thousands of windows would bury every other warning.
QtMessageHandler qtHandler = nullptr;

void withoutPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text == u"This plugin does not support raise()"_s
        || text == u"This plugin does not support propagateSizeHints()"_s)
        return;
    qtHandler(type, context, text);
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qtHandler = qInstallMessageHandler(withoutPlatformNotes);
        quiz::setBarkPlayer([] {});
        // The sheet dialog's file, print and preview dialogs wait as the system's
        // do, in stand-ins that the monkey answers, or closes the sheet dialog under;
        // what they accept is written into files.
        sheets::setDialogs({
            .saveFileName = [this](QWidget *parent, const QString &) {
                return standIn(parent, u"save"_s) ? previews_.filePath(u"saved.pdf"_s) : QString();
            },
            .print = [this](QPrinter &printer, QWidget *parent) {
                toFile(printer, u"printed.pdf"_s);
                return standIn(parent, u"print"_s);
            },
            .preview = [this](QPrinter &printer, QWidget *parent, const std::function<void(QPrinter *)> &paint) {
                toFile(printer, u"preview.pdf"_s);
                if (standIn(parent, u"preview"_s))
                    paint(&printer);
            },
        });
        // The record window's too: the record is written out beside the previews, the
        // class's folder and the printer are cancelled.
        record::setDialogs({
            .saveFileName = [this](QWidget *, const QString &) { return previews_.filePath(u"record.csv"_s); },
            .folder = [](QWidget *) { return QString(); },
            .print = [](QPrinter &, QWidget *) { return false; },
        });
        QApplication::setQuitOnLastWindowClosed(true);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(qtHandler);
        quiz::setBarkPlayer({});
        sheets::setDialogs({});
        record::setDialogs({});
        numbers::setUniformSource({});
    }

    void program_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u, 4u})
            QTest::newRow(QByteArray::number(seed).constData()) << seed;
    }

    void program()
    {
        QFETCH(unsigned, seed);
        std::mt19937 draws(seed);
        numbers::setUniformSource([&draws] { return std::uniform_real_distribution<double>(0, 1)(draws); });
        Monkey monkey(seed, 3000);
        monkey.run();
        numbers::setUniformSource({});
        QVERIFY2(monkey.faults_.isEmpty(), qPrintable(monkey.faults_.value(0)));
        qInfo("%d runs of the program, %d answers checked, %d closes under a message", monkey.runs_,
              monkey.answersChecked_, monkey.closedUnderMessage_);
        QVERIFY(monkey.answersChecked_ > 0);
    }

private:
    // Waits in a dialog of parent's own, as a system dialog does, until it is
    // answered or closed with parent: whether it was accepted.
    static bool standIn(QWidget *parent, const QString &name)
    {
        const QPointer<QDialog> dialog = new QDialog(parent);
        dialog->setObjectName(name);
        dialog->setProperty("standIn", true);
        const bool accepted = dialog->exec() == QDialog::Accepted;
        delete dialog;
        return accepted;
    }

    void toFile(QPrinter &printer, const QString &name) const
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previews_.filePath(name));
    }

    QTemporaryDir previews_;
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
