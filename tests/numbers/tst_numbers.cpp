/*
 * Checks how numbers are read from entry texts and labels, how they are written back as text, and
 * how they combine through common multiples, greatest common divisors and random draws. The entry
 * rows fix the reading rules. Blanks around the number and full-width forms are accepted. Halves
 * round to the even neighbour. The rounded result must fit -32768..32767. Any other shape of text
 * is refused. Rows a trace above or below a half show that the decimal digits themselves, not a
 * double made from them, decide the rounding.
 */
#include "numbers/numbers.h"
#include "support/draws.h"

#include <QTest>

#include <cmath>

#include <limits>

#include <set>

using namespace Qt::StringLiterals;

namespace numbers {

// Mod as the original rule states it, and a reading of decimals without rounding:
// only these tests use them, to state the rules the program's readings keep.
qint64 mod(qint64 dividend, qint64 divisor)
{
    // C++ % truncates toward zero, so the remainder takes the dividend's sign: mod(-7, 12) is -7,
    // not 5. A divisor of 0 stops debug builds at the assertion.
    Q_ASSERT(divisor != 0);
    return dividend % divisor;
}

std::optional<double> floatValue(const QString &text)
{
    const std::optional<QString> ascii = numberText(text);
    if (!ascii)
        return std::nullopt;
    bool ok = false;
    const double value = ascii->toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace numbers

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void emptyTest()
    {
        // Only a null or zero-length text counts as empty; two blanks are text, which entryValue
        // then refuses.
        QVERIFY(numbers::isEmpty(QString()));
        QVERIFY(numbers::isEmpty(u""_s));
        QVERIFY(!numbers::isEmpty(u"  "_s));
        QVERIFY(!numbers::isEmpty(u"0"_s));
    }

    void entryValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("value");

        QTest::newRow("plain") << u"7"_s << true << 7LL;
        QTest::newRow("blanks around") << u" 7 "_s << true << 7LL;
        QTest::newRow("tab and full-width blank") << u"\t7\u3000"_s << true << 7LL;
        // Halves go to the even neighbour: 7.5 gives 8, while 6.5 and 2.5 go down, -2.5 gives -2
        // and -0.5 gives 0.
        QTest::newRow("half rounds to even up") << u"7.5"_s << true << 8LL;
        QTest::newRow("half rounds to even down") << u"6.5"_s << true << 6LL;
        QTest::newRow("2.5 gives 2") << u"2.5"_s << true << 2LL;
        QTest::newRow("3.5 gives 4") << u"3.5"_s << true << 4LL;
        QTest::newRow("below half") << u"7.49"_s << true << 7LL;
        QTest::newRow("negative") << u"-4"_s << true << -4LL;
        QTest::newRow("plus sign") << u"+4"_s << true << 4LL;
        QTest::newRow("negative half") << u"-2.5"_s << true << -2LL;
        QTest::newRow("trailing point") << u"7."_s << true << 7LL;
        // A point with no digit before it is accepted, and .6 rounds up to 1.
        QTest::newRow("leading point") << u".6"_s << true << 1LL;
        QTest::newRow("leading zeros") << u"0007"_s << true << 7LL;
        QTest::newRow("highest") << u"32767"_s << true << 32767LL;
        QTest::newRow("lowest") << u"-32768"_s << true << -32768LL;
        // The range is checked after rounding: 32767.4 fits, 32767.5 rounds to the even 32768 and
        // is refused, and -32768.5 rounds to the even -32768 and fits.
        QTest::newRow("rounds into range") << u"32767.4"_s << true << 32767LL;
        QTest::newRow("full-width digits") << u"１２"_s << true << 12LL;
        QTest::newRow("full-width sign and point") << u"－３．５"_s << true << -4LL;
        QTest::newRow("full-width plus") << u"＋９"_s << true << 9LL;
        // As a double, 2.50000000000000001 is 2.5 and would round to 2; the expected 3 shows the
        // digits decide. 7.4999999999999999 is likewise 7.5 as a double, yet it gives 7.
        QTest::newRow("just above a half") << u"2.50000000000000001"_s << true << 3LL;
        QTest::newRow("just above a half from 0") << u"0.50000000000000001"_s << true << 1LL;
        QTest::newRow("just below a half") << u"7.4999999999999999"_s << true << 7LL;
        QTest::newRow("just below a half at the top") << u"32767.4999999999999999"_s << true << 32767LL;
        QTest::newRow("half with trailing zeros") << u"2.5000000000000000000000"_s << true << 2LL;
        QTest::newRow("negative just above a half") << u"-2.50000000000000001"_s << true << -3LL;
        QTest::newRow("negative half of 0") << u"-0.5"_s << true << 0LL;
        QTest::newRow("lowest by rounding") << u"-32768.5"_s << true << -32768LL;
        // A fraction part far longer than a double's precision still reads by its first digit:
        // 3.444… gives 3.
        QTest::newRow("many digits after the point") << u"3."_s + QString(400, u'4') << true << 3LL;
        QTest::newRow("leading zeros before a large number") << QString(40, u'0') + u"32767"_s << true << 32767LL;

        QTest::newRow("above range") << u"32768"_s << false << 0LL;
        QTest::newRow("rounds out of range") << u"32767.5"_s << false << 0LL;
        QTest::newRow("rounds out of range by a trace")
            << u"32767.50000000000000001"_s << false << 0LL;
        QTest::newRow("rounds below range") << u"-32768.50000000000000001"_s << false << 0LL;
        QTest::newRow("below range") << u"-32769"_s << false << 0LL;
        QTest::newRow("empty") << u""_s << false << 0LL;
        QTest::newRow("two blanks") << u"  "_s << false << 0LL;
        QTest::newRow("letter") << u"a"_s << false << 0LL;
        QTest::newRow("cross") << u"×"_s << false << 0LL;
        QTest::newRow("thousands separator") << u"1,000"_s << false << 0LL;
        QTest::newRow("exponent") << u"1e3"_s << false << 0LL;
        QTest::newRow("hexadecimal") << u"&H10"_s << false << 0LL;
        QTest::newRow("hexadecimal C") << u"0x10"_s << false << 0LL;
        QTest::newRow("blank inside") << u"1 2"_s << false << 0LL;
        QTest::newRow("sign apart") << u"- 4"_s << false << 0LL;
        QTest::newRow("two signs") << u"--4"_s << false << 0LL;
        QTest::newRow("only a sign") << u"-"_s << false << 0LL;
        QTest::newRow("only a point") << u"."_s << false << 0LL;
        QTest::newRow("two points") << u"1.2.3"_s << false << 0LL;
        QTest::newRow("huge digits") << QString(400, u'9') << false << 0LL;
        // 2^64 + 5 taken modulo 2^64 would be 5, well in range, and 2^63 + 5 lies just past
        // qint64; both rows need such text to be refused, not wrapped.
        QTest::newRow("2^64 + 5") << u"18446744073709551621"_s << false << 0LL;
        QTest::newRow("2^63 + 5") << u"9223372036854775813"_s << false << 0LL;
        QTest::newRow("infinity") << u"inf"_s << false << 0LL;
    }

