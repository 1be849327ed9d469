// Typesetting on a small window of its own: "=", a mixed number, "+" and a
// second mixed number in one row, as the calculation windows show their converted
// problem.

#include "kernel/widgets/layout.h"
#include "kernel/widgets/typeset.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

constexpr unsigned result = kernel::AutoSize | kernel::Centred;

const kernel::Control table[] = {
    {u"Label1(0)"_s, Kind::Label, 300, 1320, 360, 720, u"="_s, 36, kernel::AutoSize},
    {u"Label2(7)"_s, Kind::Label, 780, 1320, 240, 720, {}, 36, result},
    {u"Label2(0)"_s, Kind::Label, 1380, 720, 240, 720, {}, 36, result},
    {u"Label2(1)"_s, Kind::Label, 1380, 1920, 240, 720, {}, 36, result},
    {u"Label1(1)"_s, Kind::Label, 2100, 1320, 360, 720, u"+"_s, 36, kernel::AutoSize},
    {u"Label2(8)"_s, Kind::Label, 2580, 1320, 240, 720, {}, 36, result},
    {u"Label2(2)"_s, Kind::Label, 3180, 720, 240, 720, {}, 36, result},
    {u"Label2(3)"_s, Kind::Label, 3180, 1920, 240, 720, {}, 36, result},
};

// Bars of 40 pixels, as the converted fractions have.
const kernel::Bar bars[] = {
    {u"Line1(0)"_s, 1140, 1740, 1680},
    {u"Line1(1)"_s, 2940, 3540, 1680},
};

const kernel::TypesetRow row{
    kernel::Sign{u"Label1(0)"_s},
    kernel::FractionUnit{u"Label2(7)"_s, u"Label2(0)"_s, u"Label2(1)"_s, u"Line1(0)"_s},
    kernel::Sign{u"Label1(1)"_s},
    kernel::FractionUnit{u"Label2(8)"_s, u"Label2(2)"_s, u"Label2(3)"_s, u"Line1(1)"_s},
};

// Where a label's text puts ink, in the window.
QRect ink(const kernel::Label *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QRect line = metrics.boundingRect(label->contentsRect(), static_cast<int>(label->alignment()), label->text());
    return metrics.tightBoundingRect(label->text()).translated(label->pos() + QPoint(line.x(), line.y() + metrics.ascent()));
}

} // namespace

class TestTypeset : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;

    kernel::Label *label(const QString &name) const { return kernel::control<kernel::Label>(window.get(), name); }
    QWidget *bar(int index) const { return kernel::control<QWidget>(window.get(), u"Line1(%1)"_s.arg(index)); }

    // Shows the first number as whole numerator/denominator and the second likewise.
    void show(const QStringList &first, const QStringList &second) const
    {
        const QStringList names{u"Label2(7)"_s, u"Label2(0)"_s, u"Label2(1)"_s,
                                u"Label2(8)"_s, u"Label2(2)"_s, u"Label2(3)"_s};
        const QStringList captions = first + second;
        for (qsizetype i = 0; i < names.size(); ++i)
            label(names[i])->setCaption(captions[i]);
    }

    // Every fraction centred on its bar, as long as its numbers and near it at any
    // size, its whole part level with the bar and half a digit left of it, all in one size; the
    // parts of the row apart.
    void verifyTypeset(double points) const
    {
        const struct {
            QString whole, numerator, denominator;
            int bar;
        } units[] = {{u"Label2(7)"_s, u"Label2(0)"_s, u"Label2(1)"_s, 0}, {u"Label2(8)"_s, u"Label2(2)"_s, u"Label2(3)"_s, 1}};
        // A sign and a number a third of a digit apart at least, so that "-" and "1"
        // do not read as "-1".
        const int apart = label(u"Label2(0)"_s)->fontMetrics().horizontalAdvance(u'0') / 3;
        int reached = ink(label(u"Label1(0)"_s)).right();
        for (const auto &unit : units) {
            const QRect line = bar(unit.bar)->geometry();
            const QRect whole = ink(label(unit.whole));
            QVERIFY2(whole.left() - reached >= apart, qPrintable(unit.whole));
            // Half a digit between the whole part and its bar: "11 3/6" is not "11−3/6".
            const double halfDigit = label(unit.whole)->fontMetrics().horizontalAdvance(u'0') / 2.0;
            QVERIFY2(line.left() - whole.right() - 1 >= halfDigit, qPrintable(unit.whole));
            QVERIFY(qAbs(whole.center().y() - line.center().y()) <= 1);
            for (const QString &name : {unit.whole, unit.numerator, unit.denominator})
                QCOMPARE(label(name)->font().pointSizeF(), points);
            for (const QString &name : {unit.numerator, unit.denominator}) {
                const QRect number = ink(label(name));
                QVERIFY2(number.left() > line.left() && number.right() < line.right(), qPrintable(name));
                QVERIFY2(qAbs(number.center().x() - line.center().x()) <= 1, qPrintable(name));
                const int apart = name == unit.numerator ? line.top() - number.bottom() : number.top() - line.bottom();
                QVERIFY2(apart > 0 && apart <= 0.75 * number.height(), qPrintable(name));
            }
            reached = line.right();
            if (unit.bar == 0) {
                const QRect plus = ink(label(u"Label1(1)"_s));
                QVERIFY(plus.left() - reached >= apart);
                QCOMPARE(label(u"Label1(1)"_s)->font().pointSizeF(), points);
                reached = plus.right();
            }
        }
        QVERIFY(reached < window->width());
        QVERIFY(apart > 0);
    }

