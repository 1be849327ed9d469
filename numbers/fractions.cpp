#include "fractions.h"

#include "numbers.h"

namespace fractions {

std::optional<Conversion> convert(qint64 n1, qint64 d1, qint64 n2, qint64 d2)
{
    const std::optional<qint64> m = numbers::tuubun(d1, d2);
    if (!m)
        return std::nullopt;
    // m is a multiple of both denominators, so the whole quotients are exact.
    return Conversion{*m, n1 * (*m / d1), n2 * (*m / d2)};
}

Sum add(const Conversion &conversion, qint64 w1, qint64 w2)
{
    const qint64 strips = conversion.c1 + conversion.c2;
    const qint64 carried = strips / conversion.m;
    return {w1 + w2, carried, strips - carried * conversion.m};
}

std::optional<Mixed> subtract(const Conversion &conversion, qint64 w1, qint64 w2)
{
    // Both numbers counted in strips of 1/m.
    const qint64 first = conversion.m * w1 + conversion.c1;
    const qint64 second = conversion.m * w2 + conversion.c2;
    if (first < second)
        return std::nullopt;
    return Mixed{(first - second) / conversion.m, (first - second) % conversion.m};
}

bool borrows(const Conversion &conversion, qint64 w1)
{
    return conversion.c1 < conversion.c2 && w1 >= 1;
}

Fraction lowestTerms(qint64 numerator, qint64 denominator)
{
    const qint64 divisor = *numbers::yakusuu(numerator, denominator, numerator);
    return {numerator / divisor, denominator / divisor};
}

std::optional<Fraction> reduction(qint64 numerator, qint64 denominator)
{
    const std::optional<qint64> divisor = numbers::yakusuu(numerator, denominator, denominator);
    // A quotient equal to the numerator: the answer is in lowest terms already.
    if (!divisor || numerator / *divisor == numerator)
        return std::nullopt;
    return Fraction{numerator / *divisor, denominator / *divisor};
}

} // namespace fractions
