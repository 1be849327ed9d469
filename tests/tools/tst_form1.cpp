/*
 * Drives Form1 as a pupil would: each test fills the six boxes with setText, clicks a button and
 * compares label captions, recorded messages, focus and the list of drawn primitives with what is
 * expected. A MessageRecorder member lives as long as the test object, so no message box opens and
 * every message lands in messages.texts. init clears it and builds a fresh window on zeroed
 * Variables, which cleanup destroys. Drawings are compared through pictureOf and whole windows
 * through snapshot, so a refused click is checked to change nothing at all.
 */
#include "tools/form1.h"

#include "windowsnapshot.h"

#include "kernel/widgets/layout.h"
#include "kernel/messages.h"
#include "numbers/tiles.h"
#include "support/recorders.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace windowsnapshot;

namespace {

// The boxes in index order: Text1(0) first numerator, Text1(1) first denominator,
// Text1(2) second numerator, Text1(3) second denominator, Text1(4) and Text1(5)
// the whole parts.
struct Entries {
    QString n1, d1, n2, d2;
    // Left empty by default, so four-value braces stand for fractions without whole parts, and
    // type() then clears boxes 4 and 5.
    QString whole1 = {};
    QString whole2 = {};
};

// What 通分(分母・分子） draws: the stacks of each whole part above both of its
// fractions, then the converted fractions and the entered ones.
tiles::Primitives conversionPicture(qint64 stack1, qint64 stack2, qint64 m, qint64 c1, qint64 c2, qint64 n1,
                                    qint64 d1, qint64 n2, qint64 d2)
{
    // A stack of maisuu squares with its left edge at tkitenx; the stacks test shows each further
    // square set 50 twips right and down, so 2 squares at 3000 give boxes at 3000 and 3050.
    const auto stack = [](qint64 maisuu, qint64 left) { return tiles::tail2({.maisuu = maisuu, .tkitenx = left}); };
    // Every fraction is a 1500-twip square with its top at y = 5000; only bunbo, bunsi and the
    // left edge vary.
    const auto tile = [](qint64 bunsi, qint64 bunbo, qint64 left) {
        return tiles::tail({.bunbo = bunbo, .bunsi = bunsi, .ookisa = 1500, .kitenx = left, .kiteny = 5000});
    };
    // The order of the sum is the drawing order: the first whole part's stack above the entered
    // fraction (900) and the converted one (5300), the same for the second (3000, 7200), then the
    // converted tiles over m at 5000 and 7000, then the entered tiles at 500 and 2500.
    return stack(stack1, 900) + stack(stack1, 5300) + stack(stack2, 3000) + stack(stack2, 7200)
           + tile(c1, m, 5000) + tile(c2, m, 7000) + tile(n1, d1, 500) + tile(n2, d2, 2500);
}

} // namespace

