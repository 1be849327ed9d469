#pragma once

// What a printed sheet is made of: numbers as a pupil writes them, problems, the
// sheet's options and levels, and the generator seeded by the sheet's number so that
// the same number gives the same sheet on every machine. Pure functions on Qt Core;
// nothing here knows a widget. What each kind draws at each level lies in draws.*,
// its names and words in kinds.*, the sheet drawn of them in sheetdraw.*.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <random>
#include <vector>

namespace sheets {

enum class Kind { Reduction, Common, Addition, Subtraction };

// 基本, 標準, 発展: how hard the sheet's problems are.
enum class Level { Basic, Standard, Advanced };

// A number as a pupil writes it: whole part, then numerator over denominator. A
// numerator of 0 leaves the fraction out (a whole number); a whole part of 0 leaves
// the whole part out (a proper fraction, or an improper one).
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

class SheetRandom;
struct DrawRequest;

// A draw of one kind of problem (draws.*) and the level it draws at: what a review
// sheet's new problems are made of, aimed at a kind of mistake.
struct Filler {
    Problem (*draw)(SheetRandom &draw, const DrawRequest &request);
    Level level = Level::Standard;
    bool operator==(const Filler &) const = default;
};

struct SheetOptions {
    Kind kind = Kind::Reduction;
    int count = 10;
    bool mixed = false; // whole parts in sums and differences
    bool answers = true; // answer pages follow the problems
    quint32 number = 1; // 1 to largestSheetNumber
    Level level = Level::Standard;
    std::vector<Problem> given = {}; // set first (a review sheet's), drawn ones after them
    // What the drawn ones are drawn by, in turn; the kind's own draw at the sheet's
    // level where empty.
    std::vector<Filler> fillers = {};
};

// The level named in Japanese as the dialog shows it (基本, 標準, 発展) or in ASCII
// (kihon, hyoujun, hatten); nothing for any other name.
std::optional<Level> levelNamed(const QString &name);
QString levelName(Level level);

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

// The answer's other form where a pupil may write either: the mixed number of an
// improper fraction, or the improper fraction of a mixed number that a problem of
// proper fractions gives.
std::optional<Mixed> otherForm(const Problem &problem, const Mixed &answer);

// A new sheet number from the program's clock-seeded draw.
quint32 newSheetNumber();

} // namespace sheets
