// Every window closed while one of its messages is open, by every route: the
// message goes, no step of the handler runs after it, no tick comes, the window is
// deleted once the handler has returned, and the variables that outlive it keep
// what they held when the message came up.

#include "app/program.h"
#include "support/actions.h"
#include "support/recorders.h"

#include "calc/hikiform.h"
#include "calc/tasiform.h"
#include "kernel/widgets/layout.h"
#include "kernel/messages.h"
#include "kernel/widgets/surface.h"
#include "kernel/windows.h"
#include "quiz/bark.h"
#include "quiz/tuuwanform.h"
#include "quiz/yakumonform.h"
#include "tools/form1.h"
#include "tools/yakuform.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

using actions::box;
using actions::click;
using actions::type;

// The ways the window is closed while its message is open: QWidget::close, a click on the window's
// own end button, a close through its QWindow as from the title bar, or Program::end.
enum class Route { Close, EndButton, CloseBox, ProgramEnd };

enum class Kind { Yaku, Form1, Tasi, Hiki, Yakumon, Tuuwan };

// One way to bring up a message. name starts the row name, and expected is the single message text
// the path must bring up.
struct MessagePath {
    const char *name;
    Kind kind;
    std::function<void(QWidget *)> bringUp; // ends with the press that shows the message
    QString expected;
};

qint64 caption(const QWidget *window, const QString &name)
{
    // Reads a label caption as a number. QString::toLongLong gives 0 for a caption that is not a
    // number.
    return kernel::control<kernel::Label>(window, name)->caption().toLongLong();
}

void tick(QWidget *window, int times)
{
    // Calls the slot Timer1_Timer by name, times times over, so a quiz advances without waiting
    // for its timer. The game-end paths call it 180 times.
    for (int i = 0; i < times; ++i)
        QMetaObject::invokeMethod(window, "Timer1_Timer");
}

// ケスタ's problem answered in lowest terms.
void answerReduction(QWidget *window)
{
    // Label1(0) holds the denominator and Label1(1) the numerator. For 2 over 4 the divisor is 2,
    // so box 0 gets 2 and box 1 gets 1.
    const qint64 denominator = caption(window, u"Label1(0)"_s);
    const qint64 numerator = caption(window, u"Label1(1)"_s);
    const qint64 common = std::gcd(denominator, numerator);
    type(window, {{0, QString::number(denominator / common)}, {1, QString::number(numerator / common)}});
}

// ヴォリン's problem answered over the least common denominator.
void answerCommon(QWidget *window)
{
    // Label1(1) and Label1(3) are the two denominators. With 2 and 6 the least common multiple is
    // 6, so box 0 gets Label1(0) times 3, box 1 gets 6 and box 2 gets Label1(2) times 1.
    const qint64 q1 = caption(window, u"Label1(1)"_s);
    const qint64 q2 = caption(window, u"Label1(3)"_s);
    const qint64 m = std::lcm(q1, q2);
    type(window, {{0, QString::number(caption(window, u"Label1(0)"_s) * (m / q1))},
                  {1, QString::number(m)},
                  {2, QString::number(caption(window, u"Label1(2)"_s) * (m / q2))}});
}

