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
    // Each whole part stands above its fraction both as typed and as converted.
    void drawConversion(const Problem &problem) override;

};