// Registers Entries with the meta-type system, which QTest columns and QFETCH need to hold it.
Q_DECLARE_METATYPE(Entries)

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The window writes into variables, which the test expects to outlive it, so they are
        // zeroed here for each test.
        messages.texts.clear();
        variables = {};
        form = std::make_unique<Form1>(variables);
        form->show();
    }

    // Destroying the window after each test keeps one test's drawings and focus from reaching the
    // next.
    void cleanup() { form.reset(); }

    void opensAsLaidOut()
    {
        QCOMPARE(form->windowTitle(), u"ナムリ"_s);
        QCOMPARE(form->size(), QSize(595, 481));
        // Equal minimum and maximum sizes make the window fixed in size.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->palette().color(QPalette::Window), kernel::systemColour(kernel::SystemColour::ButtonFace));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(box(i)->text(), QString());
            QCOMPARE(box(i)->font().pointSizeF(), 36.0);
            QVERIFY(box(i)->alignment() & Qt::AlignHCenter);
            QVERIFY(!box(i)->accessibleName().isEmpty());
        }
        QCOMPARE(label(u"Label1(1)"_s)->palette().color(QPalette::WindowText),
                 kernel::systemColour(kernel::SystemColour::TooltipText));
        QCOMPARE(button(u"Command1"_s)->text(), u"通分(分母）"_s);
        QCOMPARE(button(u"Command3"_s)->text(), u"通分(分母・分子）"_s);
        QCOMPARE(button(u"Command3"_s)->font().pointSizeF(), 12.0);
        for (int i = 0; i < 4; ++i)
            QVERIFY(kernel::control<QWidget>(form.get(), u"Line1(%1)"_s.arg(i))->isVisible());
        // A freshly opened window has drawn nothing.
        QVERIFY(drawn(form.get()).empty());
    }

    void focusStartsOnTheFirstNumeratorAndVisitsTheWholePartsAfterTheButtons()
    {
        // The whole-part boxes Text1(4) and Text1(5) come after the first three buttons in the Tab
        // order, not beside the fraction boxes.
        QCOMPARE(form->focusWidget(), box(0));
        QCOMPARE(tabWalk(10), (QStringList{u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(2)"_s, u"Text1(3)"_s,
                                           u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Text1(4)"_s,
                                           u"Text1(5)"_s, u"Command4"_s}));
    }

    // m is the common denominator and c1, c2 the converted numerators; in every row m is the least
    // common multiple of the denominators, so 4/6 and 3/4 give 12, not 24, with c1 = 4 × 2 = 8 and
    // c2 = 3 × 3 = 9.
    void converts_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<qint64>("m");
        QTest::addColumn<qint64>("c1");
        QTest::addColumn<qint64>("c2");
        QTest::addColumn<qint64>("stack1"); // squares drawn for each whole part
        QTest::addColumn<qint64>("stack2");

        QTest::newRow("1/2 and 1/3") << Entries{u"1"_s, u"2"_s, u"1"_s, u"3"_s} << 6LL << 3LL << 2LL << 0LL << 0LL;
        QTest::newRow("3/4 and 1/4") << Entries{u"3"_s, u"4"_s, u"1"_s, u"4"_s} << 4LL << 3LL << 1LL << 0LL << 0LL;
        QTest::newRow("1/2 and 3/8") << Entries{u"1"_s, u"2"_s, u"3"_s, u"8"_s} << 8LL << 4LL << 3LL << 0LL << 0LL;
        QTest::newRow("1 1/2 and 2 1/3") << Entries{u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s, u"2"_s} << 6LL << 3LL
                                         << 2LL << 1LL << 2LL;
        // Whole parts 0 and -1 draw no squares, while their labels still show the text as typed.
        QTest::newRow("whole parts 0 and -1") << Entries{u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"0"_s, u"-1"_s} << 6LL
                                              << 3LL << 2LL << 0LL << 0LL;
        // A typed 1.5 draws two squares but its label keeps 1.5; the empty second box draws none.
        QTest::newRow("whole part 1.5 as typed, 2 squares")
            << Entries{u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1.5"_s, {}} << 6LL << 3LL << 2LL << 2LL << 0LL;
        // Blanks around a whole part are accepted: " 3 " draws three squares and its label shows
        // the blanks too.
        QTest::newRow("whole part with blanks") << Entries{u"1"_s, u"2"_s, u"1"_s, u"3"_s, {}, u" 3 "_s} << 6LL
                                                << 3LL << 2LL << 0LL << 3LL;
        // A numerator above its denominator is allowed here: 5/3 becomes 10/6.
        QTest::newRow("5/3 and 1/2") << Entries{u"5"_s, u"3"_s, u"1"_s, u"2"_s} << 6LL << 10LL << 3LL << 0LL << 0LL;
        // Numerator 0 is accepted and stays 0, over 10.
        QTest::newRow("numerator 0") << Entries{u"0"_s, u"5"_s, u"1"_s, u"2"_s} << 10LL << 0LL << 5LL << 0LL << 0LL;
        QTest::newRow("4/6 and 3/4") << Entries{u"4"_s, u"6"_s, u"3"_s, u"4"_s} << 12LL << 8LL << 9LL << 0LL << 0LL;
        // 32767 and 32766 share no factor, so m is their product 1073643522 and each numerator is
        // multiplied by the other denominator; values this large are why the columns are qint64.
        QTest::newRow("1/32767 and 1/32766") << Entries{u"1"_s, u"32767"_s, u"1"_s, u"32766"_s} << 1073643522LL
                                             << 32766LL << 32767LL << 0LL << 0LL;
        // 32765 × 32767 = 1073610755, and a numerator equal to its denominator converts to m
        // itself.
        QTest::newRow("32767/32767 and 32765/32766")
            << Entries{u"32767"_s, u"32767"_s, u"32765"_s, u"32766"_s} << 1073643522LL << 1073643522LL
            << 1073610755LL << 0LL << 0LL;
    }

    void converts()
    {
        QFETCH(Entries, entries);
        QFETCH(qint64, m);
        QFETCH(qint64, c1);
        QFETCH(qint64, c2);
        QFETCH(qint64, stack1);
        QFETCH(qint64, stack2);

        type(entries);
        button(u"Command3"_s)->click();

        QCOMPARE(messages.texts, QStringList());
        // Label2(7) and Label2(8) show the whole parts exactly as typed, Label2(1) and Label2(3)
        // both show m, Label2(0) and Label2(2) the converted numerators.
        QCOMPARE(label(u"Label2(7)"_s)->caption(), entries.whole1);
        QCOMPARE(label(u"Label2(8)"_s)->caption(), entries.whole2);
        QCOMPARE(label(u"Label2(1)"_s)->caption(), QString::number(m));
        QCOMPARE(label(u"Label2(3)"_s)->caption(), QString::number(m));
        QCOMPARE(label(u"Label2(0)"_s)->caption(), QString::number(c1));
        QCOMPARE(label(u"Label2(2)"_s)->caption(), QString::number(c2));
        // The entered fractions are rebuilt from the same texts read as integers, to form the
        // expected picture.
        const qint64 n1 = entries.n1.toLongLong(), d1 = entries.d1.toLongLong();
        const qint64 n2 = entries.n2.toLongLong(), d2 = entries.d2.toLongLong();
        // Comparing the string forms of both pictures checks every primitive and its place in the
        // drawing order.
        QCOMPARE(pictureOf(drawn(form.get())), pictureOf(conversionPicture(stack1, stack2, m, c1, c2, n1, d1, n2, d2)));
    }

    // With whole parts 1 and 2 and fractions 1/2 and 1/3, checks exact coordinates; stacks come
    // first, as 800-twip squares with tops at 3800.
    void stacksLieAboveTheirFractionsAndTilesAt500To7000()
    {
        type({u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s, u"2"_s});
        button(u"Command3"_s)->click();
        const tiles::Primitives picture = drawn(form.get());
        // Entries 0 to 5: one square at 900 and one at 5300 for whole part 1, then two squares
        // each at 3000 and 7200 for whole part 2.
        QCOMPARE(pictureOf({picture.begin(), picture.begin() + 6}),
                 pictureOf({tiles::Box{900, 3800, 1700, 4600}, tiles::Box{5300, 3800, 6100, 4600},
                            tiles::Box{3000, 3800, 3800, 4600}, tiles::Box{3050, 3850, 3850, 4650},
                            tiles::Box{7200, 3800, 8000, 4600}, tiles::Box{7250, 3850, 8050, 4650}}));
        // 3 of 6 strips at x = 5000, 2 of 6 at 7000, 1 of 2 at 500, 1 of 3 at 2500.
        QCOMPARE(pictureOf({picture[6], picture[9]}),
                 pictureOf({tiles::Box{5000, 5750, 6500, 6500}, tiles::StripLines{5000, 5000, 1500, 250, 7}}));
        QCOMPARE(pictureOf({picture[10], picture[14], picture[18]}),
                 pictureOf({tiles::Box{7000, 6000, 8500, 6500}, tiles::Box{500, 5750, 2000, 6500},
                            tiles::Box{2500, 6000, 4000, 6500}}));
    }

    // With 1073643522 strips in a 1500-twip square, the lines lie far closer together than one
    // pixel at 15 twips per pixel.
    void hugeCommonDenominatorDrawsLightly()
    {
        type({u"1"_s, u"32767"_s, u"1"_s, u"32766"_s});
        button(u"Command3"_s)->click();
        const QImage picture = form->grab().toImage();
        // Strip lines far closer than a pixel are thinned out: the square shows
        // its colours, a line only here and there.
        int black = 0;
        // Samples the pixel column at x = 5500 twips, inside the converted tile, from 2 pixels
        // below its top to 2 pixels above its bottom, so the outline is left out: rows 335 to 430.
        for (int y = 5000 / 15 + 2; y < 6500 / 15 - 2; ++y)
            black += picture.pixel(5500 / 15, y) == qRgb(0, 0, 0);
        // Passes only while black pixels stay under a third of the 100 pixels a 1500-twip column
        // spans, that is at most 33; the failure message gives the count.
        QVERIFY2(3 * black < 1500 / 15, qPrintable(QString::number(black)));
    }

    // Command1 finds only the common denominator: numerators are not read, so x or -1 cause no
    // message, and whole parts are copied even when they are not numbers.
    void commonDenominatorOnly_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("m");

        QTest::newRow("1/2 and 1/3 without numerators") << Entries{{}, u"2"_s, {}, u"3"_s} << u"6"_s;
        QTest::newRow("numerators not read") << Entries{u"x"_s, u"4"_s, u"-1"_s, u"4"_s} << u"4"_s;
        QTest::newRow("whole parts copied as typed") << Entries{{}, u"2"_s, {}, u"8"_s, u"abc"_s, u"1.5"_s} << u"8"_s;
        // 4 and 6 give 12, their least common multiple, not their product 24.
        QTest::newRow("4 and 6") << Entries{{}, u"4"_s, {}, u"6"_s, u"1"_s} << u"12"_s;
        QTest::newRow("32767 and 32766") << Entries{{}, u"32767"_s, {}, u"32766"_s} << u"1073643522"_s;
    }

    void commonDenominatorOnly()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, m);

        type(entries);
        button(u"Command1"_s)->click();

        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(label(u"Label2(1)"_s)->caption(), m);
        QCOMPARE(label(u"Label2(3)"_s)->caption(), m);
        QCOMPARE(label(u"Label2(7)"_s)->caption(), entries.whole1);
        QCOMPARE(label(u"Label2(8)"_s)->caption(), entries.whole2);
        // The converted numerator labels stay empty and nothing is drawn.
        QCOMPARE(label(u"Label2(0)"_s)->caption(), QString());
        QCOMPARE(label(u"Label2(2)"_s)->caption(), QString());
        QVERIFY(drawn(form.get()).empty());
    }

    void commonDenominatorAfterFullConversionKeepsNumeratorsAndDrawings()
    {
        type({u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s});
        button(u"Command3"_s)->click();
        const QStringList picture = pictureOf(drawn(form.get()));

        type({u"1"_s, u"4"_s, u"1"_s, u"6"_s});
        button(u"Command1"_s)->click();

        // Only the denominator and whole-part labels change: 12 is the least common multiple of 4
        // and 6, while the converted numerators 3 and 2 and the picture stay from the first
        // conversion.
        QCOMPARE(label(u"Label2(1)"_s)->caption(), u"12"_s);
        QCOMPARE(label(u"Label2(3)"_s)->caption(), u"12"_s);
        QCOMPARE(label(u"Label2(0)"_s)->caption(), u"3"_s);
        QCOMPARE(label(u"Label2(2)"_s)->caption(), u"2"_s);
        // Label2(7) empties because the second typing left the first whole part blank.
        QCOMPARE(label(u"Label2(7)"_s)->caption(), QString());
        QCOMPARE(pictureOf(drawn(form.get())), picture);
    }

    void secondConversionDrawsOverTheFirst()
    {
        type({u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"2"_s});
        button(u"Command3"_s)->click();
        type({u"3"_s, u"4"_s, u"1"_s, u"4"_s});
        button(u"Command3"_s)->click();

        // Drawings accumulate: the second conversion's primitives follow the first's in the list
        // instead of replacing them; the first had whole part 2, the second none.
        QCOMPARE(pictureOf(drawn(form.get())), pictureOf(conversionPicture(2, 0, 6, 3, 2, 1, 2, 1, 3)
                                                         + conversionPicture(0, 0, 4, 3, 1, 3, 4, 1, 4)));
    }

    // The rows show the order of the checks: both denominators first, then both numerators, then
    // the whole parts, the first box before the second each time; the first box that fails takes
    // the focus.
    void refusesAndLeavesTheWindowAsItWas_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");

        const QString denominatorOnly = u"Command1"_s;
        const QString full = u"Command3"_s;
        QTest::newRow("通分(分母）, first denominator empty")
            << denominatorOnly << Entries{u"1"_s, {}, u"1"_s, u"3"_s} << messages::notANumber << u"Text1(1)"_s;
        QTest::newRow("通分(分母）, second denominator x")
            << denominatorOnly << Entries{u"1"_s, u"2"_s, u"1"_s, u"x"_s} << messages::notANumber << u"Text1(3)"_s;
        // 40000 is refused as not a number, while 32767 is accepted in converts.
        QTest::newRow("通分(分母）, first denominator 40000")
            << denominatorOnly << Entries{u"1"_s, u"40000"_s, u"1"_s, u"3"_s} << messages::notANumber
            << u"Text1(1)"_s;
        QTest::newRow("通分(分母）, first denominator 0")
            << denominatorOnly << Entries{u"1"_s, u"0"_s, u"1"_s, u"3"_s} << messages::denominatorBelowOne
            << u"Text1(1)"_s;
        QTest::newRow("通分(分母）, second denominator -2")
            << denominatorOnly << Entries{u"1"_s, u"2"_s, u"1"_s, u"-2"_s} << messages::denominatorBelowOne
            << u"Text1(3)"_s;
        // With both denominators 0, the first takes the focus.
        QTest::newRow("通分(分母）, both denominators 0")
            << denominatorOnly << Entries{u"1"_s, u"0"_s, u"1"_s, u"0"_s} << messages::denominatorBelowOne
            << u"Text1(1)"_s;
        QTest::newRow("通分(分母・分子）, first denominator 0")
            << full << Entries{u"1"_s, u"0"_s, u"1"_s, u"3"_s} << messages::denominatorBelowOne << u"Text1(1)"_s;
        // An unreadable numerator goes unreported while a denominator is below one.
        QTest::newRow("通分(分母・分子）, denominators before numerators")
            << full << Entries{u"x"_s, u"2"_s, u"1"_s, u"0"_s} << messages::denominatorBelowOne << u"Text1(3)"_s;
        QTest::newRow("通分(分母・分子）, first numerator empty")
            << full << Entries{{}, u"2"_s, u"1"_s, u"3"_s} << messages::notANumber << u"Text1(0)"_s;
        // Only a negative numerator is refused; 0 is accepted in converts.
        QTest::newRow("通分(分母・分子）, second numerator -1")
            << full << Entries{u"1"_s, u"2"_s, u"-1"_s, u"3"_s} << messages::numeratorBelowZero << u"Text1(2)"_s;
        // An unreadable second numerator is reported before the unreadable whole part b.
        QTest::newRow("通分(分母・分子）, numerators before whole parts")
            << full << Entries{u"1"_s, u"2"_s, u"a"_s, u"3"_s, u"b"_s} << messages::notANumber << u"Text1(2)"_s;
        QTest::newRow("通分(分母・分子）, first whole part abc")
            << full << Entries{u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"abc"_s, u"2"_s} << messages::notANumber
            << u"Text1(4)"_s;
        // A whole part of a single blank is refused, though an empty one or one padded with blanks
        // is accepted.
        QTest::newRow("通分(分母・分子）, first whole part a blank")
            << full << Entries{u"1"_s, u"2"_s, u"1"_s, u"3"_s, u" "_s} << messages::notANumber << u"Text1(4)"_s;
        QTest::newRow("通分(分母・分子）, second whole part 1.2.3")
            << full << Entries{u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s, u"1.2.3"_s} << messages::notANumber
            << u"Text1(5)"_s;
    }

    void refusesAndLeavesTheWindowAsItWas()
    {
        QFETCH(QString, button);
        QFETCH(Entries, entries);
        QFETCH(QString, message);
        QFETCH(QString, focused);

        // A conversion is on screen, and stays there.
        type({u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s, u"2"_s});
        // this-> is needed because the QFETCH above declares a local QString named button that
        // hides the member function.
        this->button(u"Command3"_s)->click();
        type(entries);
        // The snapshot is taken after typing, so comparing with it proves the click left every
        // caption, box text and drawing as they were.
        const QStringList before = snapshot(form.get());

        this->button(button)->click();

        QCOMPARE(messages.texts, QStringList{message});
        // The control named by focused is looked up as a QLineEdit; every row names one of the six
        // boxes.
        auto *refused = kernel::control<QLineEdit>(form.get(), focused);
        QCOMPARE(form->focusWidget(), refused);
        QCOMPARE(refused->selectedText(), refused->text());
        QCOMPARE(snapshot(form.get()), before);
    }

    // Command2 must bring the whole window back to its opening snapshot and empty the list of
    // drawn primitives.
    void startOverRestoresTheOpeningLook()
    {
        const QStringList opening = snapshot(form.get());
        type({u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"1"_s, u"2"_s});
        button(u"Command3"_s)->click();
        QVERIFY(snapshot(form.get()) != opening);

        button(u"Command2"_s)->click();

        QCOMPARE(snapshot(form.get()), opening);
        QVERIFY(drawn(form.get()).empty());
    }

    // Form1 keeps its working values in the Variables given to it, and after the window is
    // destroyed they hold the values of the last tile and the last stack drawn.
    void variablesOutliveTheWindow()
    {
        type({u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"4"_s, u"2"_s});
        button(u"Command3"_s)->click();
        form.reset();

        // The last diagram drawn was the second entered fraction, the last stack the second whole part.
        QCOMPARE(variables.bunbo, 3);
        QCOMPARE(variables.bunsi, 1);
        // kitenx 2500 and ookisa 1500 belong to the second entered tile, the last tile in
        // conversionPicture's order.
        QCOMPARE(variables.kitenx, 2500);
        QCOMPARE(variables.kiteny, 5000);
        QCOMPARE(variables.ookisa, 1500);
        // maisuu 2 and tkitenx 7200 belong to the second whole part's stack above the converted
        // fraction, the last stack drawn.
        QCOMPARE(variables.maisuu, 2);
        QCOMPARE(variables.tkitenx, 7200);

        // A new window built on the same, non-zero variables still opens blank, so the variables
        // do not bring back the screen.
        form = std::make_unique<Form1>(variables);
        QCOMPARE(box(0)->text(), QString());
        QVERIFY(drawn(form.get()).empty());
    }

    void endCloses()
    {
        button(u"Command4"_s)->click();
        // Command4 leaves the window no longer visible.
        QVERIFY(!form->isVisible());
    }

private:
    // Controls are found by object name, members of a control array being named like Text1(0).
    QLineEdit *box(int index) const { return kernel::control<QLineEdit>(form.get(), u"Text1(%1)"_s.arg(index)); }
    kernel::Label *label(const QString &name) const { return kernel::control<kernel::Label>(form.get(), name); }
    QPushButton *button(const QString &name) const { return kernel::control<QPushButton>(form.get(), name); }

    void type(const Entries &entries)
    {
        // Every call writes all six boxes, so fields left empty clear what an earlier call typed.
        const QString texts[] = {entries.n1, entries.d1, entries.n2, entries.d2, entries.whole1, entries.whole2};
        for (int i = 0; i < 6; ++i)
            box(i)->setText(texts[i]);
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

    // Declared before variables and form, so it is destroyed after both and the message seam stays
    // replaced while any window exists; variables likewise outlives form.
    MessageRecorder messages;
    Form1::Variables variables;
    std::unique_ptr<Form1> form;
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
