#pragma once

// The number rules that every window shares: reading what the pupil typed,
// writing numbers into labels, the fraction searches and the random draws.
// Pure functions on Qt Core; nothing here knows a widget.

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace numbers {

// A text is empty only when it is exactly the empty string: blanks are not empty.
bool isEmpty(const QString &text);

// The number entry rule: blanks around an optional sign and decimal digits with an
// optional decimal point; a fraction part rounds half to even. Full-width digits,
// sign and point as the Japanese input method types them read like ASCII ones.
// A text that is not a number, or lies outside -32768..32767, is refused (nullopt).
[[nodiscard]] std::optional<qint64> entryValue(const QString &text);

// The text with its blanks trimmed and full-width characters narrowed, when it
// spells a number by the entry rule's form; nullopt otherwise.
[[nodiscard]] std::optional<QString> numberText(const QString &text);

// Reads back a number that the program itself wrote into a label: the same reading
// as the entry rule but without the 16-bit range, so large common denominators come
// back exactly. Refused when the text is not a whole number.
[[nodiscard]] std::optional<qint64> labelValue(const QString &text);

// "12", "-3": the form of every number that a label shows.
QString plainText(qint64 value);

// " 12", " 0", "-3": a blank stands where a minus sign would.
QString signedPlaceText(qint64 value);

// Int: the largest whole number not above x.
qint64 floorOf(double x);

// The least common multiple of two denominators; refused below 1.
[[nodiscard]] std::optional<qint64> tuubun(qint64 d1, qint64 d2);

// The least common multiple as the quizzes name it: the same number as tuubun.
[[nodiscard]] inline std::optional<qint64> baisuu(qint64 d1, qint64 d2)
{
    return tuubun(d1, d2);
}

// The largest common divisor of a and b that is not above start. Every caller
// starts from a or b, where that is their greatest common divisor; a start below
// it, or below 1, where a descending search would never end or divide by zero,
// is refused.
[[nodiscard]] std::optional<qint64> yakusuu(qint64 a, qint64 b, qint64 start);

// Reseeds the random generator from the clock, once before each new problem.
void reseed();

// A whole number from base to base + count - 1, each equally likely.
qint64 ransuu(qint64 count, qint64 base);

// Tests replace the uniform draw in [0, 1) with a fixed sequence; an empty function
// restores the clock-seeded generator. While a replacement is set, reseed() does nothing.
using UniformSource = std::function<double()>;
void setUniformSource(UniformSource source);

} // namespace numbers
