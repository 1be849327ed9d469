#pragma once

#include "numbers/tiles.h"

#include <QWidget>

class QLineEdit;

namespace kernel {
class DrawingSurface;
class Label;
} // namespace kernel

// ナムリ, the common-denominator tool: two fractions or mixed numbers side by side,
// brought to their common denominator, with the tile diagrams of both before and
// after and the whole parts pictured as stacks of squares.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // The inputs of tail and tail2; they outlive the window.
    using Variables = tiles::Inputs;

    explicit Form1(Variables &variables);

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void showCommonDenominator(qint64 m);

    Variables &variables;
    kernel::DrawingSurface *surface;
    QLineEdit *Text1[6];
    // The layout has no Label2(4) to Label2(6); those places stay empty.
    kernel::Label *Label2[9] = {};
};
