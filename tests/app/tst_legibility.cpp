// Every window in the states that strain its layout most: the longest numbers
// each box and label can show. Each row types into boxes and presses buttons,
// then asks the legibility check for faults, at the program's zoom of 100 % and
// of 200 %. ctest runs it once more at device scales of 2 and 1.5.

#include "support/legibility.h"
#include "support/recorders.h"

#include "app/program.h"
#include "calc/hikiform.h"
#include "calc/tasiform.h"
#include "quiz/bark.h"
#include "quiz/tuuwanform.h"
#include "quiz/yakumonform.h"
#include "tools/form1.h"
#include "tools/yakuform.h"

#include "kernel/widgets/layout.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

double drawFor(qint64 value, qint64 count, qint64 base)
{
    return UniformSequence::drawFor(value, count, base);
}

// ケスタ's problem 72/81 and ヴォリン's 8/9 and 9/10: the widest each quiz poses.
const QList<double> reduction72Of81{drawFor(9, 8, 2), drawFor(8, 8, 1), drawFor(9, 8, 2)};
const QList<double> common8Of9And9Of10{drawFor(9, 9, 2), drawFor(10, 9, 2), drawFor(8, 8, 1), drawFor(9, 9, 1)};

// A step is "Name=text" (the pupil types text into the box) or a button's name.
QStringList typed(const QStringList &entries, const QString &button = {})
{
    QStringList steps = entries;
    if (!button.isEmpty())
        steps << button;
    return steps;
}

// Both numbers of the calculation windows and ナムリ: whole part, numerator and
// denominator of each.
QStringList problem(const QString &w1, const QString &n1, const QString &d1, const QString &w2, const QString &n2,
                    const QString &d2)
{
    return {u"Text1(4)="_s + w1, u"Text1(0)="_s + n1, u"Text1(1)="_s + d1,
            u"Text1(5)="_s + w2, u"Text1(2)="_s + n2, u"Text1(3)="_s + d2};
}

} // namespace

class TestLegibility : public QObject
{
    Q_OBJECT

    Form1::Variables form1Variables;
    CalcForm::Variables calcVariables;
    YakumonForm::Variables yakumonVariables;
    TuuwanForm::Variables tuuwanVariables;
    Program program;

    QWidget *open(const QString &name)
    {
        if (name == u"ピコル"_s)
            return new YakuForm;
        if (name == u"ナムリ"_s)
            return new Form1(form1Variables = {});
        if (name == u"ルベッタ"_s)
            return new TasiForm(calcVariables = {});
        if (name == u"モルジェ"_s)
            return new HikiForm(calcVariables = {});
        if (name == u"ケスタ"_s)
            return new YakumonForm(yakumonVariables = {});
        return new TuuwanForm(tuuwanVariables = {});
    }

    // Any window of the program: the tools and quizzes by their captions, on the
    // test's own variables, every window by its object name as the program opens it.
    QWidget *openAny(const QString &name)
    {
        const QStringList captions{u"ピコル"_s, u"ナムリ"_s, u"ルベッタ"_s, u"モルジェ"_s, u"ケスタ"_s, u"ヴォリン"_s};
        return captions.contains(name) ? open(name) : program.show(name);
    }

    // Every window of the program, by the names openAny takes.
    const QStringList everyWindow = Program::windowNames();

