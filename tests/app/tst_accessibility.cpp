// What a screen reader and a keyboard meet in every window: every control named in
// Japanese, the drawing described in words as it is drawn and erased, every button
// and box reached with Tab, Enter and Space pressing a button, and the launcher's
// menus opened without a mouse.

#include "app/mainform.h"
#include "app/program.h"
#include "app/versionform.h"
#include "calc/hikiform.h"
#include "calc/tasiform.h"
#include "quiz/tuuwanform.h"
#include "quiz/yakumonform.h"
#include "support/actions.h"
#include "support/recorders.h"
#include "tools/form1.h"
#include "tools/yakuform.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using actions::click;
using actions::type;

using Opener = std::function<QWidget *(Program &program)>;
// What the pupil types and clicks in a window.
using Steps = std::function<void(QWidget *window)>;

// One row of the window tables: name becomes the QTest row name, and open builds and shows the
// window for the Program it is given.
struct Window {
    QString name;
    Opener open;
};

// Every window of the program laid out by a table, opened as the program opens it.
// The sheet dialog, laid out by Qt's layouts with a spin box and a default button,
// has tests of its own in tests/sheets; the record window, whose buttons open file
// and print dialogs, in tests/record.
QList<Window> windows()
{
    QList<Window> every;
    // Keeps every name from Program::windowNames except the two skipped above, in that order. Each
    // opener captures its name by value, so it still holds the name after this function returns.
    for (const QString &name : Program::windowNames()) {
        if (name != u"sheetForm"_s && name != u"recordForm"_s)
            every.append({name, [name](Program &program) { return program.show(name); }});
    }
    return every;
}

bool isJapanese(const QString &text)
{
    // True as soon as one character is Hiragana, Katakana or Han. Mixed text such as 約分した分数の分子、3
    // passes, while an empty name or one of Latin letters and digits only, such as Command1,
    // fails.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana
            || c.script() == QChar::Script_Han;
    });
}

// Every node of the accessibility tree below node, parents before their children.
void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &found)
{
    // Depth first: each child is appended before its own children are walked. The node passed in
    // is not added itself.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        found.append(child);
        collect(child, found);
    }
}

