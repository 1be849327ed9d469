#pragma once

#include "calcform.h"

// The subtraction tool モルジェ: the difference of two fractions or mixed numbers,
// borrowing a whole from the first when its fraction part is the smaller.
class HikiForm : public CalcForm
{
    Q_OBJECT

public:
    explicit HikiForm(CalcForm::Variables &variables);

private:
    void Command4_Click() override;
    std::optional<qint64> reducedLeft() override;

    // The pictures of 通分(分母・分子）: the stacks, the borrowed whole and the tiles.
    void drawConversion(const Problem &problem) override;
};
