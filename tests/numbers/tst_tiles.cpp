/*
 * Checks the drawing lists for the tile diagram and the stack of squares. tail turns a fraction, a
 * size and a corner into a box, the square's two side lines and one set of strip lines. tail2
 * turns a count into cascading squares, with a count label once there are ten or more. Whole lists
 * are compared with QCOMPARE, so the order of the primitives is part of what is checked. A
 * QTest::toString for Primitive lets a failing comparison print each primitive with its
 * coordinates.
 */
#include "numbers/tiles.h"

#include <QTest>

using namespace tiles;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(tiles::Primitives)
Q_DECLARE_METATYPE(tiles::Inputs)

namespace QTest {
// QTest frees the returned text with delete[], so each branch copies its QByteArray with qstrdup
// instead of handing out the data of a temporary.
template <>
char *toString(const tiles::Primitive &primitive)
{
    return std::visit(
        [](const auto &shape) -> char * {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape, StripLines>)
                return qstrdup(QByteArray("Strips(" + QByteArray::number(shape.x) + ", " + QByteArray::number(shape.y)
                                          + ", w " + QByteArray::number(shape.width) + ", every "
                                          + QByteArray::number(shape.spacing) + " x " + QByteArray::number(shape.count)
                                          + ")")
                                   .constData());
            else if constexpr (std::is_same_v<Shape, Text>)
                return qstrdup(QByteArray("Text(" + QByteArray::number(shape.x) + ", " + QByteArray::number(shape.y)
                                          + ", " + QByteArray::number(shape.width) + " x " + QByteArray::number(shape.height) + ", " + shape.text.toUtf8()
                                          + ")")
                                   .constData());
            else
                return qstrdup(QByteArray(QByteArray(std::is_same_v<Shape, Box> ? "Box(" : "Line(")
                                          + QByteArray::number(shape.x1) + ", " + QByteArray::number(shape.y1) + ")-("
                                          + QByteArray::number(shape.x2) + ", " + QByteArray::number(shape.y2) + ")")
                                   .constData());
        },
        primitive);
}
} // namespace QTest

class TestTiles : public QObject
{
    Q_OBJECT

private slots:
    void tileDiagram_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Primitives>("expected");

