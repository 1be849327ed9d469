#pragma once

// The problems of a printed sheet: the quizzes' draws and the addition and
// subtraction rules, from a generator seeded by the sheet's number so that the same
// number gives the same sheet on every machine, and their answers by the kernel's
// exact arithmetic. Pure functions on Qt Core; nothing here knows a widget.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <random>
#include <vector>

namespace sheets {

enum class Kind { Reduction, Common, Addition, Subtraction };

// A number as a pupil writes it: whole part, then numerator over denominator. A
// numerator of 0 leaves the fraction out (a whole number); a whole part of 0 leaves
// the whole part out (a proper fraction).
struct Mixed {
    qint64 whole = 0;
    qint64 numerator = 0;
    qint64 denominator = 1;
    bool operator==(const Mixed &) const = default;
};

// One problem: a fraction to reduce (first only), two fractions to bring to a
// common denominator, or the two numbers of a sum or difference.
struct Problem {
    Mixed first;
    Mixed second;
    bool operator==(const Problem &) const = default;
};

inline constexpr quint32 largestSheetNumber = 99999;
inline constexpr int sheetCounts[] = {10, 20, 30};

struct SheetOptions {
    Kind kind = Kind::Reduction;
    int count = 10;
    bool mixed = false; // whole parts in sums and differences
    bool answers = true; // an answer page follows
    quint32 number = 1; // 1 to largestSheetNumber
    std::vector<Problem> given = {}; // set first (a review sheet's), drawn ones after them
};

// The kind named in Japanese as the sheet's menu shows it (約分, 通分, たし算, ひき算)
// or in ASCII (reduce, common, add, subtract); nothing for any other name.
std::optional<Kind> kindNamed(const QString &name);
QString kindName(Kind kind);
// The sheet's title: 「約分の練習」 and so on.
QString title(Kind kind);

// A whole number from base to base + count - 1, each equally likely, from the
// Mersenne twister whose sequence the C++ standard fixes. The standard's own
// distributions differ between libraries, so the draw is done here.
class SheetRandom
{
public:
    explicit SheetRandom(quint32 seed);
    qint64 operator()(qint64 count, qint64 base);

private:
    std::mt19937 engine_;
};

// count different problems of the kind, the same for the same options everywhere.
// With mixed numbers half the sums carry a whole and half the differences borrow one.
std::vector<Problem> drawProblems(const SheetOptions &options);

// The answer in the form a pupil writes it: one fraction in lowest terms
// (reduction), two fractions at the least common denominator (common), or one
// number in lowest terms as a mixed number, proper fraction or whole number.
std::vector<Mixed> answerOf(Kind kind, const Problem &problem);

// A new sheet number from the program's clock-seeded draw.
quint32 newSheetNumber();

} // namespace sheets
