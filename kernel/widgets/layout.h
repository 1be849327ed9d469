#pragma once

// Windows are laid out from tables in twips (1/1440 inch, 15 to a pixel), one row
// a control: name, kind, place, size, caption, font size and a few settings. One
// function turns such a table into widgets; every control's objectName is the
// name in its row, such as "Text1(0)" or "Command3".

#include "kernel/widgets/controls.h"
#include "kernel/widgets/fittinghold.h"
#include "kernel/widgets/picture.h"
#include "kernel/painting/fonts.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QAbstractButton>

#include <initializer_list>
#include <span>
#include <type_traits>

namespace kernel {

constexpr int twipsPerPixel = 15;

int pixels(int twips);

enum class Kind { Button, Entry, Label, Picture };

enum Style : unsigned {
    Plain = 0,
    Centred = 1 << 0,     // text centred (entries, labels)
    RightAligned = 1 << 1,
    AutoSize = 1 << 2,    // a label that takes the size of its text, its left edge staying (its right
                          // edge, when right-aligned); a picture that takes its own size
    Hidden = 1 << 3,
    Transparent = 1 << 4, // a label without its own background
    Sunken = 1 << 5,      // a picture box with a sunken border
    KeepSelection = 1 << 6, // an entry whose selection stays visible when it loses the focus
    Beneath = 1 << 7,     // a background picture beneath every control
    FixedText = 1 << 8,   // a button's or label's text of the program's own, never changed:
                          // Japanese laid out without shaping (kernel/painting/fonts.h)
};

// One row of a window's layout table. For a picture, text names the SVG resource.
struct Control {
    QString name;
    Kind kind;
    int left, top, width, height;
    QString text = {};
    double points = 0; // 0: the default user-interface font
    unsigned style = Plain;
    QString accessibleName = {};
    QColor colour = {}; // text colour; invalid: the default
};

// A fraction bar: a horizontal line 3 pixels wide from (x1, y) to (x2, y).
struct Bar {
    QString name;
    int x1, x2, y;
    bool visible = true;
    QString accessibleName = {};
};

// Gives a top-level window its caption and a client area of the size in twips (and
// room for its menu bar), at the program's zoom.
enum class Frame { Resizable, FixedSingle };
void setUpWindow(QWidget *window, const QString &caption, int widthTwips, int heightTwips, Frame frame);

// Creates the controls and bars of a table on the window, in table order. Pictures
// lie above labels and bars, buttons and entries above everything; a picture
// that lies Beneath is under them all, at the top-left corner of the layout.
void build(QWidget *window, std::span<const Control> controls, std::span<const Bar> bars = {});

// The keyboard order of the named controls, first to last.
void setFocusOrder(QWidget *window, const QStringList &names);

// Return in the entry box presses the button, as in a quiz's last answer box.
void setReturnButton(QLineEdit *box, QAbstractButton *button);

// A button of a window's table and the handler its click calls.
template <class Window>
struct Click {
    QString button;
    void (Window::*handler)();
};

// Connects each named button of the window to its handler, which fits the
// window's numbers once, when it returns, for all the captions it sets.
template <class Window>
void connectButtons(Window *window, std::initializer_list<std::type_identity_t<Click<Window>>> clicks)
{
    for (const Click<Window> &click : clicks)
        QObject::connect(control<QAbstractButton>(window, click.button), &QAbstractButton::clicked, window,
                         [window, handler = click.handler] {
                             const HeldFitting held(window);
                             (window->*handler)();
                         });
}

} // namespace kernel
