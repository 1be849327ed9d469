#include "numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace numbers {

namespace {

// Largest magnitude that a double holds exactly: a label never shows more.
constexpr qint64 exactLimit = qint64(1) << 53;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000);
}

// Full-width digits, sign and point become their ASCII twins; anything else stays.
QChar narrowed(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF10 && u <= 0xFF19)
        return QChar(u'0' + (u - 0xFF10));
    switch (u) {
    case 0xFF0B: return u'+';
    case 0xFF0D: return u'-';
    case 0xFF0E: return u'.';
    default: return c;
    }
}

// The number rounded from its decimal digits themselves, halves to the even
// neighbour, so that no binary fraction rounds it twice ("2.50000000000000001" is
// above the half and gives 3). Refused outside lowest..highest.
std::optional<qint64> roundedWithin(const QString &text, qint64 lowest, qint64 highest)
{
    const std::optional<QString> ascii = numberText(text);
    if (!ascii)
        return std::nullopt;
    const bool negative = ascii->startsWith(u'-');
    const bool hasSign = negative || ascii->startsWith(u'+');
    const QStringView digits = QStringView(*ascii).sliced(hasSign ? 1 : 0);
    const qsizetype point = digits.indexOf(u'.');
    const QStringView whole = point < 0 ? digits : digits.first(point);
    const QStringView fraction = point < 0 ? QStringView() : digits.sliced(point + 1);

    // Far beyond either limit, which are both under 2^60; checked before each step,
    // so that the next digit cannot overflow.
    constexpr quint64 beyond = quint64(1) << 60;
    quint64 magnitude = 0;
    for (QChar digit : whole) {
        if (magnitude >= beyond)
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<quint64>(digit.unicode() - u'0');
    }
    if (magnitude >= beyond)
        return std::nullopt;
    if (!fraction.isEmpty()) {
        const char16_t first = fraction.front().unicode();
        const bool aboveHalf = first > u'5'
                               || (first == u'5' && std::any_of(fraction.begin() + 1, fraction.end(),
                                                               [](QChar c) { return c != u'0'; }));
        const bool half = first == u'5' && !aboveHalf;
        if (aboveHalf || (half && magnitude % 2 == 1))
            ++magnitude;
    }
    const qint64 value = negative ? -static_cast<qint64>(magnitude) : static_cast<qint64>(magnitude);
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

quint64 magnitude(qint64 value)
{
    return value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
}

std::mt19937_64 &engine()
{
    static std::mt19937_64 generator;
    return generator;
}

UniformSource &replacement()
{
    static UniformSource source;
    return source;
}

double nextUniform()
{
    if (replacement())
        return replacement()();
    // 53 random bits make a double in [0, 1) that can never round up to 1.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

} // namespace

bool isEmpty(const QString &text)
{
    return text.isEmpty();
}

std::optional<qint64> entryValue(const QString &text)
{
    return roundedWithin(text, -32768, 32767);
}

std::optional<QString> numberText(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;

    QString ascii;
    ascii.reserve(last - first);
    for (qsizetype i = first; i < last; ++i)
        ascii.append(narrowed(text[i]));

    static const QRegularExpression form(u"\\A[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)\\z"_s);
    if (!form.match(ascii).hasMatch())
        return std::nullopt;
    return ascii;
}

std::optional<qint64> labelValue(const QString &text)
{
    return roundedWithin(text, -exactLimit, exactLimit);
}

QString plainText(qint64 value)
{
    return QString::number(value);
}

QString signedPlaceText(qint64 value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

qint64 floorOf(double x)
{
    return static_cast<qint64>(std::floor(x));
}

std::optional<qint64> tuubun(qint64 d1, qint64 d2)
{
    if (d1 < 1 || d2 < 1)
        return std::nullopt;
    const qint64 step = d1 / std::gcd(d1, d2);
    qint64 multiple = 0;
    if (__builtin_mul_overflow(step, d2, &multiple))
        return std::nullopt;
    return multiple;
}

std::optional<qint64> yakusuu(qint64 a, qint64 b, qint64 start)
{
    if (start < 1)
        return std::nullopt;
    // Every i divides 0, so the search stops at once when both are 0.
    const quint64 common = std::gcd(magnitude(a), magnitude(b));
    if (common == 0)
        return start;
    if (common > static_cast<quint64>(start))
        return std::nullopt;
    return static_cast<qint64>(common);
}

void reseed()
{
    if (replacement())
        return;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine().seed(static_cast<std::uint64_t>(now));
}

qint64 ransuu(qint64 count, qint64 base)
{
    Q_ASSERT(count >= 1);
    return floorOf(static_cast<double>(count) * nextUniform() + static_cast<double>(base));
}

void setUniformSource(UniformSource source)
{
    replacement() = std::move(source);
}

} // namespace numbers