    void entryValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(qint64, value);
        const std::optional<qint64> read = numbers::entryValue(text);
        QCOMPARE(read.has_value(), accepted);
        if (accepted)
            QCOMPARE(*read, value);
    }

    void floatValueKeepsFractionAndRange()
    {
        QCOMPARE(numbers::floatValue(u" 7.25 "_s), std::optional<double>(7.25));
        QCOMPARE(numbers::floatValue(u"1073643522"_s), std::optional<double>(1073643522.0));
        QCOMPARE(numbers::floatValue(u"０"_s), std::optional<double>(0.0));
        QVERIFY(!numbers::floatValue(u""_s));
        QVERIFY(!numbers::floatValue(u"1e3"_s));
        QVERIFY(!numbers::floatValue(QString(400, u'9')));
    }

    void labelValueReadsBeyondSixteenBits()
    {
        // labelValue reads far beyond an entry's range, up to the common denominator 1073643522
        // and below -32768, while still rounding a half to even: 2.5 gives 2.
        QCOMPARE(numbers::labelValue(u"1073643522"_s), std::optional<qint64>(1073643522));
        QCOMPARE(numbers::labelValue(u"-40000"_s), std::optional<qint64>(-40000));
        QCOMPARE(numbers::labelValue(u"2.5"_s), std::optional<qint64>(2));
        QVERIFY(!numbers::labelValue(u""_s));
        QVERIFY(!numbers::labelValue(u"abc"_s));
        QVERIFY(!numbers::labelValue(u"99999999999999999999"_s));
        // Read from its digits: one above the last exact double is not taken for it.
        QCOMPARE(numbers::labelValue(u"9007199254740992"_s), std::optional<qint64>(9007199254740992));
        QVERIFY(!numbers::labelValue(u"9007199254740993"_s));
    }

    void texts_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("signPlace");

        QTest::newRow("5") << 5LL << u"5"_s << u" 5"_s;
        // signedPlaceText keeps a blank where a minus sign would stand, so non-negative values
        // take the same width as negative ones; plainText adds nothing.
        QTest::newRow("0") << 0LL << u"0"_s << u" 0"_s;
        QTest::newRow("-1") << -1LL << u"-1"_s << u"-1"_s;
        QTest::newRow("179") << 179LL << u"179"_s << u" 179"_s;
        QTest::newRow("huge") << 1073643522LL << u"1073643522"_s << u" 1073643522"_s;
    }

    void texts()
    {
        QFETCH(qint64, value);
        QFETCH(QString, plain);
        QFETCH(QString, signPlace);
        QCOMPARE(numbers::plainText(value), plain);
        QCOMPARE(numbers::signedPlaceText(value), signPlace);
    }

    void intAndMod()
    {
        QCOMPARE(numbers::floorOf(2.5), 2);
        // floorOf rounds toward minus infinity: -2.5 gives -3 and -1/6 gives -1, where truncation
        // would give -2 and 0.
        QCOMPARE(numbers::floorOf(-2.5), -3);
        QCOMPARE(numbers::floorOf(-1.0 / 6.0), -1);
        QCOMPARE(numbers::mod(19, 12), 7);
        QCOMPARE(numbers::mod(-7, 12), -7);
        QCOMPARE(numbers::mod(24, 12), 0);
    }

    void commonMultiples_data()
    {
        QTest::addColumn<qint64>("d1");
        QTest::addColumn<qint64>("d2");
        QTest::addColumn<qint64>("multiple");

        QTest::newRow("4 and 6") << 4LL << 6LL << 12LL;
        QTest::newRow("6 and 4") << 6LL << 4LL << 12LL;
        QTest::newRow("equal") << 3LL << 3LL << 3LL;
        QTest::newRow("one") << 1LL << 7LL << 7LL;
        QTest::newRow("2 and 10") << 2LL << 10LL << 10LL;
        // 200 and 199 are coprime, so the multiple is their product 39800, past 32767; the largest
        // entries 32767 and 32766 likewise give 1073643522.
        QTest::newRow("beyond 16 bits") << 200LL << 199LL << 39800LL;
        QTest::newRow("largest") << 32767LL << 32766LL << 1073643522LL;
    }

    void commonMultiples()
    {
        QFETCH(qint64, d1);
        QFETCH(qint64, d2);
        QFETCH(qint64, multiple);
        QCOMPARE(numbers::tuubun(d1, d2), std::optional<qint64>(multiple));
        // tuubun and baisuu are held to the same answers here and to the same refusals in the next
        // test.
        QCOMPARE(numbers::baisuu(d1, d2), std::optional<qint64>(multiple));
    }

    void commonMultiplesRefuseDenominatorsBelowOne_data()
    {
        QTest::addColumn<qint64>("d1");
        QTest::addColumn<qint64>("d2");
        // Any denominator below one gives no multiple, rather than zero or a negative one.
        QTest::newRow("both zero") << 0LL << 0LL;
        QTest::newRow("one zero") << 0LL << 5LL;
        QTest::newRow("other zero") << 5LL << 0LL;
        QTest::newRow("negative") << -3LL << 4LL;
        QTest::newRow("both negative") << -3LL << -3LL;
    }

    void commonMultiplesRefuseDenominatorsBelowOne()
    {
        QFETCH(qint64, d1);
        QFETCH(qint64, d2);
        QVERIFY(!numbers::tuubun(d1, d2));
        QVERIFY(!numbers::baisuu(d1, d2));
    }

    void yakusuu_data()
    {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("divisor");

        QTest::newRow("8 12 from 12") << 8LL << 12LL << 12LL << 4LL;
        QTest::newRow("8 12 from 8") << 8LL << 12LL << 8LL << 4LL;
        QTest::newRow("coprime") << 3LL << 7LL << 7LL << 1LL;
        // Every number divides 0, so with a zero numerator the answer is the other number, and
        // with both zero it is the start itself, 9.
        QTest::newRow("zero numerator") << 0LL << 6LL << 6LL << 6LL;
        QTest::newRow("equal") << 5LL << 5LL << 5LL << 5LL;
        // The largest that callers pass: entries up to 32767, and a sum's numerator
        // over the largest common denominator, 32767 × 32766, starting from it.
        QTest::newRow("largest entries") << 32767LL << 32766LL << 32767LL << 1LL;
        QTest::newRow("largest entry both") << 32767LL << 32767LL << 32767LL << 32767LL;
        QTest::newRow("largest denominator, coprime") << 2147287043LL << 1073643522LL << 1073643522LL << 1LL;
        QTest::newRow("largest denominator, reducible") << 1073610755LL << 1073643522LL << 1073643522LL << 32767LL;
        QTest::newRow("both zero") << 0LL << 0LL << 9LL << 9LL;
        // A negative numerator still counts: -6 % 3 is 0 in C++, so 3 divides both -6 and 9.
        QTest::newRow("negative numerator") << -6LL << 9LL << 9LL << 3LL;
        // 1073643522 is twice 536821761, so the greatest common divisor is the numerator itself.
        QTest::newRow("huge answer") << 536821761LL << 1073643522LL << 1073643522LL << 536821761LL;
        QTest::newRow("huge coprime") << 1073643521LL << 1073643522LL << 1073643522LL << 1LL;

        // Every caller starts from one of the two numbers, where the greatest common
        // divisor is the answer at once, however large.
        constexpr qint64 prime = 9223372036854775783LL; // the largest below 2^63
        QTest::newRow("largest prime, from it") << -prime << prime << prime << prime;
    }

    void yakusuu()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, start);
        QFETCH(qint64, divisor);
        QCOMPARE(numbers::yakusuu(a, b, start), std::optional<qint64>(divisor));
    }

    // From either number, as every caller starts, the countdown's answer.
    void yakusuuAgreesWithTheCountdown()
    {
        // A brute-force reference over every pair in 0..40: count down from the start to the first
        // number that divides both. The loop always ends for a start of one or more, since 1
        // divides every a and b.
        for (qint64 a = 0; a <= 40; ++a)
            for (qint64 b = 0; b <= 40; ++b)
                for (qint64 start : {a, b}) {
                    // A start of 0 only comes from a zero number and is refused by yakusuu, so the
                    // reference skips it.
                    if (start < 1)
                        continue;
                    qint64 i = start;
                    while (!(a % i == 0 && b % i == 0))
                        --i;
                    QCOMPARE(numbers::yakusuu(a, b, start), std::optional<qint64>(i));
                }
    }

    void yakusuuRefusesAStartBelowOneOrTheGreatestDivisor()
    {
        QVERIFY(!numbers::yakusuu(4, 6, 0));
        QVERIFY(!numbers::yakusuu(4, 6, -3));
        // The greatest common divisor of 12 and 36 is 12. A countdown from 5 would stop at 4, a
        // common divisor but not the greatest, so yakusuu refuses this start instead.
        QVERIFY(!numbers::yakusuu(12, 36, 5));
    }

    void ransuuStaysInItsRange_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("base");
        QTest::newRow("denominator 2..9") << 8LL << 2LL;
        QTest::newRow("denominator 2..10") << 9LL << 2LL;
        QTest::newRow("numerator of a half") << 1LL << 1LL;
    }

    void ransuuStaysInItsRange()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, base);
        numbers::reseed();
        std::set<qint64> seen;
        // 20000 draws over at most nine values make a missing value unlikely, so the size check at
        // the end asks that each value from base to base + count − 1 appears and nothing else.
        for (int i = 0; i < 20000; ++i) {
            const qint64 value = numbers::ransuu(count, base);
            QVERIFY(value >= base && value < base + count);
            seen.insert(value);
        }
        QCOMPARE(static_cast<qint64>(seen.size()), count);
    }

    void ransuuMapsTheDrawEvenly()
    {
        // The ends of [0, 1) give the ends of the range; nothing reaches base + count.
        UniformSequence draws{0.0, 0.999999999999, 1.0 / 9.0, 8.0 / 9.0};
        // The expectations read as base plus the whole part of draw × count: 0 gives 2,
        // 0.999999999999 × 9 just below 9 gives 10, 1/9 gives 3 and 8/9 gives 10.
        QCOMPARE(numbers::ransuu(9, 2), 2);
        QCOMPARE(numbers::ransuu(9, 2), 10);
        QCOMPARE(numbers::ransuu(9, 2), 3);
        QCOMPARE(numbers::ransuu(9, 2), 10);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
