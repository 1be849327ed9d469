#include "numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace numbers {

namespace {

// Largest magnitude that a double holds exactly: a label never shows more.
constexpr double exactLimit = 9007199254740992.0; // 2^53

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

// The number that the text spells, unrounded; nullopt when it is not a number.
std::optional<double> readDecimal(const QString &text)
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

    bool ok = false;
    const double value = ascii.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> roundedWithin(const QString &text, double lowest, double highest)
{
    const std::optional<double> value = readDecimal(text);
    if (!value)
        return std::nullopt;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(*value);
    if (rounded < lowest || rounded > highest)
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

quint64 magnitude(qint64 value)
{
    return value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
}

std::optional<qint64> leastCommonMultiple(qint64 d1, qint64 d2)
{
    if (d1 < 1 || d2 < 1)
        return std::nullopt;
    const qint64 step = d1 / std::gcd(d1, d2);
    qint64 multiple = 0;
    if (__builtin_mul_overflow(step, d2, &multiple))
        return std::nullopt;
    return multiple;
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

// Factoring a common divisor, so that yakusuu costs little for any gcd up to 2^63:
// a deterministic Miller-Rabin test and Pollard's rho (Brent's cycle search).

quint64 mulMod(quint64 a, quint64 b, quint64 m)
{
    return static_cast<quint64>(static_cast<unsigned __int128>(a) * b % m);
}

quint64 powMod(quint64 base, quint64 exponent, quint64 m)
{
    quint64 result = 1;
    base %= m;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = mulMod(result, base, m);
        base = mulMod(base, base, m);
    }
    return result;
}

// These twelve bases decide primality for every number below 2^64.
bool isPrime(quint64 n)
{
    constexpr quint64 bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2)
        return false;
    for (quint64 p : bases) {
        if (n % p == 0)
            return n == p;
    }
    quint64 odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2)
        ++twos;
    for (quint64 a : bases) {
        quint64 x = powMod(a, odd, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int i = 1; i < twos && composite; ++i) {
            x = mulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

// A divisor of the composite n other than 1 and n. The differences are multiplied
// together and their gcd with n taken once a batch; a batch that overshoots to n
// is walked again one step at a time.
quint64 rhoDivisor(quint64 n)
{
    constexpr quint64 batch = 128;
    for (quint64 c = 1;; ++c) {
        const auto step = [n, c](quint64 x) { return (mulMod(x, x, n) + c) % n; };
        const auto distance = [](quint64 x, quint64 y) { return x > y ? x - y : y - x; };
        quint64 y = 2, x = 2, saved = 2, product = 1, divisor = 1;
        for (quint64 power = 1; divisor == 1; power *= 2) {
            x = y;
            for (quint64 done = 0; done < power && divisor == 1; done += batch) {
                saved = y;
                for (quint64 i = 0; i < std::min(batch, power - done); ++i) {
                    y = step(y);
                    product = mulMod(product, distance(x, y), n);
                }
                divisor = std::gcd(product, n);
            }
        }
        if (divisor == n) {
            do {
                saved = step(saved);
                divisor = std::gcd(distance(x, saved), n);
            } while (divisor == 1);
        }
        if (divisor != n)
            return divisor;
    }
}

void collectPrimeFactors(quint64 n, std::vector<quint64> &factors)
{
    if (n == 1)
        return;
    if (isPrime(n)) {
        factors.push_back(n);
        return;
    }
    const quint64 divisor = rhoDivisor(n);
    collectPrimeFactors(divisor, factors);
    collectPrimeFactors(n / divisor, factors);
}

// The prime factors of n >= 1 with their powers, smallest first.
std::vector<std::pair<quint64, int>> primePowers(quint64 n)
{
    std::vector<quint64> factors;
    for (quint64 p = 2; p < 1000 && p * p <= n; ++p) {
        for (; n % p == 0; n /= p)
            factors.push_back(p);
    }
    collectPrimeFactors(n, factors);
    std::sort(factors.begin(), factors.end());
    std::vector<std::pair<quint64, int>> powers;
    for (quint64 p : factors) {
        if (!powers.empty() && powers.back().first == p)
            ++powers.back().second;
        else
            powers.emplace_back(p, 1);
    }
    return powers;
}

// The largest divisor of n that is not above limit, trying every divisor built
// from the prime powers (at most about 100,000 below 2^63).
quint64 largestDivisorUpTo(const std::vector<std::pair<quint64, int>> &powers, std::size_t next, quint64 divisor,
                           quint64 limit)
{
    if (next == powers.size())
        return divisor;
    quint64 best = 1;
    const auto [prime, count] = powers[next];
    for (int i = 0; i <= count; ++i) {
        best = std::max(best, largestDivisorUpTo(powers, next + 1, divisor, limit));
        if (i == count || divisor > limit / prime)
            break;
        divisor *= prime;
    }
    return best;
}

} // namespace

bool isEmpty(const QString &text)
{
    return text.isEmpty();
}

std::optional<qint64> entryValue(const QString &text)
{
    return roundedWithin(text, -32768.0, 32767.0);
}

std::optional<double> floatValue(const QString &text)
{
    return readDecimal(text);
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

qint64 mod(qint64 dividend, qint64 divisor)
{
    Q_ASSERT(divisor != 0);
    return dividend % divisor;
}

std::optional<qint64> tuubun(qint64 d1, qint64 d2)
{
    return leastCommonMultiple(d1, d2);
}

std::optional<qint64> baisuu(qint64 d1, qint64 d2)
{
    return leastCommonMultiple(d1, d2);
}

std::optional<qint64> yakusuu(qint64 a, qint64 b, qint64 start)
{
    if (start < 1)
        return std::nullopt;
    // Every i divides 0, so the search stops at once when both are 0.
    const quint64 common = std::gcd(magnitude(a), magnitude(b));
    if (common == 0)
        return start;
    const quint64 limit = static_cast<quint64>(start);
    if (common <= limit)
        return static_cast<qint64>(common);
    // The common divisors of a and b are the divisors of their greatest one, made
    // from its prime factors.
    return static_cast<qint64>(largestDivisorUpTo(primePowers(common), 0, 1, limit));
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
