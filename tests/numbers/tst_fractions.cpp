/*
 * Checks the fraction steps row by row. convert brings two fractions to a common denominator. add
 * and subtract work on that Conversion together with the whole parts. lowestTerms and reduction
 * divide a fraction by its greatest common divisor. Each _data slot fills a table, and QTest runs
 * the matching slot once per row, fetching columns by name and comparing the function's result
 * with the expected value. The Conversion rows fed to add and subtract are written out directly
 * rather than taken from convert, so each step is checked on its own.
 */
#include "numbers/fractions.h"

#include <QTest>

using fractions::Conversion;
using fractions::Fraction;
using fractions::Mixed;
using fractions::Sum;

// Registering these types lets addColumn and QFETCH carry them in the row tables, including the
// optional ones whose empty value marks input the function refuses.
Q_DECLARE_METATYPE(Conversion)
Q_DECLARE_METATYPE(std::optional<Conversion>)
Q_DECLARE_METATYPE(Sum)
Q_DECLARE_METATYPE(std::optional<Mixed>)
Q_DECLARE_METATYPE(Fraction)
Q_DECLARE_METATYPE(std::optional<Fraction>)

// The steps of the calculation windows and the reduction tool, without a window.
class TestFractions : public QObject
{
    Q_OBJECT

private slots:
    void convert_data()
    {
        QTest::addColumn<qint64>("n1");
        QTest::addColumn<qint64>("d1");
        QTest::addColumn<qint64>("n2");
        QTest::addColumn<qint64>("d2");
        // The expected Conversion holds the common denominator, then each numerator over it: 1/4
        // and 1/6 give 12 with 3 and 2, and 0/7 with 1/2 gives 14 with 0 and 7.
        QTest::addColumn<std::optional<Conversion>>("converted");
        QTest::newRow("1/4 and 1/6") << 1LL << 4LL << 1LL << 6LL << std::optional(Conversion{12, 3, 2});
        QTest::newRow("same denominator") << 2LL << 5LL << 4LL << 5LL << std::optional(Conversion{5, 2, 4});
        QTest::newRow("one divides the other") << 1LL << 3LL << 5LL << 9LL << std::optional(Conversion{9, 3, 5});
        QTest::newRow("zero numerator") << 0LL << 7LL << 1LL << 2LL << std::optional(Conversion{14, 0, 7});
        // 32767 and 32766 are coprime, so the common denominator is their product 1073643522, the
        // largest the entries can give; 32767/32767 becomes 1073643522 over it and 1/32766 becomes
        // 32767.
        QTest::newRow("largest coprime denominators")
            << 32767LL << 32767LL << 1LL << 32766LL << std::optional(Conversion{1073643522, 1073643522, 32767});
        // A denominator of 0 or below yields no Conversion at all rather than one built on it.
        QTest::newRow("denominator 0") << 1LL << 0LL << 1LL << 2LL << std::optional<Conversion>();
        QTest::newRow("negative denominator") << 1LL << 3LL << 1LL << -2LL << std::optional<Conversion>();
    }

    void convert()
    {
        QFETCH(qint64, n1);
        QFETCH(qint64, d1);
        QFETCH(qint64, n2);
        QFETCH(qint64, d2);
        QFETCH(std::optional<Conversion>, converted);
        QCOMPARE(fractions::convert(n1, d1, n2, d2), converted);
    }

    void add_data()
    {
        QTest::addColumn<Conversion>("conversion");
        QTest::addColumn<qint64>("w1");
        QTest::addColumn<qint64>("w2");
        // In every row the Sum holds w1 + w2, then the wholes carried out of the two numerators,
        // then what is left: in carry and rest, 5 + 4 = 9 sixths carries 1 whole and leaves 3,
        // beside the 2 wholes.
        QTest::addColumn<Sum>("sum");
        QTest::newRow("no carry") << Conversion{12, 3, 2} << 0LL << 0LL << Sum{0, 0, 5};
        QTest::newRow("exactly one whole") << Conversion{4, 1, 3} << 1LL << 2LL << Sum{3, 1, 0};
        QTest::newRow("carry and rest") << Conversion{6, 5, 4} << 2LL << 0LL << Sum{2, 1, 3};
        QTest::newRow("improper fractions carry three wholes") << Conversion{3, 5, 4} << 0LL << 1LL << Sum{1, 3, 0};
        QTest::newRow("nothing") << Conversion{2, 0, 0} << 0LL << 0LL << Sum{0, 0, 0};
    }

