#pragma once

#include "fractionpair/fractionpair.h"
#include "kernel/widgets/layout.h"
#include "kernel/widgets/surface.h"
#include "numbers/tiles.h"

#include <QWidget>

#include <array>
#include <optional>

class QLineEdit;

// The calculation window that the addition and the subtraction tools share: two
// numbers typed as whole part, numerator and denominator, worked out one step a
// button, each step writing its result into the labels right of the problem and
// drawing tiles below the buttons. The tools supply only their own conversion
// (通分(分母・分子）), their own answer (答え), their sign, their caption and where
// the reduced answer is drawn.
class CalcForm : public QWidget
{
    Q_OBJECT

public:
    // The inputs of tail and tail2; the program keeps them for the whole run.
    using Variables = tiles::Inputs;

protected:
    CalcForm(Variables &variables, const QString &caption, const QString &sign);

    // Both numbers as typed, checked, and brought to their common denominator.
    struct Problem {
        qint64 n1, d1, n2, d2;
        bool hasW1, hasW2; // false: the whole-part box is empty, no whole part
        qint64 w1, w2;     // 0 when the box is empty
        qint64 m;          // common denominator
        qint64 c1, c2;     // numerators over m
    };

    // 通分(分母・分子）, which 答え performs first: reads the problem, shows and draws
    // its conversion; nullopt after a refusal.
    std::optional<Problem> convert();
    // The entry check of 通分(分母）, 通分(分母・分子） and 答え: an empty fraction box
    // empties all four (the whole parts are optional and stay).
    bool checkEntries();
    // What 通分(分母） shows: the whole parts copied as typed and the common
    // denominator under both converted bars.
    void showCommonDenominator(qint64 m);
    // The tiles of the converted fractions, then of the fractions as typed.
    void drawFractions(const Problem &problem);
    // Shows the answer's bar and the "=" before it.
    void openAnswer();
    // Empties the answer and the reduced answer: their numbers, "=" signs and bars.
    void clearAnswer();
    // The answer's fraction part, or no fraction part at all when numerator is 0.
    void showAnswerFraction(qint64 numerator, qint64 denominator);
    // The answer's whole part, left empty when it is 0.
    void showAnswerWhole(qint64 whole);

    // Sets the window variables that tail and tail2 read, then draws.
    void tile(qint64 bunbo, qint64 bunsi, qint64 kitenx, qint64 kiteny);
    void stack(qint64 maisuu, qint64 tkitenx);

    // Where the pictures stand, in twips: left edges of the stacks, whose top is
    // fixed, and of the tiles, and the tops of the two rows of tiles.
    static constexpr qint64 firstStackX = fractionPair::firstStackX,
                            secondStackX = fractionPair::secondStackX,
                            firstConvertedStackX = fractionPair::firstConvertedStackX,
                            secondConvertedStackX = fractionPair::secondConvertedStackX, answerStackX = 9800;
    static constexpr qint64 firstConvertedTileX = fractionPair::firstConvertedTileX, answerTileX = 9500,
                            besideAnswerTileX = 11500;
    static constexpr qint64 upperRowY = fractionPair::tileTop, lowerRowY = 7000;

    Variables &variables;
    const QString sign;
    kernel::DrawingSurface *surface;

    std::array<QLineEdit *, 6> Text1;
    std::array<kernel::Label *, 9> Label1;
    std::array<kernel::Label *, 12> Label2;
    std::array<QWidget *, 6> Line1;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    virtual void Command4_Click() = 0;
    void Command5_Click();
    void Command6_Click();

    // Everything 通分(分母・分子） needs, read and checked before anything changes;
    // nullopt once the pupil has been told what is wrong.
    std::optional<Problem> readProblem();
    // The labels of 通分(分母・分子）: both numbers over the common denominator.
    void showConversion(const Problem &problem);

    // Where 約分 draws the reduced fraction; nullopt once the pupil has been told
    // that a number it reads back cannot be read.
    virtual std::optional<qint64> reducedLeft() = 0;
    // The pictures of 通分(分母・分子）, which each tool draws its own way: the stacks
    // of the whole parts, then the tiles.
    virtual void drawConversion(const Problem &problem) = 0;
};
