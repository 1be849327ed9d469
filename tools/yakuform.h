#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace kernel {
class DrawingSurface;
class Label;
} // namespace kernel

// ピコル, the reduction tool: the pupil types a fraction or mixed number, and the
// window shows it reduced to lowest terms beside it, with the tile diagrams of
// both below. It keeps no variables: everything ends up in labels and drawings.
class YakuForm : public QWidget
{
    Q_OBJECT

public:
    explicit YakuForm(QWidget *parent = nullptr);

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    void drawTile(qint64 bunsi, qint64 bunbo, double left);

    kernel::DrawingSurface *surface;
    QLineEdit *Text1[3];
    kernel::Label *Label1[2];
    kernel::Label *Label2[3];
    QWidget *Line1[2];
};
