#pragma once

#include "calcform.h"

// The addition tool ルベッタ: the sum of two fractions or mixed numbers, the
// fraction parts carrying into a whole where they make one.
class TasiForm : public CalcForm
{
    Q_OBJECT

public:
    explicit TasiForm(CalcForm::Variables &variables);

private:
    void Command4_Click() override;
    std::optional<qint64> reducedLeft() override;

    // 通分(分母・分子）, which 答え performs first.
    std::optional<Problem> convert() override;
};
