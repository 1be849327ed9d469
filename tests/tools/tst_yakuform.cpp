/*
 * Tests YakuForm, which reduces a fraction typed as a whole part, a numerator and a denominator:
 * each test fills the three boxes, clicks Command1 and checks the result labels, recorded
 * messages, focus and drawn primitives. A MessageRecorder member catches every message for the
 * object's lifetime, init builds and shows a fresh window and cleanup destroys it. Expected
 * drawings come from tile, and whole-window comparisons from snapshot, so a refused click is
 * checked to leave everything as it was.
 */
#include "tools/yakuform.h"

#include "windowsnapshot.h"

#include "kernel/widgets/layout.h"
#include "kernel/messages.h"
#include "numbers/tiles.h"
#include "support/recorders.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace windowsnapshot;

namespace {

// The window pictures n / d as tail does for a 2400-twip square at y = 5000,
// without tail's last strip line: the blue box's outline is the bottom edge.
tiles::Primitives tile(qint64 bunsi, qint64 bunbo, qint64 left)
{
    // tail's picture must end with its StripLines, or std::get throws std::bad_variant_access; for
    // 6/8 tail's count of lines is one more than the 8 the window draws.
    tiles::Primitives picture =
        tiles::tail({.bunbo = bunbo, .bunsi = bunsi, .ookisa = 2400, .kitenx = left, .kiteny = 5000});
    std::get<tiles::StripLines>(picture.back()).count -= 1;
    return picture;
}

} // namespace

class TestYakuForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test starts with no recorded messages and a newly shown window.
        messages.texts.clear();
        form = std::make_unique<YakuForm>();
        form->show();
    }

    void cleanup() { form.reset(); }

    void opensAsLaidOut()
    {
        QCOMPARE(form->windowTitle(), u"ピコル"_s);
        QCOMPARE(form->size(), QSize(677, 515));
        // Unlike Form1, this window can be resized.
        QVERIFY(form->minimumSize() != form->maximumSize());
        QCOMPARE(form->palette().color(QPalette::Window), kernel::systemColour(kernel::SystemColour::Menu));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(box(i)->text(), QString());
            QCOMPARE(box(i)->font().pointSizeF(), 48.0);
            QVERIFY(box(i)->alignment() & Qt::AlignHCenter);
        }
        QCOMPARE(box(0)->accessibleName(), u"整数の部分"_s);
        QCOMPARE(box(1)->accessibleName(), u"分子"_s);
        QCOMPARE(box(2)->accessibleName(), u"分母"_s);
        QCOMPARE(label(u"Label1(0)"_s)->caption(), u"="_s);
        QCOMPARE(label(u"Label1(0)"_s)->font().pointSizeF(), 48.0);
        QCOMPARE(label(u"Label3"_s)->caption(), u"□に数字を入力してください！"_s);
        QCOMPARE(label(u"Label3"_s)->font().pointSizeF(), 12.0);
        QCOMPARE(button(u"Command1"_s)->text(), u"答えをたしかめる"_s);
        QCOMPARE(button(u"Command1"_s)->font().pointSizeF(), 12.0);
        QVERIFY(bar(u"Line1(0)"_s)->isVisible());
        // The second bar and the second = stay hidden and blank until a result is shown.
        QVERIFY(bar(u"Line1(1)"_s)->isHidden());
        QCOMPARE(label(u"Label1(1)"_s)->caption(), QString());
        QVERIFY(drawn(form.get()).empty());
    }

    void focusStartsOnTheWholePartAndFollowsTheLayout()
    {
        // Focus starts in the whole-part box and Tab follows the boxes, then the three buttons.
        QCOMPARE(form->focusWidget(), box(0));
        QCOMPARE(tabWalk(6), (QStringList{u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"Command1"_s,
                                          u"Command2"_s, u"Command3"_s}));
    }

    // bunsi and bunbo are the entered fraction as drawn, reducedBunsi and reducedBunbo the result
    // divided by the greatest common divisor: 12/18 divided by 6 gives 2/3.
    void reduces_data()
    {
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<qint64>("bunsi");
        QTest::addColumn<qint64>("bunbo");
        QTest::addColumn<qint64>("reducedBunsi");
        QTest::addColumn<qint64>("reducedBunbo");

        QTest::newRow("2 6/8") << u"2"_s << u"6"_s << u"8"_s << 6LL << 8LL << 3LL << 4LL;
        QTest::newRow("3/7 is in lowest terms") << QString() << u"3"_s << u"7"_s << 3LL << 7LL << 3LL << 7LL;
        // A numerator equal to its denominator is accepted and gives 1/1, with the whole part 2
        // left unchanged.
        QTest::newRow("2 4/4 keeps its whole part") << u"2"_s << u"4"_s << u"4"_s << 4LL << 4LL << 1LL << 1LL;
        QTest::newRow("12/18") << QString() << u"12"_s << u"18"_s << 12LL << 18LL << 2LL << 3LL;
        // Compared as texts, 9 would come after 10 and be refused as greater than its denominator.
        QTest::newRow("9/10 compares numbers, not texts") << QString() << u"9"_s << u"10"_s << 9LL << 10LL << 9LL
                                                          << 10LL;
        QTest::newRow("whole part abc copied as typed") << u"abc"_s << u"2"_s << u"4"_s << 2LL << 4LL << 1LL << 2LL;
        QTest::newRow("whole part 1.5 copied as typed") << u"1.5"_s << u"3"_s << u"6"_s << 3LL << 6LL << 1LL << 2LL;
        // Blanks around 6 are accepted and 8.5 is read as 8, so 6/8 is drawn and reduced to 3/4.
        QTest::newRow("blanks and a point") << QString() << u" 6 "_s << u"8.5"_s << 6LL << 8LL << 3LL << 4LL;
        QTest::newRow("denominator 200") << QString() << u"1"_s << u"200"_s << 1LL << 200LL << 1LL << 200LL;
        // 32767 is accepted in a box; 32768 is refused in the refusal rows.
        QTest::newRow("32767/32767") << QString() << u"32767"_s << u"32767"_s << 32767LL << 32767LL << 1LL << 1LL;
        // 32749 shares no factor with 32767, so nothing is reduced.
        QTest::newRow("prime over 32767") << QString() << u"32749"_s << u"32767"_s << 32749LL << 32767LL << 32749LL
                                          << 32767LL;
    }

    void reduces()
    {
        QFETCH(QString, whole);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(qint64, bunsi);
        QFETCH(qint64, bunbo);
        QFETCH(qint64, reducedBunsi);
        QFETCH(qint64, reducedBunbo);

        type(whole, numerator, denominator);
        button(u"Command1"_s)->click();

        QCOMPARE(messages.texts, QStringList());
        // Label2(0) takes the whole part as typed, and Label1(1) shows = and bar Line1(1) appears
        // once a result exists.
        QCOMPARE(label(u"Label2(0)"_s)->caption(), whole);
        QCOMPARE(label(u"Label2(1)"_s)->caption(), QString::number(reducedBunsi));
        QCOMPARE(label(u"Label2(2)"_s)->caption(), QString::number(reducedBunbo));
        QCOMPARE(label(u"Label1(1)"_s)->caption(), u"="_s);
        QVERIFY(bar(u"Line1(1)"_s)->isVisible());
        // The entered fraction is drawn at x = 500 and the reduced one at 5000.
        QCOMPARE(pictureOf(drawn(form.get())),
                 pictureOf(tile(bunsi, bunbo, 500) + tile(reducedBunsi, reducedBunbo, 5000)));
        // The boxes keep what was typed.
        QCOMPARE(box(0)->text(), whole);
        QCOMPARE(box(1)->text(), numerator);
        QCOMPARE(box(2)->text(), denominator);
    }

    void drawsTheEnteredFractionLeftAndTheReducedOneInTheMiddle()
    {
        type(u"2"_s, u"6"_s, u"8"_s);
        button(u"Command1"_s)->click();
        // Each tile is a box rising from the bottom 7400 by bunsi strips of 2400 / bunbo, two side
        // lines, then the strip lines: 6/8 has strips 300 apart and a box top of 7400 − 6 × 300 =
        // 5600, 3/4 strips 600 apart and 7400 − 3 × 600 = 5600.
        const tiles::Primitives expected = {
            tiles::Box{500, 5600, 2900, 7400},   tiles::Line{500, 5000, 500, 7400},
            tiles::Line{2900, 5000, 2900, 7400}, tiles::StripLines{500, 5000, 2400, 300, 8},
            tiles::Box{5000, 5600, 7400, 7400},  tiles::Line{5000, 5000, 5000, 7400},
            tiles::Line{7400, 5000, 7400, 7400}, tiles::StripLines{5000, 5000, 2400, 600, 4},
        };
        QCOMPARE(pictureOf(drawn(form.get())), pictureOf(expected));
    }

    void twoHundredStripsLie12TwipsApart()
    {
        type({}, u"1"_s, u"200"_s);
        button(u"Command1"_s)->click();
        // Index 3 is the first tile's StripLines: 2400 / 200 = 12 twips apart, 200 lines.
        QCOMPARE(pictureOf({drawn(form.get())[3]}), pictureOf({tiles::StripLines{500, 5000, 2400, 12, 200}}));
    }

    void secondCheckDrawsOverTheFirst()
    {
        type(u"2"_s, u"6"_s, u"8"_s);
        button(u"Command1"_s)->click();
        type({}, u"1"_s, u"3"_s);
        button(u"Command1"_s)->click();

        // The second check's empty whole part clears Label2(0), and the list gains the two new
        // tiles after the two old ones, 1/3 being already in lowest terms.
        QCOMPARE(label(u"Label2(0)"_s)->caption(), QString());
        QCOMPARE(label(u"Label2(1)"_s)->caption(), u"1"_s);
        QCOMPARE(label(u"Label2(2)"_s)->caption(), u"3"_s);
        QCOMPARE(pictureOf(drawn(form.get())),
                 pictureOf(tile(6, 8, 500) + tile(3, 4, 5000) + tile(1, 3, 500) + tile(1, 3, 5000)));
    }

    void refusesAndLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused"); // the box handed back to the pupil, if any
        // What the numerator box must hold after the refusal: emptied in the rows expecting
        // numeratorAboveDenominator, as typed in the others.
        QTest::addColumn<QString>("numeratorAfter");

        const QString nothing;
        // An empty box takes the focus, the first of them when both are.
        QTest::newRow("numerator empty") << nothing << u"8"_s << messages::enterNumeratorAndDenominator
                                         << u"Text1(1)"_s << nothing;
        QTest::newRow("denominator empty") << u"6"_s << nothing << messages::enterNumeratorAndDenominator
                                           << u"Text1(2)"_s << u"6"_s;
        QTest::newRow("both empty") << nothing << nothing << messages::enterNumeratorAndDenominator << u"Text1(1)"_s
                                    << nothing;
        // A numerator of only blanks is not a number, unlike an empty one, which asks for both
        // entries.
        QTest::newRow("numerator of blanks") << u"  "_s << u"8"_s << messages::notANumber << u"Text1(1)"_s
                                             << u"  "_s;
        // 32768 is refused, one more than the 32767 accepted in reduces.
        QTest::newRow("numerator 32768") << u"32768"_s << u"8"_s << messages::notANumber << u"Text1(1)"_s
                                         << u"32768"_s;
        QTest::newRow("denominator abc") << u"1"_s << u"abc"_s << messages::notANumber << u"Text1(2)"_s << u"1"_s;
        // 5 is above 3, so the numerator is refused and its box emptied.
        QTest::newRow("5/3") << u"5"_s << u"3"_s << messages::numeratorAboveDenominator << u"Text1(1)"_s
                             << nothing;
        // 1 is above 0, so a zero denominator falls under the same message.
        QTest::newRow("1/0") << u"1"_s << u"0"_s << messages::numeratorAboveDenominator << u"Text1(1)"_s
                             << nothing;
        // The denominator test comes first: 0 over -1 gets its message, not the one below.
        QTest::newRow("0/-1") << u"0"_s << u"-1"_s << messages::numeratorAboveDenominator << u"Text1(1)"_s
                              << nothing;
        // 0 is not above 5, so the below-one check refuses it and the numerator text stays.
        QTest::newRow("0/5") << u"0"_s << u"5"_s << messages::numeratorBelowOne << u"Text1(1)"_s << u"0"_s;
        // 0 is not above 0, so here too it is the numerator below one that is reported.
        QTest::newRow("0/0") << u"0"_s << u"0"_s << messages::numeratorBelowOne << u"Text1(1)"_s << u"0"_s;
        QTest::newRow("-3/5") << u"-3"_s << u"5"_s << messages::numeratorBelowOne << u"Text1(1)"_s << u"-3"_s;
        // -5 is below -3, so the above-denominator check passes and the below-one check refuses.
        QTest::newRow("-5/-3") << u"-5"_s << u"-3"_s << messages::numeratorBelowOne << u"Text1(1)"_s << u"-5"_s;
    }

    void refusesAndLeavesTheWindowAsItWas()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        QFETCH(QString, numeratorAfter);

        // A result is on screen, and stays there.
        type(u"1"_s, u"6"_s, u"8"_s);
        button(u"Command1"_s)->click();
        type(u"7"_s, numerator, denominator);
        const QStringList before = snapshot(form.get());

        // Focus is put on the button first, so the focus check shows that the refusal itself moved
        // it to the box.
        button(u"Command1"_s)->setFocus();
        button(u"Command1"_s)->click();

        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(box(1)->text(), numeratorAfter);
        // An empty focused would skip the focus check; every current row names a box.
        if (!focused.isEmpty()) {
            auto *refused = kernel::control<QLineEdit>(form.get(), focused);
            QCOMPARE(form->focusWidget(), refused);
            QCOMPARE(refused->selectedText(), refused->text());
        }
        // The typed numerator is put back before comparing, because the numeratorAboveDenominator
        // rows empty it; everything else must match the snapshot taken before the click.
        box(1)->setText(numerator);
        QCOMPARE(snapshot(form.get()), before);
    }

    void startOverRestoresTheOpeningLook()
    {
        const QStringList opening = snapshot(form.get());
        type(u"2"_s, u"6"_s, u"8"_s);
        button(u"Command1"_s)->click();
        QVERIFY(snapshot(form.get()) != opening);

        button(u"Command2"_s)->click();

        QCOMPARE(snapshot(form.get()), opening);
        QVERIFY(drawn(form.get()).empty());
    }

    void typedAtTheKeyboard()
    {
        // Real key events: each Tab moves from box to box and then to Command1, Space presses it,
        // and 1 4/6 reduces to 1 2/3.
        QTest::keyClicks(box(0), u"1"_s);
        QTest::keyClick(box(0), Qt::Key_Tab);
        QTest::keyClicks(form->focusWidget(), u"4"_s);
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(form->focusWidget(), u"6"_s);
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form->focusWidget(), button(u"Command1"_s));
        QTest::keyClick(form->focusWidget(), Qt::Key_Space);

        QCOMPARE(label(u"Label2(0)"_s)->caption(), u"1"_s);
        QCOMPARE(label(u"Label2(1)"_s)->caption(), u"2"_s);
        QCOMPARE(label(u"Label2(2)"_s)->caption(), u"3"_s);
    }

    void endCloses()
    {
        // Here the closing button is Command3.
        button(u"Command3"_s)->click();
        QVERIFY(!form->isVisible());
    }