    void add()
    {
        QFETCH(Conversion, conversion);
        QFETCH(qint64, w1);
        QFETCH(qint64, w2);
        QFETCH(Sum, sum);
        QCOMPARE(fractions::add(conversion, w1, w2), sum);
    }

    void subtract_data()
    {
        QTest::addColumn<Conversion>("conversion");
        QTest::addColumn<qint64>("w1");
        QTest::addColumn<qint64>("w2");
        QTest::addColumn<std::optional<Mixed>>("difference");
        // borrows is true only in the row where the first numerator is the smaller and w1 has a
        // whole to give: with sixths, 1 + 6 − 4 = 3 left and 2 − 1 − 1 = 0 wholes.
        QTest::addColumn<bool>("borrows");
        QTest::newRow("no borrowing") << Conversion{12, 9, 2} << 1LL << 0LL << std::optional(Mixed{1, 7}) << false;
        QTest::newRow("borrowing a whole") << Conversion{6, 1, 4} << 2LL << 1LL << std::optional(Mixed{0, 3}) << true;
        QTest::newRow("equal numbers") << Conversion{5, 2, 2} << 1LL << 1LL << std::optional(Mixed{0, 0}) << false;
        QTest::newRow("whole answer") << Conversion{4, 3, 3} << 3LL << 1LL << std::optional(Mixed{2, 0}) << false;
        // With no whole to borrow, or with fewer wholes in the first number, the difference would
        // be negative and is refused, and borrows stays false in both rows.
        QTest::newRow("smaller fraction, no whole to give")
            << Conversion{6, 1, 4} << 0LL << 0LL << std::optional<Mixed>() << false;
        QTest::newRow("first number smaller") << Conversion{6, 5, 1} << 1LL << 2LL << std::optional<Mixed>() << false;
    }

    void subtract()
    {
        QFETCH(Conversion, conversion);
        QFETCH(qint64, w1);
        QFETCH(qint64, w2);
        QFETCH(std::optional<Mixed>, difference);
        QFETCH(bool, borrows);
        QCOMPARE(fractions::subtract(conversion, w1, w2), difference);
        QCOMPARE(fractions::borrows(conversion, w1), borrows);
    }

    void lowestTerms_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<Fraction>("reduced");
        QTest::newRow("6/8") << 6LL << 8LL << Fraction{3, 4};
        QTest::newRow("already lowest") << 3LL << 7LL << Fraction{3, 7};
        // Unlike reduction, lowestTerms always returns a Fraction, even for one already in lowest
        // terms or equal to a whole.
        QTest::newRow("whole") << 5LL << 5LL << Fraction{1, 1};
        QTest::newRow("largest entries") << 32767LL << 32767LL << Fraction{1, 1};
        QTest::newRow("numerator 1") << 1LL << 9LL << Fraction{1, 9};
    }

    void lowestTerms()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(Fraction, reduced);
        QCOMPARE(fractions::lowestTerms(numerator, denominator), reduced);
    }

    void reduction_data()
    {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<std::optional<Fraction>>("reduced");
        QTest::newRow("5/10") << 5LL << 10LL << std::optional(Fraction{1, 2});
        QTest::newRow("improper 12/8") << 12LL << 8LL << std::optional(Fraction{3, 2});
        QTest::newRow("lowest terms already") << 5LL << 12LL << std::optional<Fraction>();
        // 1073610755 is 32767 × 32765, so dividing both by their common 32767 leaves 32765/32766.
        QTest::newRow("largest common denominator")
            << 1073610755LL << 1073643522LL << std::optional(Fraction{32765, 32766});
        // reduction refuses both a fraction it cannot shorten and a zero denominator with the same
        // empty result.
        QTest::newRow("denominator 0") << 3LL << 0LL << std::optional<Fraction>();
    }

    void reduction()
    {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(std::optional<Fraction>, reduced);
        QCOMPARE(fractions::reduction(numerator, denominator), reduced);
    }
};

QTEST_GUILESS_MAIN(TestFractions)
#include "tst_fractions.moc"