QList<QAccessibleInterface *> treeOf(QWidget *window)
{
    QList<QAccessibleInterface *> found;
    // The window's own node is the root and stays out of the list, so the window frame is checked
    // on its own by the callers that need it.
    collect(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// What a screen reader says about the window's drawing surface.
QString drawingDescription(QWidget *window)
{
    // Takes the first Graphic node named タイル図 in tree order. With none, a fixed English text comes
    // back, so a comparison fails with a readable value rather than an empty description.
    for (QAccessibleInterface *node : treeOf(window))
        if (node->role() == QAccessible::Graphic && node->text(QAccessible::Name) == u"タイル図"_s)
            return node->text(QAccessible::Description);
    return u"(no drawing surface)"_s;
}

void showActive(QWidget *window)
{
    // Key clicks and QApplication::focusWidget follow the active window, so the keyboard tests
    // need the window shown and active first.
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QString namesOf(const QList<QWidget *> &widgets)
{
    // Joins the object names with commas for a failure message, such as the controls Tab never
    // reached.
    QStringList names;
    for (const QWidget *widget : widgets)
        names << widget->objectName();
    return names.join(u", "_s);
}

} // namespace

Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Steps)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Each test function and each data row gets a fresh Program, which cleanup destroys before the
    // next one starts.
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void everyControlHasAJapaneseName_data() { addWindows(); }

    // A screen reader reads buttons, boxes, labels, pictures, bars, drawings and
    // menu items by their names; a node of any other kind must be a container.
    void everyControlHasAJapaneseName()
    {
        QFETCH(Opener, open);
        const std::unique_ptr<QWidget> window(open(*program));

        // The root is left out of treeOf, so it is checked here: it must be a Window node whose
        // name is the window title.
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), window->windowTitle());

        const QList<QAccessible::Role> read = {QAccessible::PushButton, QAccessible::EditableText,
                                               QAccessible::StaticText, QAccessible::Graphic,
                                               QAccessible::MenuItem};
        const QList<QAccessible::Role> containers = {QAccessible::Client, QAccessible::MenuBar,
                                                     QAccessible::PopupMenu};
        for (QAccessibleInterface *node : treeOf(window.get())) {
            const QString name = node->text(QAccessible::Name);
            // Failure messages name the widget or action behind a node, and use the node's own
            // name when no object backs it.
            const QString what = node->object() ? node->object()->objectName() : name;
            if (node->role() == QAccessible::Separator)
                continue;
            // A read role passes only with a Japanese name. Any other role passes only as a
            // Client, menu bar or popup menu with at least one child, so an empty container fails
            // too.
            if (read.contains(node->role()))
                QVERIFY2(isJapanese(name), qPrintable(u"%1 is called \"%2\""_s.arg(what, name)));
            else
                QVERIFY2(containers.contains(node->role()) && node->childCount() > 0,
                         qPrintable(u"%1 is a leaf of role %2 that is not read"_s.arg(what).arg(node->role())));
        }
    }

    // An empty result label still says what it is for, and then what it shows.
    void labelsSayTheirRoleAndCaption()
    {
        const std::unique_ptr<QWidget> window(new YakuForm);
        auto *numerator = window->findChild<QLabel *>(u"Label2(1)"_s);
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(numerator);
        // Before anything is computed, the label's name is its role alone, with no caption
        // appended.
        QCOMPARE(label->text(QAccessible::Name), u"約分した分数の分子"_s);

        type(window.get(), u"Text1(1)"_s, u"6"_s);
        type(window.get(), u"Text1(2)"_s, u"8"_s);
        // 6/8 reduced: the greatest common divisor of 6 and 8 is 2, so the numerator shows 3. The
        // name becomes the role, the Japanese comma, then 3.
        click(window.get(), u"Command1"_s);
        QCOMPARE(label->text(QAccessible::Name), u"約分した分数の分子、3"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<QLabel *>(u"Label1(0)"_s))
                     ->text(QAccessible::Name),
                 u"等号、="_s);

        // After Command2 the name falls back to the role alone, as for any empty result label.
        click(window.get(), u"Command2"_s);
        QCOMPARE(label->text(QAccessible::Name), u"約分した分数の分子"_s);
    }

    void drawingIsDescribed_data()
    {
        // Each row gives how to open the window, the values the draws return (empty when nothing
        // is drawn), the steps, the description they leave, a button pressed afterwards and the
        // description after it.
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<Steps>("lesson");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("restart");
        QTest::addColumn<QString>("restarted");

        // Description of an empty surface. Every row expects it before its steps, and the tool
        // rows expect it again after Command2.
        const QString nothing = u"何もかかれていません"_s;
        const Opener yakuForm = [](Program &) -> QWidget * { return new YakuForm; };
        const Steps sixEighths = [](QWidget *window) {
            type(window, u"Text1(1)"_s, u"6"_s);
            type(window, u"Text1(2)"_s, u"8"_s);
            click(window, u"Command1"_s);
        };
        // 6/8 is told as eight parts with six blue, then, reduced, as four parts with three blue,
        // in that order, joined by the Japanese comma.
        QTest::newRow("yakuForm 6/8") << yakuForm << QList<double>() << sixEighths
                                      << u"8等分して6個が青いタイル図、4等分して3個が青いタイル図"_s
                                      << u"Command2"_s << nothing;
        // Pictures drawn again are told once.
        QTest::newRow("yakuForm 6/8 checked twice")
            << yakuForm << QList<double>() << Steps([sixEighths](QWidget *window) {
                   sixEighths(window);
                   click(window, u"Command1"_s);
               })
            << u"8等分して6個が青いタイル図、4等分して3個が青いタイル図"_s << u"Command2"_s << nothing;

        // Static, so the captureless opener can name it and it still exists when the test function
        // runs the opener after this data function has returned. The other static variables below
        // are static for the same reason.
        static Form1::Variables form1;
        // Five pictures are expected, in this order: one square; 1/2 and 1/3 over the common
        // denominator 6, as 3/6 and 2/6; then 1/2 and 1/3 as typed.
        QTest::newRow("Form1 1 1/2 and 1/3")
            << Opener([](Program &) -> QWidget * { return new Form1(form1); }) << QList<double>()
            << Steps([](QWidget *window) {
                   type(window, u"Text1(4)"_s, u"1"_s);
                   type(window, u"Text1(0)"_s, u"1"_s);
                   type(window, u"Text1(1)"_s, u"2"_s);
                   type(window, u"Text1(2)"_s, u"1"_s);
                   type(window, u"Text1(3)"_s, u"3"_s);
                   click(window, u"Command3"_s);
               })
            << u"1まいの正方形、6等分して3個が青いタイル図、6等分して2個が青いタイル図、"
               u"2等分して1個が青いタイル図、3等分して1個が青いタイル図"_s
            << u"Command2"_s << nothing;

        static CalcForm::Variables tasi;
        // After Command4 on 1/3 and 1/3, two pictures are expected: first one of three parts blue,
        // then two of three.
        QTest::newRow("tasiForm 1/3 + 1/3")
            << Opener([](Program &) -> QWidget * { return new TasiForm(tasi); }) << QList<double>()
            << Steps([](QWidget *window) {
                   type(window, u"Text1(0)"_s, u"1"_s);
                   type(window, u"Text1(1)"_s, u"3"_s);
                   type(window, u"Text1(2)"_s, u"1"_s);
                   type(window, u"Text1(3)"_s, u"3"_s);
                   click(window, u"Command4"_s);
               })
            << u"3等分して1個が青いタイル図、3等分して2個が青いタイル図"_s
            << u"Command2"_s << nothing;

        // The quizzes draw each new problem on a wiped surface.
        static YakumonForm::Variables yakumon;
        // Text1(0) takes 4 and Text1(1) takes 2, denominator first. The first and third draws are
        // equal, and pressing Command1(0) again is expected to describe the same picture as
        // before.
        QTest::newRow("yakumonForm 2/4, answered 2/4")
            << Opener([](Program &) -> QWidget * { return new YakumonForm(yakumon); })
            << QList<double>{UniformSequence::drawFor(2, 8, 2), UniformSequence::drawFor(1, 1, 1),
                             UniformSequence::drawFor(2, 8, 2)}
            << Steps([](QWidget *window) {
                   click(window, u"Command1(0)"_s);
                   type(window, u"Text1(0)"_s, u"4"_s);
                   type(window, u"Text1(1)"_s, u"2"_s);
                   click(window, u"Command5"_s);
               })
            << u"4等分して2個が青いタイル図"_s << u"Command1(0)"_s
            << u"4等分して2個が青いタイル図"_s;

        static TuuwanForm::Variables tuuwan;
        // Text1(0) to Text1(2) take 1, 2 and 1: two numerators over the shared denominator 2.
        // Command1 pressed again is expected to describe the same two pictures as the first
        // problem.
        QTest::newRow("tuuwanForm 1/2 and 1/3, answered 1/2 and 1/2")
            << Opener([](Program &) -> QWidget * { return new TuuwanForm(tuuwan); })
            << QList<double>{UniformSequence::drawFor(2, 9, 2), UniformSequence::drawFor(3, 9, 2),
                             UniformSequence::drawFor(1, 1, 1), UniformSequence::drawFor(1, 2, 1)}
            << Steps([](QWidget *window) {
                   click(window, u"Command1"_s);
                   type(window, u"Text1(0)"_s, u"1"_s);
                   type(window, u"Text1(1)"_s, u"2"_s);
                   type(window, u"Text1(2)"_s, u"1"_s);
                   click(window, u"Command2"_s);
               })
            << u"2等分して1個が青いタイル図、3等分して1個が青いタイル図"_s
            << u"Command1"_s << u"2等分して1個が青いタイル図、3等分して1個が青いタイル図"_s;
    }

    void drawingIsDescribed()
    {
        QFETCH(Opener, open);
        QFETCH(QList<double>, draws);
        QFETCH(Steps, lesson);
        QFETCH(QString, described);
        QFETCH(QString, restart);
        QFETCH(QString, restarted);
        MessageRecorder messages;
        std::optional<UniformSequence> problems;
        // When the row gives draws, a UniformSequence built from them lives until the row ends.
        // Rows with an empty list build none.
        if (!draws.isEmpty())
            problems.emplace(std::vector<double>(draws.begin(), draws.end()));
        const std::unique_ptr<QWidget> window(open(*program));

        // The window must start blank, so the description checked next comes from the steps alone.
        QCOMPARE(drawingDescription(window.get()), u"何もかかれていません"_s);
        lesson(window.get());
        QCOMPARE(drawingDescription(window.get()), described);
        // restart is a button name from the row. After Command2 the tool rows expect a blank
        // surface, while the quizzes' start buttons are expected to draw again.
        click(window.get(), restart);
        QCOMPARE(drawingDescription(window.get()), restarted);
    }

    void tabReachesEveryButtonAndBox_data() { addWindows(); }

    void tabReachesEveryButtonAndBox()
    {
        QFETCH(Opener, open);
        const std::unique_ptr<QWidget> window(open(*program));
        showActive(window.get());

        QList<QWidget *> unreached;
        // Every button and line edit at any depth, since findChildren searches recursively.
        for (QWidget *control : window->findChildren<QWidget *>())
            if (qobject_cast<QPushButton *>(control) || qobject_cast<QLineEdit *>(control))
                unreached.append(control);
        const qsizetype controls = unreached.size();
        // One pass more than there are controls. Each pass removes whatever has focus, then
        // presses Tab. With 3 controls, 4 readings are taken, enough to see all three even when
        // nothing has focus at first.
        for (qsizetype i = 0; i <= controls; ++i) {
            QWidget *focused = QApplication::focusWidget();
            unreached.removeAll(focused);
            // With no focus widget, the Tab goes to the window itself.
            QTest::keyClick(focused ? focused : window.get(), Qt::Key_Tab);
        }
        QVERIFY2(unreached.isEmpty(), qPrintable(namesOf(unreached)));
    }

    void enterAndSpacePressAButton_data() { addWindows(); }

    void enterAndSpacePressAButton()
    {
        QFETCH(Opener, open);
        MessageRecorder messages;
        const std::unique_ptr<QWidget> window(open(*program));
        showActive(window.get());

        // Each button gets all three keys in turn. The spy expects exactly one clicked signal per
        // key, three in all, or the failure names the button.
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            QSignalSpy pressed(button, &QPushButton::clicked);
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Enter);
            QTest::keyClick(button, Qt::Key_Space);
            QVERIFY2(pressed.count() == 3, qPrintable(button->objectName()));
        }
    }

    // F10 and Alt give the keyboard to the menu bar, whose arrows lead to
    // バージョン, the one item no button repeats.
    void launcherMenusOpenFromTheKeyboard()
    {
        auto &launcher = *qobject_cast<MainForm *>(program->show(u"mainForm"_s));
        showActive(&launcher);
        auto *menufile = launcher.findChild<QMenu *>(u"menufile"_s);

        // F10 must give focus to the menu bar and highlight menufile.
        QTest::keyClick(&launcher, Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), launcher.menuBar());
        QCOMPARE(launcher.menuBar()->activeAction(), menufile->menuAction());
        // Keys are sent to whatever has focus, which is the menu bar while it holds the keyboard.
        // Escape must leave no menu highlighted.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!launcher.menuBar()->activeAction());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(launcher.menuBar()->activeAction(), menufile->menuAction());
        // Two Right presses from menufile must reach the menu titled バージョン.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(launcher.menuBar()->activeAction());
        QCOMPARE(launcher.menuBar()->activeAction()->text(), u"バージョン"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // QTRY_VERIFY polls until a version window is visible or its timeout passes, since the
        // window may appear after this key press has returned.
        QTRY_VERIFY(versionWindowIsOpen());
    }

private:
    static void addWindows()
    {
        QTest::addColumn<Opener>("open");
        // One row per window from windows(), named by the window and carrying only its opener.
        for (const Window &window : windows())
            QTest::newRow(qPrintable(window.name)) << window.open;
    }

    static bool versionWindowIsOpen()
    {
        // True when any visible top-level widget is a FormVersion.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<FormVersion *>(window) && window->isVisible())
                return true;
        return false;
    }

    std::unique_ptr<Program> program;
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