// Entries are also picked by index further down: 1, 15 and 22 in endButtonWhileTheRealBoxIsOpen,
// and 15 in programEndsWhileTheRealBoxIsOpen. Inserting or moving an entry changes which path
// those tests run. Each type call passes pairs of box index and text.
const MessagePath paths[] = {
    {"ピコル empty box", Kind::Yaku, [](QWidget *w) { type(w, {{1, u"1"_s}}); click(w, u"Command1"_s); },
     messages::enterNumeratorAndDenominator},
    {"ピコル refusal", Kind::Yaku, [](QWidget *w) { type(w, {{1, u"x"_s}, {2, u"2"_s}}); click(w, u"Command1"_s); },
     messages::notANumber},
    {"ピコル numerator above", Kind::Yaku,
     [](QWidget *w) { type(w, {{1, u"3"_s}, {2, u"2"_s}}); click(w, u"Command1"_s); },
     messages::numeratorAboveDenominator},
    {"ナムリ refusal", Kind::Form1, [](QWidget *w) { type(w, {{1, u"x"_s}, {3, u"2"_s}}); click(w, u"Command1"_s); },
     messages::notANumber},
    {"ナムリ denominator below one", Kind::Form1,
     [](QWidget *w) { type(w, {{1, u"0"_s}, {3, u"2"_s}}); click(w, u"Command1"_s); }, messages::denominatorBelowOne},
    {"ナムリ numerator below zero", Kind::Form1,
     [](QWidget *w) { type(w, {{0, u"-1"_s}, {1, u"2"_s}, {2, u"1"_s}, {3, u"3"_s}}); click(w, u"Command3"_s); },
     messages::numeratorBelowZero},
    {"ルベッタ empty box", Kind::Tasi, [](QWidget *w) { type(w, {{0, u"1"_s}}); click(w, u"Command1"_s); },
     messages::enterNumbers},
    {"ルベッタ empty box for the answer", Kind::Tasi,
     [](QWidget *w) { type(w, {{0, u"1"_s}}); click(w, u"Command4"_s); }, messages::enterNumbers},
    {"ルベッタ refusal", Kind::Tasi,
     [](QWidget *w) {
         type(w, {{0, u"1"_s}, {1, u"2"_s}, {2, u"1"_s}, {3, u"3"_s}, {4, u"x"_s}});
         click(w, u"Command3"_s);
     },
     messages::notANumber},
    {"ルベッタ cannot reduce", Kind::Tasi, [](QWidget *w) { click(w, u"Command5"_s); }, messages::cannotReduce},
    {"モルジェ minuend too small", Kind::Hiki,
     [](QWidget *w) {
         type(w, {{0, u"1"_s}, {1, u"2"_s}, {2, u"1"_s}, {3, u"2"_s}, {5, u"1"_s}});
         click(w, u"Command4"_s);
     },
     messages::minuendTooSmall},
    {"モルジェ cannot reduce", Kind::Hiki,
     [](QWidget *w) {
         // Command4 must bring up no message of its own, since the recorder must end up holding
         // the cannot-reduce text alone.
         type(w, {{0, u"1"_s}, {1, u"2"_s}, {2, u"1"_s}, {3, u"3"_s}});
         click(w, u"Command4"_s);
         click(w, u"Command5"_s);
     },
     messages::cannotReduce},
    {"ケスタ before start", Kind::Yakumon, [](QWidget *w) { click(w, u"Command5"_s); }, messages::pressStart},
    {"ケスタ empty answer", Kind::Yakumon,
     [](QWidget *w) { click(w, u"Command1(0)"_s); click(w, u"Command5"_s); }, messages::enterAnswer},
    {"ケスタ refusal", Kind::Yakumon,
     [](QWidget *w) { click(w, u"Command1(0)"_s); type(w, {{0, u"0"_s}, {1, u"1"_s}}); click(w, u"Command5"_s); },
     messages::denominatorBelowOne},
    {"ケスタ wrong answer", Kind::Yakumon,
     [](QWidget *w) { click(w, u"Command1(0)"_s); type(w, {{0, u"99"_s}, {1, u"1"_s}}); click(w, u"Command5"_s); },
     messages::answerAgain},
    {"ケスタ right answer", Kind::Yakumon,
     [](QWidget *w) { click(w, u"Command1(0)"_s); answerReduction(w); click(w, u"Command5"_s); },
     messages::nextProblem},
    {"ケスタ game end", Kind::Yakumon, [](QWidget *w) { click(w, u"Command3"_s); tick(w, 180); },
     messages::reductionGameOver},
    {"ヴォリン before start", Kind::Tuuwan, [](QWidget *w) { click(w, u"Command2"_s); }, messages::pressStart},
    {"ヴォリン empty answer", Kind::Tuuwan,
     [](QWidget *w) { click(w, u"Command1"_s); click(w, u"Command2"_s); }, messages::enterAnswers},
    {"ヴォリン refusal", Kind::Tuuwan,
     [](QWidget *w) {
         click(w, u"Command1"_s);
         type(w, {{0, u"1"_s}, {1, u"0"_s}, {2, u"1"_s}});
         click(w, u"Command2"_s);
     },
     messages::denominatorBelowOne},
    {"ヴォリン wrong answer", Kind::Tuuwan,
     [](QWidget *w) {
         click(w, u"Command1"_s);
         type(w, {{0, u"1"_s}, {1, u"99"_s}, {2, u"1"_s}});
         click(w, u"Command2"_s);
     },
     messages::answersAgain},
    {"ヴォリン right answer", Kind::Tuuwan,
     [](QWidget *w) { click(w, u"Command1"_s); answerCommon(w); click(w, u"Command2"_s); },
     messages::tryNextProblem},
    {"ヴォリン game end", Kind::Tuuwan, [](QWidget *w) { click(w, u"Command4"_s); tick(w, 180); },
     messages::commonGameOver},
};