    static void perform(QWidget *window, const QString &step)
    {
        const qsizetype equals = step.indexOf(u'=');
        if (equals < 0) {
            kernel::control<QPushButton>(window, step)->click();
            return;
        }
        auto *box = kernel::control<QLineEdit>(window, step.left(equals));
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, step.mid(equals + 1));
    }

    // Opens the window at the zoom, takes the steps with the random draws given, and
    // fails on every fault the legibility check finds.
    void checkWorked(const QString &window, const QList<double> &draws, const QStringList &steps, int zoom)
    {
        kernel::Zoom::instance().setPercent(zoom);
        QCOMPARE(kernel::Zoom::instance().percent(), zoom);
        MessageRecorder messages;
        UniformSequence sequence(draws.isEmpty() ? std::vector<double>{0.5}
                                                 : std::vector<double>(draws.begin(), draws.end()));
        std::unique_ptr<QWidget> shown(openAny(window));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        for (const QString &step : steps)
            perform(shown.get(), step);
        QCoreApplication::processEvents();

        const QStringList faults = legibility::faults(shown.get());
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), "some text is not whole and free: see the warnings above");
    }

private slots:
    void init()
    {
        quiz::setBarkPlayer([] {});
        // Room for every window at the largest zoom, whatever the test screen.
        kernel::Zoom::instance().setAvailableArea(QSize(4000, 3000));
    }

    void cleanup()
    {
        quiz::setBarkPlayer({});
        kernel::Zoom::instance().setPercent(100);
        kernel::Zoom::instance().setAvailableArea({});
    }

    void everyTextWholeAndFree_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("zoom");

        const auto row = [](const QByteArray &name, const QString &window, const QList<double> &draws,
                            const QStringList &steps) {
            for (int zoom : {100, 200})
                QTest::addRow("%s, %d %%", name.constData(), zoom) << window << draws << steps << zoom;
        };

        row("ピコル as it opens", u"ピコル"_s, {}, {});
        row("ピコル 199/200", u"ピコル"_s, {}, typed({u"Text1(1)=199"_s, u"Text1(2)=200"_s}, u"Command1"_s));
        row("ピコル 32767 32766/32767", u"ピコル"_s, {},
            typed({u"Text1(0)=32767"_s, u"Text1(1)=32766"_s, u"Text1(2)=32767"_s}, u"Command1"_s));
        row("ピコル 9999/10000", u"ピコル"_s, {}, typed({u"Text1(1)=9999"_s, u"Text1(2)=10000"_s}, u"Command1"_s));
        row("ピコル typing 32767", u"ピコル"_s, {}, typed({u"Text1(1)=32766"_s, u"Text1(2)=32767"_s}));

        // Fractions typeset as units, from two digits to five as typed and to ten as
        // converted, with whole parts up to 300.
        row("ピコル 9999 9999/10000", u"ピコル"_s, {},
            typed({u"Text1(0)=9999"_s, u"Text1(1)=9999"_s, u"Text1(2)=10000"_s}, u"Command1"_s));
        row("ピコル 300 98/99", u"ピコル"_s, {},
            typed({u"Text1(0)=300"_s, u"Text1(1)=98"_s, u"Text1(2)=99"_s}, u"Command1"_s));
        row("ピコル 30 998/1000", u"ピコル"_s, {},
            typed({u"Text1(0)=30"_s, u"Text1(1)=998"_s, u"Text1(2)=1000"_s}, u"Command1"_s));
        row("ピコル 1 2/4", u"ピコル"_s, {}, typed({u"Text1(0)=1"_s, u"Text1(1)=2"_s, u"Text1(2)=4"_s}, u"Command1"_s));
        row("ナムリ 199/200 and 1/199", u"ナムリ"_s, {},
            typed(problem({}, u"199"_s, u"200"_s, {}, u"1"_s, u"199"_s), u"Command3"_s));
        row("ナムリ 2 1/6 and 3/4", u"ナムリ"_s, {},
            typed(problem(u"2"_s, u"1"_s, u"6"_s, {}, u"3"_s, u"4"_s), u"Command3"_s));
        row("ナムリ 300 59/60 and 299 58/59", u"ナムリ"_s, {},
            typed(problem(u"300"_s, u"59"_s, u"60"_s, u"299"_s, u"58"_s, u"59"_s), u"Command3"_s));
        for (const QString &window : {u"ルベッタ"_s, u"モルジェ"_s}) {
            const auto name = [&](const char *what) { return (window + u' ' + QLatin1StringView(what)).toUtf8(); };
            row(name("1 2/3 and 1/4"), window, {},
                typed(problem(u"1"_s, u"2"_s, u"3"_s, {}, u"1"_s, u"4"_s), u"Command4"_s));
            row(name("300 99/100 and 299 1/99, reduced"), window, {},
                typed(problem(u"300"_s, u"99"_s, u"100"_s, u"299"_s, u"1"_s, u"99"_s), u"Command4"_s)
                    << u"Command5"_s);
            row(name("30 998/999 and 3 1/32766"), window, {},
                typed(problem(u"30"_s, u"998"_s, u"999"_s, u"3"_s, u"1"_s, u"32766"_s), u"Command4"_s));
        }

        // A stack of exactly ten with its count, and shares thinner than a pixel,
        // blue and white, that show all the same.
        row("ナムリ 10 198/199 and 1/199", u"ナムリ"_s, {},
            typed(problem(u"10"_s, u"198"_s, u"199"_s, {}, u"1"_s, u"199"_s), u"Command3"_s));
        row("ルベッタ 10 1/3541 and 3540/3541", u"ルベッタ"_s, {},
            typed(problem(u"10"_s, u"1"_s, u"3541"_s, {}, u"3540"_s, u"3541"_s), u"Command4"_s));
        // Typed fractions whose boxes would fit different sizes: one size for each.
        row("ナムリ typing 13/360 and 9999/9999", u"ナムリ"_s, {},
            typed(problem(u"1"_s, u"13"_s, u"360"_s, u"9"_s, u"9999"_s, u"9999"_s)));
        row("ピコル typing 1 13/360", u"ピコル"_s, {}, typed({u"Text1(0)=1"_s, u"Text1(1)=13"_s, u"Text1(2)=360"_s}));
        row("ナムリ 12 199/200 and 10 1/199", u"ナムリ"_s, {},
            typed(problem(u"12"_s, u"199"_s, u"200"_s, u"10"_s, u"1"_s, u"199"_s), u"Command3"_s));
        row("ナムリ common denominator of 32767 and 32766", u"ナムリ"_s, {},
            typed(problem(u"32767"_s, u"32766"_s, u"32767"_s, u"32767"_s, u"32765"_s, u"32766"_s), u"Command1"_s));
        row("ナムリ 32767 32766/32767 and 32767 32765/32766", u"ナムリ"_s, {},
            typed(problem(u"32767"_s, u"32766"_s, u"32767"_s, u"32767"_s, u"32765"_s, u"32766"_s), u"Command3"_s));

        for (const QString &window : {u"ルベッタ"_s, u"モルジェ"_s}) {
            const auto name = [&](const char *what) { return (window + u' ' + QLatin1StringView(what)).toUtf8(); };
            row(name("as it opens"), window, {}, {});
            row(name("300 59/60 and 299 58/59"), window, {},
                typed(problem(u"300"_s, u"59"_s, u"60"_s, u"299"_s, u"58"_s, u"59"_s), u"Command4"_s));
            row(name("12 1/2 and 10 1/2"), window, {},
                typed(problem(u"12"_s, u"1"_s, u"2"_s, u"10"_s, u"1"_s, u"2"_s), u"Command4"_s));
            row(name("22 3/4 and 10 1/4, reduced"), window, {},
                typed(problem(u"22"_s, u"3"_s, u"4"_s, u"10"_s, u"1"_s, u"4"_s), u"Command4"_s) << u"Command5"_s);
            row(name("whole parts 32767, denominators 32767 and 32766"), window, {},
                typed(problem(u"32767"_s, u"32766"_s, u"32767"_s, u"32767"_s, u"1"_s, u"32766"_s),
                      u"Command4"_s));
            row(name("32767 32766/32767 and 0 32764/32766, reduced"), window, {},
                typed(problem(u"32767"_s, u"32766"_s, u"32767"_s, u"0"_s, u"32764"_s, u"32766"_s),
                      u"Command4"_s) << u"Command5"_s);
            row(name("typing 32767 everywhere"), window, {},
                typed(problem(u"32767"_s, u"32767"_s, u"32767"_s, u"32767"_s, u"32767"_s, u"32767"_s)));
        }

        row("ケスタ as it opens", u"ケスタ"_s, reduction72Of81, {});
        row("ケスタ 72/81 answered 72/81", u"ケスタ"_s, reduction72Of81,
            {u"Command1(0)"_s, u"Text1(1)=72"_s, u"Text1(0)=81"_s});
        row("ケスタ 72/81 answered 88/88", u"ケスタ"_s, reduction72Of81,
            {u"Command1(0)"_s, u"Text1(1)=88"_s, u"Text1(0)=88"_s});
        row("ケスタ answer tile below its square", u"ケスタ"_s, reduction72Of81,
            {u"Command1(0)"_s, u"Text1(1)=-1"_s, u"Text1(0)=2"_s, u"Command5"_s});
        row("ケスタ right answer", u"ケスタ"_s, reduction72Of81,
            {u"Command1(0)"_s, u"Text1(1)=8"_s, u"Text1(0)=9"_s, u"Command5"_s});
        // The longest hints: a change of size, with the greatest common divisor and
        // then with the answer.
        const QStringList wrongReduction{u"Text1(1)=88"_s, u"Text1(0)=88"_s, u"Command5"_s};
        row("ケスタ hint on the second try", u"ケスタ"_s, reduction72Of81,
            QStringList{u"Command1(0)"_s} + wrongReduction + wrongReduction);
        row("ケスタ hint on the third try", u"ケスタ"_s, reduction72Of81,
            QStringList{u"Command1(0)"_s} + wrongReduction + wrongReduction + wrongReduction);

        const QStringList rightCommonAnswer{u"Text1(0)=80"_s, u"Text1(1)=90"_s, u"Text1(2)=81"_s, u"Command2"_s};
        row("ヴォリン 8/9 and 9/10 answered 80/90 and 81/90", u"ヴォリン"_s, common8Of9And9Of10,
            {u"Command1"_s, u"Text1(0)=80"_s, u"Text1(1)=90"_s, u"Text1(2)=81"_s});
        row("ヴォリン answered 88/88 and 88/88", u"ヴォリン"_s, common8Of9And9Of10,
            {u"Command1"_s, u"Text1(0)=88"_s, u"Text1(1)=88"_s, u"Text1(2)=88"_s});
        // The longest hints: a denominator that is no common multiple, with the least
        // common multiple and then with the answer.
        const QStringList wrongCommon{u"Text1(0)=88"_s, u"Text1(1)=88"_s, u"Text1(2)=88"_s, u"Command2"_s};
        row("ヴォリン hint on the second try", u"ヴォリン"_s, common8Of9And9Of10,
            QStringList{u"Command1"_s} + wrongCommon + wrongCommon);
        row("ヴォリン hint on the third try", u"ヴォリン"_s, common8Of9And9Of10,
            QStringList{u"Command1"_s} + wrongCommon + wrongCommon + wrongCommon);
        row("ヴォリン hint beside a right numerator", u"ヴォリン"_s, common8Of9And9Of10,
            {u"Command1"_s, u"Text1(0)=160"_s, u"Text1(1)=180"_s, u"Text1(2)=162"_s, u"Command2"_s});
        QStringList twelveRight{u"Command1"_s};
        for (int i = 0; i < 12; ++i)
            twelveRight << rightCommonAnswer;
        row("ヴォリン twelve right answers", u"ヴォリン"_s, common8Of9And9Of10, twelveRight);
    }

    void everyTextWholeAndFree()
    {
        QFETCH(QString, window);
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, steps);
        QFETCH(int, zoom);

        checkWorked(window, draws, steps, zoom);
    }

    // Every window as it opens, and the states with the longest texts, at every zoom
    // step: a text's glyphs do not grow in step with its point size, least of all at
    // the smallest steps, and yet every text shows whole.
    void everyTextWholeAtEveryStep_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("zoom");
        const QStringList wrongReduction{u"Text1(1)=88"_s, u"Text1(0)=88"_s, u"Command5"_s};
        const QStringList wrongCommon{u"Text1(0)=88"_s, u"Text1(1)=88"_s, u"Text1(2)=88"_s, u"Command2"_s};
        const std::tuple<QByteArray, QString, QList<double>, QStringList> states[] = {
            {"ケスタ hint on the third try", u"ケスタ"_s, reduction72Of81,
             QStringList{u"Command1(0)"_s} + wrongReduction + wrongReduction + wrongReduction},
            {"ヴォリン hint on the third try", u"ヴォリン"_s, common8Of9And9Of10,
             QStringList{u"Command1"_s} + wrongCommon + wrongCommon + wrongCommon},
        };
        for (int zoom : kernel::zoomSteps) {
            for (const QString &window : everyWindow)
                QTest::addRow("%s as it opens, %d %%", window.toUtf8().constData(), zoom)
                    << window << QList<double>{} << QStringList{} << zoom;
            for (const auto &[name, window, draws, steps] : states)
                QTest::addRow("%s, %d %%", name.constData(), zoom) << window << draws << steps << zoom;
        }
    }

    void everyTextWholeAtEveryStep()
    {
        QFETCH(QString, window);
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, steps);
        QFETCH(int, zoom);

        checkWorked(window, draws, steps, zoom);
    }

    // One kind of text at one size: the six usage windows show their texts at one
    // size at each zoom step, and the two quizzes' countdowns are alike.
    void oneSizeForOneKindOfText_data()
    {
        QTest::addColumn<int>("zoom");
        for (int zoom : kernel::zoomSteps)
            QTest::addRow("%d %%", zoom) << zoom;
    }

    void oneSizeForOneKindOfText()
    {
        QFETCH(int, zoom);
        kernel::Zoom::instance().setPercent(zoom);
        QSet<double> sizes;
        for (const QString &name : {u"Formyakutuka"_s, u"Formtuutuka"_s, u"Formtasituka"_s, u"Formhikituka"_s,
                                    u"Formyakuwantuka"_s, u"Formtuuwantuka"_s}) {
            std::unique_ptr<QWidget> shown(openAny(name));
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
            sizes << kernel::control<QLabel>(shown.get(), u"Label1"_s)->font().pointSizeF();
        }
        QCOMPARE(sizes.size(), qsizetype(1));

        // The countdowns as the games show them at their start.
        std::unique_ptr<QWidget> kesuta(openAny(u"ケスタ"_s)), vorin(openAny(u"ヴォリン"_s));
        auto *kesutaCountdown = kernel::control<kernel::Label>(kesuta.get(), u"Label4"_s);
        auto *vorinCountdown = kernel::control<kernel::Label>(vorin.get(), u"Label7"_s);
        kesutaCountdown->setCaption(u"あと180秒です"_s);
        vorinCountdown->setCaption(u"あと180秒です"_s);
        QCOMPARE(vorinCountdown->font().pointSizeF(), kesutaCountdown->font().pointSizeF());
    }

    // A label with a buddy shows "問題の数(&C)" as "問題の数(C)" with the C underlined:
    // the check reads that text, so that a box just wide enough for it is whole, and
    // a box a little narrower still cuts it.
    void accessKeysReadAsShown_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("narrower"); // pixels short of the shown text's width
        QTest::addColumn<bool>("cut");
        QTest::newRow("access key, box as wide as the text") << u"問題の数(&C)"_s << u"問題の数(C)"_s << 0 << false;
        QTest::newRow("access key, box too narrow") << u"問題の数(&C)"_s << u"問題の数(C)"_s << 3 << true;
        QTest::newRow("a doubled & shows one") << u"A&&B(&C)"_s << u"A&B(C)"_s << 0 << false;
    }

    void accessKeysReadAsShown()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(int, narrower);
        QFETCH(bool, cut);
        QWidget window;
        window.resize(400, 100);
        auto *label = new QLabel(caption, &window);
        label->setObjectName(u"Label1"_s);
        label->setBuddy(new QLineEdit(&window));
        label->buddy()->setGeometry(0, 60, 100, 30);
        const QFontMetrics metrics = label->fontMetrics();
        const int width = std::max(metrics.horizontalAdvance(shown), metrics.tightBoundingRect(shown).right() + 1);
        label->setGeometry(10, 10, width - narrower, metrics.height());
        const QStringList faults = legibility::faults(&window);
        QCOMPARE(faults.contains(u"Label1 \"%1\" is cut by its box"_s.arg(caption)), cut);
        QCOMPARE(faults.size(), cut ? 1 : 0);
    }

    // A school laptop's screen, at its display scale: every window lies whole on it
    // with all its controls, at the largest step that fits where the zoom asked for
    // does not, and then says so in its title.
    void everyWindowFitsASmallScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("screen"); // in the screen's own pixels
        QTest::addColumn<double>("displayScale");
        QTest::addColumn<int>("zoom");
        for (const QString &window : everyWindow) {
            const QByteArray name = window.toUtf8();
            QTest::addRow("%s, 1366×768 at 150 %%", name.constData()) << window << QSize(1366, 768) << 1.5 << 100;
            QTest::addRow("%s, 1024×768 at 100 %%", name.constData()) << window << QSize(1024, 768) << 1.0 << 100;
            QTest::addRow("%s, 1024×768 at 100 %%, zoom 200 %%", name.constData())
                << window << QSize(1024, 768) << 1.0 << 200;
            QTest::addRow("%s, 1024×768 at 200 %%, zoom 200 %%", name.constData())
                << window << QSize(1024, 768) << 2.0 << 200;
        }
    }

    void everyWindowFitsASmallScreen()
    {
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        QFETCH(double, displayScale);
        QFETCH(int, zoom);
        kernel::Zoom::instance().setPercent(zoom); // asked for before any window opens, as at start
        const QSize area = (QSizeF(screen) / displayScale).toSize();
        kernel::Zoom::instance().setAvailableArea(area);
        MessageRecorder messages;
        UniformSequence sequence({0.5});
        std::unique_ptr<QWidget> shown(openAny(window));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCoreApplication::processEvents();

        const QRect frame(QPoint(), shown->frameGeometry().size());
        QVERIFY2(QRect(QPoint(), area).contains(frame),
                 qPrintable(u"%1 × %2 on %3 × %4"_s.arg(frame.width()).arg(frame.height()).arg(area.width())
                                .arg(area.height())));
        for (const QWidget *control : shown->findChildren<QWidget *>()) {
            if (control->isVisibleTo(shown.get()) && !control->isWindow()) {
                const QRect place(control->mapTo(shown.get(), QPoint()), control->size());
                QVERIFY2(shown->rect().contains(place), qPrintable(control->objectName()));
            }
        }
        // The sheet dialog lays itself out from its font, 10.5 points at 100 %.
        const int step = window == u"sheetForm"_s ? qRound(shown->font().pointSizeF() / 10.5 * 100)
                                                  : qRound(kernel::scaleOf(shown.get()).factor * 100);
        const QString fitted = kernel::fittedCaption({}, step);
        QCOMPARE(shown->windowTitle().endsWith(fitted), step < zoom);
        const QStringList faults = legibility::faults(shown.get());
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), "some text is not whole and free: see the warnings above");
    }
};

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