        // The box top is kiteny + ookisa × (bunbo − bunsi) / bunbo, here 5000 + 1500 × 1/3 = 5500,
        // down to the bottom at 6500; strips are ookisa / bunbo = 500 apart, bunbo + 1 = 4 of
        // them.
        QTest::newRow("2 of 3 at 500") << Inputs{.bunbo = 3, .bunsi = 2, .ookisa = 1500, .kitenx = 500, .kiteny = 5000}
                                       << Primitives{Box{500, 5500, 2000, 6500}, Line{500, 5000, 500, 6500},
                                                     Line{2000, 5000, 2000, 6500}, StripLines{500, 5000, 1500, 500, 4}};
        QTest::newRow("no blue strip: the box lies on the bottom edge")
            << Inputs{.bunbo = 4, .bunsi = 0, .ookisa = 1500, .kitenx = 0, .kiteny = 0}
            << Primitives{Box{0, 1500, 1500, 1500}, Line{0, 0, 0, 1500}, Line{1500, 0, 1500, 1500},
                          StripLines{0, 0, 1500, 375, 5}};
        QTest::newRow("all blue") << Inputs{.bunbo = 1, .bunsi = 1, .ookisa = 2400, .kitenx = 5000, .kiteny = 5000}
                                  << Primitives{Box{5000, 5000, 7400, 7400}, Line{5000, 5000, 5000, 7400},
                                                Line{7400, 5000, 7400, 7400}, StripLines{5000, 5000, 2400, 2400, 2}};
        // 5/3 puts the top at 5000 + 1500 × (3 − 5)/3 = 4000, above the square's top at 5000, and
        // the next row's -1/3 gives 5000 + 1500 × 4/3 = 7000.
        QTest::newRow("improper: the box reaches above the square")
            << Inputs{.bunbo = 3, .bunsi = 5, .ookisa = 1500, .kitenx = 500, .kiteny = 5000}
            << Primitives{Box{500, 4000, 2000, 6500}, Line{500, 5000, 500, 6500}, Line{2000, 5000, 2000, 6500},
                          StripLines{500, 5000, 1500, 500, 4}};
        QTest::newRow("negative: the box hangs below")
            << Inputs{.bunbo = 3, .bunsi = -1, .ookisa = 1500, .kitenx = 500, .kiteny = 5000}
            << Primitives{Box{500, 7000, 2000, 6500}, Line{500, 5000, 500, 6500}, Line{2000, 5000, 2000, 6500},
                          StripLines{500, 5000, 1500, 500, 4}};
        // The strip count bunbo + 1 is kept as a number, so even 1073643523 strips stay one
        // StripLines item; a numerator of half puts the box top at 5750.
        QTest::newRow("huge denominator stays four items")
            << Inputs{.bunbo = 1073643522, .bunsi = 536821761, .ookisa = 1500, .kitenx = 5000, .kiteny = 5000}
            << Primitives{Box{5000, 5750, 6500, 6500}, Line{5000, 5000, 5000, 6500}, Line{6500, 5000, 6500, 6500},
                          StripLines{5000, 5000, 1500, 1500.0 / 1073643522.0, 1073643523}};
        // A zero denominator yields an empty list rather than a division by it.
        QTest::newRow("denominator 0 draws nothing")
            << Inputs{.bunbo = 0, .bunsi = 1, .ookisa = 1500, .kitenx = 0, .kiteny = 0} << Primitives{};
    }

    void tileDiagram()
    {
        QFETCH(Inputs, inputs);
        QFETCH(Primitives, expected);
        QCOMPARE(tail(inputs), expected);
    }

    void sevenStripsKeepTheirFractions()
    {
        // With 3 of 7 the spacing and box top stay fractions, 1500/7 and (7 − 3) × 1500/7, with no
        // rounding to whole twips.
        const Primitives drawn = tail({.bunbo = 7, .bunsi = 3, .ookisa = 1500, .kitenx = 0, .kiteny = 0});
        const auto &strips = std::get<StripLines>(drawn.back());
        QCOMPARE(strips.spacing, 1500.0 / 7.0);
        QCOMPARE(std::get<Box>(drawn.front()).y1, 4.0 * 1500.0 / 7.0);
    }

    void stack_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Primitives>("expected");

        // A count of zero or below draws no square.
        QTest::newRow("none") << Inputs{.maisuu = 0, .tkitenx = 900} << Primitives{};
        QTest::newRow("negative") << Inputs{.maisuu = -2, .tkitenx = 900} << Primitives{};
        QTest::newRow("one") << Inputs{.maisuu = 1, .tkitenx = 5300} << Primitives{Box{5300, 3800, 6100, 4600}};
        // Each square is 800 across, the first spans y 3800..4600, and each next one moves 50
        // right and 50 down.
        QTest::newRow("three") << Inputs{.maisuu = 3, .tkitenx = 900}
                               << Primitives{Box{900, 3800, 1700, 4600}, Box{950, 3850, 1750, 4650},
                                             Box{1000, 3900, 1800, 4700}};
    }

    void stack()
    {
        QFETCH(Inputs, inputs);
        QFETCH(Primitives, expected);
        QCOMPARE(tail2(inputs), expected);
    }

    // A stack keeps to the place of ten squares and ends 50 twips above the tiles'
    // top edge at 5000, so that no square covers a tile's outline: eight squares
    // cascade by 50 twips, nine and ten closer, more than ten are drawn as ten. From
    // ten on, the count is written on the last square, 240 twips (a 12-point
    // label's text) tall.
    void stackKeepsToItsPlace_data()
    {
        QTest::addColumn<qint64>("maisuu");
        QTest::addColumn<qint64>("squares");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("count");
        QTest::newRow("eight") << qint64(8) << qint64(8) << 50.0 << QString();
        // The step keeps the last square's bottom at 4950 at most: eight squares stepping 50 reach
        // an offset of 350, and nine at 350/8 or ten at 350/9 reach the same 350.
        QTest::newRow("nine") << qint64(9) << qint64(9) << 350.0 / 8 << QString();
        QTest::newRow("ten") << qint64(10) << qint64(10) << 350.0 / 9 << u"×10"_s;
        QTest::newRow("eleven") << qint64(11) << qint64(10) << 350.0 / 9 << u"×11"_s;
        QTest::newRow("300") << qint64(300) << qint64(10) << 350.0 / 9 << u"×300"_s;
        QTest::newRow("32767") << qint64(32767) << qint64(10) << 350.0 / 9 << u"×32767"_s;
    }

    void stackKeepsToItsPlace()
    {
        QFETCH(qint64, maisuu);
        QFETCH(qint64, squares);
        QFETCH(double, step);
        QFETCH(QString, count);
        const Primitives drawn = tail2({.maisuu = maisuu, .tkitenx = 900});
        Primitives expected;
        for (qint64 i = 0; i < squares; ++i) {
            const double shift = step * static_cast<double>(i);
            // Square i sits at step × i from the first, in both directions.
            expected.push_back(Box{900 + shift, 3800 + shift, 1700 + shift, 4600 + shift});
        }
        const double last = step * static_cast<double>(squares - 1);
        QVERIFY(4600 + last <= 4950);
        if (!count.isEmpty())
            expected.push_back(Text{900 + last, 3800 + last + (800 - 240) / 2.0, 800, 240, count});
        QCOMPARE(drawn, expected);
    }
};

QTEST_GUILESS_MAIN(TestTiles)
#include "tst_tiles.moc"