QString endButton(Kind kind)
{
    // Tasi and Hiki share Command6. The empty string after the switch is reached only for a value
    // outside Kind.
    switch (kind) {
    case Kind::Yaku: return u"Command3"_s;
    case Kind::Form1: return u"Command4"_s;
    case Kind::Tasi:
    case Kind::Hiki: return u"Command6"_s;
    case Kind::Yakumon: return u"Command2"_s;
    case Kind::Tuuwan: return u"Command3"_s;
    }
    return {};
}

// Everything a handler step could change in a window.
QStringList stateOf(const QWidget *window)
{
    // Lines such as Label1(0)=3 hidden, Picture1 shown, drawn 5 and ticking. Two snapshots are
    // compared as lists, so both order and count matter.
    QStringList state;
    // The window's own controls, not those of a message box over it.
    const auto own = Qt::FindDirectChildrenOnly;
    for (const QLabel *label : window->findChildren<QLabel *>(QString(), own))
        state << label->objectName() + u"="_s + label->text() + (label->isVisibleTo(window) ? u""_s : u" hidden"_s);
    for (const QLineEdit *entry : window->findChildren<QLineEdit *>(QString(), own))
        state << entry->objectName() + u":"_s + entry->text();
    for (const QWidget *widget : window->findChildren<QWidget *>(QRegularExpression(u"^(Line|Picture)"_s), own))
        state << widget->objectName() + (widget->isVisibleTo(window) ? u" shown"_s : u" hidden"_s);
    // Unlike the controls above, the surface is searched at any depth, and only its count of drawn
    // primitives is kept.
    if (const auto *surface = window->findChild<kernel::DrawingSurface *>())
        state << u"drawn %1"_s.arg(surface->primitives().size());
    if (const auto *timer = window->findChild<QTimer *>(u"Timer1"_s))
        state << (timer->isActive() ? u"ticking"_s : u"still"_s);
    return state;
}

