#pragma once

#include <QString>
#include <QWidget>

namespace kernel {
class Label;
}

// One usage window as its layout gives it: the window's name and caption, its
// client area, and the place, size and text of its one label, in twips.
struct UsageWindow {
    QString name;
    QString caption;
    int width, height;
    int labelLeft, labelTop, labelWidth, labelHeight;
    QString text;
};

namespace usage {
extern const UsageWindow yakutukaWindow;    // 「ピコル」
extern const UsageWindow tuutukaWindow;     // 「ナムリ」
extern const UsageWindow tasitukaWindow;    // 「ルベッタ」
extern const UsageWindow hikitukaWindow;    // 「モルジェ」
extern const UsageWindow yakuwantukaWindow; // 「ケスタ」
extern const UsageWindow tuuwantukaWindow;  // 「ヴォリン」
} // namespace usage

// Grows label to the height its wrapped text takes and, where it then runs below
// window, the window to hold it with a margin as wide as the label's left one, now
// and at every zoom: a text window shows its text whole, whatever the font and scale,
// at the window's font for the zoom step, never shrunk to a box.
void showWholeText(QWidget *window, kernel::Label *label);

// A usage window: a label of text for teachers, read and closed with the frame's
// close box. The six windows differ only in their row.
class UsageForm : public QWidget
{
    Q_OBJECT

public:
    explicit UsageForm(const UsageWindow &window);
};
