#include "tasiform.h"

#include "kernel/widgets/entries.h"
#include "numbers/fractions.h"

using namespace Qt::StringLiterals;

TasiForm::TasiForm(CalcForm::Variables &variables)
    : CalcForm(variables, u"ルベッタ"_s, u"+"_s)
{
    setObjectName(u"tasiForm"_s);
}

void TasiForm::drawConversion(const Problem &problem)
{
    if (problem.hasW1) {
        stack(problem.w1, firstStackX);
        stack(problem.w1, firstConvertedStackX);
    }
    if (problem.hasW2) {
        stack(problem.w2, secondStackX);
        stack(problem.w2, secondConvertedStackX);
    }
    drawFractions(problem);
}

void TasiForm::Command4_Click()
{
    const std::optional<Problem> problem = convert();
    // After an empty box all four are empty now, and the check says so once more.
    if (!checkEntries() || !problem)
        return;
    const qint64 m = problem->m;
    const fractions::Sum sum = fractions::add({m, problem->c1, problem->c2}, problem->w1, problem->w2);

    openAnswer();
    // One full tile pictures the carried wholes, however many they are.
    if (sum.carried != 0)
        tile(m, m, answerTileX, upperRowY);
    showAnswerFraction(sum.rest, m);
    if (sum.rest != 0)
        tile(m, sum.rest, sum.carried != 0 ? besideAnswerTileX : answerTileX, upperRowY);
    showAnswerWhole(sum.wholes + sum.carried);
    // The stack shows the typed whole parts only; the full tile shows the carry.
    if (sum.wholes != 0)
        stack(sum.wholes, answerStackX);
}

// The reduced fraction stands below the answer's fraction tile, which moved right
// of the full tile when the fraction parts carried.
std::optional<qint64> TasiForm::reducedLeft()
{
    const std::optional<qint64> m = kernel::readLabel(Label2[1]);
    const std::optional<qint64> c1 = m ? kernel::readLabel(Label2[0]) : std::nullopt;
    const std::optional<qint64> c2 = c1 ? kernel::readLabel(Label2[2]) : std::nullopt;
    if (!c2)
        return std::nullopt;
    return *m > *c1 + *c2 ? answerTileX : besideAnswerTileX;
}