void runDeferredDeletes()
{
    // Delivers pending deleteLater requests for all objects now, the point at which a closed
    // window may be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // For each test, the bark player is replaced by one that does nothing; cleanup clears it
        // again.
        quiz::setBarkPlayer([] {});
        // Problems: ケスタ 2 over 4 and the like, ヴォリン over 2 and 6.
        draws = std::make_unique<UniformSequence>(std::vector<double>{0.1, 0.5, 0.9});
    }

    void cleanup()
    {
        draws.reset();
        quiz::setBarkPlayer({});
    }

    void closingWhileTheMessageIsOpen_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<Route>("route");
        const std::pair<const char *, Route> routes[] = {{"close", Route::Close},
                                                          {"おわる", Route::EndButton},
                                                          {"close box", Route::CloseBox},
                                                          {"program end", Route::ProgramEnd}};
        // Every path is run by every route, 24 paths by 4 routes, each row named by its path and
        // its route.
        for (int i = 0; i < int(std::size(paths)); ++i) {
            for (const auto &[name, route] : routes)
                QTest::addRow("%s, %s", paths[i].name, name) << i << route;
        }
    }

    void closingWhileTheMessageIsOpen()
    {
        QFETCH(int, path);
        QFETCH(Route, route);
        const MessagePath &tried = paths[path];
        Program program;
        // A QPointer, so it turns null once the window is deleted. The checks below rely on that
        // to see when deletion happens.
        QPointer<QWidget> window = open(tried.kind, program, route);
        QVERIFY(window);

        MessageRecorder recorder;
        QStringList atMessage;
        QList<qint64> atMessageVariables;
        // Runs while a message is open. Only the first message is acted on; one brought up by the
        // closing itself is only recorded, and the comparison of texts below then fails.
        recorder.whileOpen = [&](const QString &) {
            if (recorder.texts.size() > 1)
                return;
            // Taken before closing, so the later comparisons measure anything done after the
            // message came up.
            atMessage = stateOf(window);
            atMessageVariables = variables();
            switch (route) {
            case Route::Close: window->close(); break;
            case Route::EndButton: click(window, endButton(tried.kind)); break;
            case Route::CloseBox: window->windowHandle()->close(); break;
            case Route::ProgramEnd: program.end(); break;
            }
            // As the box's own event loop would.
            runDeferredDeletes();
            // Even after the deferred deletes, the window must still exist while its handler has
            // not returned.
            QVERIFY(window);
        };
        tried.bringUp(window);

        QCOMPARE(recorder.texts, QStringList{tried.expected});
        QVERIFY(window);
        // Unchanged state means no later handler step touched a label, box, picture, the drawing
        // or the timer.
        QCOMPARE(stateOf(window), atMessage);
        QVERIFY(!window->isVisible());
        QCOMPARE(variables(), atMessageVariables);
        // Only now, with the handler returned, may the pending delete remove the window. The
        // outside variables must still hold what they held at the message.
        runDeferredDeletes();
        QVERIFY(!window);
        QCOMPARE(variables(), atMessageVariables);
    }

    // The reproductions: the real box with its nested event loop, おわる pressed
    // while it is open, as a screen reader can.
    void endButtonWhileTheRealBoxIsOpen_data()
    {
        QTest::addColumn<int>("path");
        QTest::newRow("ケスタ wrong answer") << 15;
        QTest::newRow("ピコル refusal") << 1;
        QTest::newRow("ヴォリン right answer") << 22;
    }

    void endButtonWhileTheRealBoxIsOpen()
    {
        QFETCH(int, path);
        const MessagePath &tried = paths[path];
        Program program;
        QPointer<QWidget> window = open(tried.kind, program, Route::EndButton);
        QString shown;
        QStringList atMessage;
        // No recorder here, so a real QMessageBox opens with its nested event loop. This zero
        // timer fires inside that loop, where the active modal widget is the box.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            atMessage = stateOf(window);
            click(window, endButton(tried.kind));
            // As the box's event loop may before it ends.
            runDeferredDeletes();
        });
        tried.bringUp(window);
        QCOMPARE(shown, tried.expected);
        // Once the handler has returned, the box must be gone and the window must still exist,
        // with its state as at the message, until the deletes below.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window);
        QCOMPARE(stateOf(window), atMessage);
        runDeferredDeletes();
        QVERIFY(!window);
    }

    // 終了 from the launcher while a quiz's real box is open: the program ends.
    void programEndsWhileTheRealBoxIsOpen()
    {
        Program program;
        program.showLauncher();
        QPointer<QWidget> window = open(Kind::Yakumon, program, Route::ProgramEnd);
        // The second runs inside the box that the first brings up.
        QTimer::singleShot(0, [&] { paths[15].bringUp(window); });
        // Queued after the first, so it runs inside the nested loop of the box opened by path 15,
        // the wrong answer.
        QTimer::singleShot(0, [&] {
            QVERIFY(QApplication::activeModalWidget());
            program.end();
        });
        // A fallback exit with code 1 after five seconds, so a program that does not end fails the
        // comparison below rather than hanging.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        runDeferredDeletes();
        QVERIFY(!window);
    }