private:
    // Controls are found by object name, members of a control array being named like Text1(0).
    QLineEdit *box(int index) const { return kernel::control<QLineEdit>(form.get(), u"Text1(%1)"_s.arg(index)); }
    kernel::Label *label(const QString &name) const { return kernel::control<kernel::Label>(form.get(), name); }
    QPushButton *button(const QString &name) const { return kernel::control<QPushButton>(form.get(), name); }
    QWidget *bar(const QString &name) const { return kernel::control<QWidget>(form.get(), name); }

    void type(const QString &whole, const QString &numerator, const QString &denominator)
    {
        // All three boxes are written each time, so an empty argument clears a box.
        box(0)->setText(whole);
        box(1)->setText(numerator);
        box(2)->setText(denominator);
    }

    // The names of the controls that Tab visits, from the one with the focus.
    QStringList tabWalk(int steps) const
    {
        QStringList walk;
        QWidget *widget = form->focusWidget();
        for (int i = 0; i < steps; ++i) {
            walk << widget->objectName();
            // Keeps stepping along the focus chain until it reaches a widget that takes Tab focus
            // and is visible within the form.
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(form.get()));
        }
        return walk;
    }

    // Declared before form, so the window is destroyed while the message seam is still replaced.
    MessageRecorder messages;
    std::unique_ptr<YakuForm> form;
};

QTEST_MAIN(TestYakuForm)
#include "tst_yakuform.moc"
