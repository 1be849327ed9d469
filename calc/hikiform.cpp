#include "hikiform.h"

#include "kernel/widgets/entries.h"
#include "numbers/fractions.h"
#include "kernel/messages.h"

using namespace Qt::StringLiterals;

HikiForm::HikiForm(CalcForm::Variables &variables)
    : CalcForm(variables, u"モルジェ"_s, u"-"_s)
{
    setObjectName(u"hikiForm"_s);
}

void HikiForm::drawConversion(const Problem &problem)
{
    if (problem.hasW1)
        stack(problem.w1, firstStackX);
    if (problem.hasW2) {
        stack(problem.w2, secondStackX);
        stack(problem.w2, secondConvertedStackX);
    }
    // When the first fraction part is the smaller, one whole of the first number is
    // taken from its stack and laid below it as a full tile. A whole part of 0 has
    // no whole to give.
    if (fractions::borrows({problem.m, problem.c1, problem.c2}, problem.w1)) {
        stack(problem.w1 - 1, firstConvertedStackX);
        tile(problem.m, problem.m, firstConvertedTileX, lowerRowY);
    } else if (problem.hasW1) {
        stack(problem.w1, firstConvertedStackX);
    }
    drawFractions(problem);
}

void HikiForm::Command4_Click()
{
    const std::optional<Problem> problem = convert();
    // After an empty box all four are empty now, and the check says so once more.
    if (!checkEntries() || !problem)
        return;
    const qint64 m = problem->m;
    const std::optional<fractions::Mixed> difference =
        fractions::subtract({m, problem->c1, problem->c2}, problem->w1, problem->w2);
    if (!difference) {
        // No answer stays beside a problem that has none: only the conversion is left.
        clearAnswer();
        surface->erase();
        drawConversion(*problem);
        (void)kernel::refuse(Text1[4], messages::minuendTooSmall);
        return;
    }
    openAnswer();
    showAnswerFraction(difference->rest, m);
    if (difference->rest != 0)
        tile(m, difference->rest, answerTileX, upperRowY);
    showAnswerWhole(difference->whole);
    if (difference->whole != 0)
        stack(difference->whole, answerStackX);
}

std::optional<qint64> HikiForm::reducedLeft()
{
    return answerTileX;
}