private:
    // What the windows keep outside themselves, in one list to compare.
    QList<qint64> variables() const
    {
        // The seven input fields of a tiles::Inputs, in a fixed order.
        const auto inputs = [](const tiles::Inputs &v) {
            return QList<qint64>{v.bunbo, v.bunsi, v.ookisa, v.kitenx, v.kiteny, v.maisuu, v.tkitenx};
        };
        // Five sets of inputs and three more fields from each quiz, 41 numbers in this order. Only
        // the test's own variables are read, so windows the program opens for Route::ProgramEnd
        // leave these numbers unchanged.
        return inputs(form1Variables) + inputs(tasiVariables) + inputs(hikiVariables) + inputs(yakumonVariables)
            + QList<qint64>{yakumonVariables.n, yakumonVariables.tt1, yakumonVariables.tt2}
            + inputs(tuuwanVariables) + QList<qint64>{tuuwanVariables.n, tuuwanVariables.kasanari, tuuwanVariables.t};
    }

    // Opened as the program opens it: through the program itself when the program
    // is to end it, otherwise the same way on variables the test can read.
    QWidget *open(Kind kind, Program &program, Route route)
    {
        if (route == Route::ProgramEnd) {
            switch (kind) {
            case Kind::Yaku: return program.show(u"yakuForm"_s);
            case Kind::Form1: return program.show(u"Form1"_s);
            case Kind::Tasi: return program.show(u"tasiForm"_s);
            case Kind::Hiki: return program.show(u"hikiForm"_s);
            case Kind::Yakumon: return program.show(u"yakumonForm"_s);
            case Kind::Tuuwan: return program.show(u"tuuwanForm"_s);
            }
        }
        // Other routes keep the window in the test's own QPointer and build it on the test's own
        // variables, which variables() reads; YakuForm takes none.
        switch (kind) {
        case Kind::Yaku: return kernel::showOnce(yakuForm, [] { return new YakuForm; });
        case Kind::Form1: return kernel::showOnce(form1, [this] { return new Form1(form1Variables); });
        case Kind::Tasi: return kernel::showOnce(tasiForm, [this] { return new TasiForm(tasiVariables); });
        case Kind::Hiki: return kernel::showOnce(hikiForm, [this] { return new HikiForm(hikiVariables); });
        case Kind::Yakumon: return kernel::showOnce(yakumonForm, [this] { return new YakumonForm(yakumonVariables); });
        case Kind::Tuuwan: return kernel::showOnce(tuuwanForm, [this] { return new TuuwanForm(tuuwanVariables); });
        }
        return nullptr;
    }

    // Owns the draws set up in init until cleanup resets them.
    std::unique_ptr<UniformSequence> draws;
    // One QPointer and, except for YakuForm, one variables object per kind of window, used only
    // when open goes through kernel::showOnce.
    QPointer<YakuForm> yakuForm;
    QPointer<Form1> form1;
    Form1::Variables form1Variables;
    QPointer<TasiForm> tasiForm;
    CalcForm::Variables tasiVariables;
    QPointer<HikiForm> hikiForm;
    CalcForm::Variables hikiVariables;
    QPointer<YakumonForm> yakumonForm;
    YakumonForm::Variables yakumonVariables;
    QPointer<TuuwanForm> tuuwanForm;
    TuuwanForm::Variables tuuwanVariables;
};

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