private slots:
    void init()
    {
        kernel::Zoom::instance().setAvailableArea(QSize(4000, 3000));
        window = std::make_unique<QWidget>();
        kernel::setUpWindow(window.get(), u"窓"_s, 9000, 3000, kernel::Frame::FixedSingle);
        kernel::build(window.get(), table, bars);
        kernel::typesetRows(window.get(), {row});
    }

    void cleanup()
    {
        window.reset();
        kernel::Zoom::instance().setPercent(100);
        kernel::Zoom::instance().setAvailableArea({});
    }

    void rowsAreKnownByTheirWindow()
    {
        const std::vector<kernel::TypesetRow> rows = kernel::typesetRowsOf(window.get());
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows.front().size(), row.size());
        QWidget plain;
        QVERIFY(kernel::typesetRowsOf(&plain).empty());
    }

    // Numbers that fit the table's places stand in them: the bars keep their place
    // and length, the "+" its place.
    void smallNumbersKeepTheTablesPlaces()
    {
        const QPoint plus = label(u"Label1(1)"_s)->pos();
        show({{}, u"1"_s, u"2"_s}, {{}, u"3"_s, u"4"_s});
        QCOMPARE(bar(0)->geometry(), QRect(76, 111, 40, 3));
        QCOMPARE(bar(1)->geometry(), QRect(196, 111, 40, 3));
        QCOMPARE(label(u"Label1(1)"_s)->pos(), plus);
        QCOMPARE(label(u"Label2(0)"_s)->y(), 48);
        QCOMPARE(label(u"Label2(1)"_s)->y(), 128);
        for (const char *name : {"Label2(0)", "Label2(1)", "Label2(2)", "Label2(3)"})
            QVERIFY2(qAbs(ink(label(QString::fromLatin1(name))).center().x()
                          - bar(name[7] < '2' ? 0 : 1)->geometry().center().x()) <= 1,
                     name);
    }

    // Wider numbers lengthen their bar and push what follows to the right, at full
    // size while the row stays inside the window; beyond that the whole row
    // shrinks by one factor.
    void widerNumbersGrowTheUnitAndMoveTheRow_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("fullSize");

        QTest::newRow("one digit") << QStringList{u"2"_s, u"1"_s, u"6"_s} << QStringList{u"1"_s, u"3"_s, u"4"_s} << true;
        QTest::newRow("whole part 300") << QStringList{u"300"_s, u"59"_s, u"60"_s}
                                        << QStringList{u"299"_s, u"58"_s, u"59"_s} << true;
        QTest::newRow("five digits") << QStringList{u"1"_s, u"39601"_s, u"39800"_s}
                                     << QStringList{u"2"_s, u"200"_s, u"39800"_s} << true;
        QTest::newRow("ten digits") << QStringList{u"32767"_s, u"1073610756"_s, u"1073643522"_s}
                                    << QStringList{u"32767"_s, u"32767"_s, u"1073643522"_s} << false;
    }

    void widerNumbersGrowTheUnitAndMoveTheRow()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, fullSize);

        show(first, second);
        const double points = label(u"Label2(0)"_s)->font().pointSizeF();
        QCOMPARE(points == 36.0, fullSize);
        verifyTypeset(points);
        QCOMPARE(label(u"Label1(0)"_s)->font().pointSizeF(), points);
        QCOMPARE(label(u"Label1(0)"_s)->x(), 20); // the row starts where the table starts it

        // Back to small numbers, back to the table's places at full size.
        show({{}, u"1"_s, u"2"_s}, {{}, u"3"_s, u"4"_s});
        QCOMPARE(bar(1)->geometry(), QRect(196, 111, 40, 3));
        QCOMPARE(label(u"Label2(2)"_s)->font().pointSizeF(), 36.0);
    }

    // A change of zoom sets the row again at the new scale.
    void zoomSetsTheRowAgain()
    {
        show({u"300"_s, u"39601"_s, u"39800"_s}, {u"299"_s, u"200"_s, u"39800"_s});
        const int length = bar(0)->width();
        kernel::Zoom::instance().setPercent(200);
        QCOMPARE(kernel::scaleOf(window.get()).factor, 2.0);
        verifyTypeset(label(u"Label2(0)"_s)->font().pointSizeF());
        QVERIFY(qAbs(bar(0)->width() - 2 * length) <= 4);
        kernel::Zoom::instance().setPercent(100);
        QCOMPARE(bar(0)->width(), length);
    }

    // A bar shown after its numbers counts in the row at once: it reaches past
    // them, and the "+" keeps clear of it.
    void aBarShownLaterJoinsTheRow()
    {
        bar(0)->hide();
        show({u"12"_s, u"123456"_s, u"123457"_s}, {u"1"_s, u"3"_s, u"4"_s});
        const int plus = label(u"Label1(1)"_s)->x();
        bar(0)->show();
        QVERIFY(label(u"Label1(1)"_s)->x() > plus);
        verifyTypeset(36);
    }
};

QTEST_MAIN(TestTypeset)
#include "tst_typeset.moc"
