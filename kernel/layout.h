#pragma once

// Windows are laid out from tables in twips (1/1440 inch, 15 to a pixel), one row
// a control: name, kind, place, size, caption, font size and a few settings. One
// function turns such a table into widgets; every control's objectName is the
// name in its row, such as "Text1(0)" or "Command3".

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <span>

class QAbstractButton;
class QSvgRenderer;

namespace kernel {

constexpr int twipsPerPixel = 15;

// The longest text an entry box takes. Every number a pupil types, long decimals
// included, and any whole-part text fit in 32 characters; a longer text, pasted or
// otherwise, is cut there, so that no text can take seconds to lay out.
constexpr int maxEntryLength = 32;
int pixels(int twips);

// The program's Japanese gothic, ＭＳ Ｐゴシック where it exists and otherwise the
// nearest Japanese proportional gothic installed (IPAPGothic on Debian). It is
// the application's font too, menus included.
QFont gothic(double points);

// Colours of the system's colour scheme that the windows name.
enum class SystemColour { ButtonFace, ButtonText, Menu, ActiveBorder, TooltipText };
QColor systemColour(SystemColour which);

enum class Kind { Button, Entry, Label, Picture };

enum Style : unsigned {
    Plain = 0,
    Centred = 1 << 0,     // text centred (entries, labels)
    RightAligned = 1 << 1,
    AutoSize = 1 << 2,    // a label that takes the size of its text, its left edge staying
    Hidden = 1 << 3,
    Transparent = 1 << 4, // a label without its own background
    Sunken = 1 << 5,      // a picture box with a sunken border
    KeepSelection = 1 << 6, // an entry whose selection stays visible when it loses the focus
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

// A label whose caption can size it to its text, as the layout asks, shown as plain
// text: a caption copied from what the pupil typed is never read as markup. A label with
// an accessible name tells screen readers that name before its caption, as in
// "答えの分子、3": the name alone would hide the caption from them.
//
// A label that shows a number keeps every digit whole and free: where its text
// would leave the window, meet a bar, a box, a button, a picture or another
// label's text, or lie under an opaque label or cover a text with its own
// background, its font shrinks just enough from the full font. Every such label of the window is fitted again whenever a caption
// changes. A label with nothing to show paints no background.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(QWidget *parent, bool autoSize, const QString &accessibleName = {});
    // The place and size of the layout, from which the label grows.
    void setLaidOut(const QRect &box);
    void setCaption(const QString &caption);
    QString caption() const { return text(); }
    // The font of the text when it fits, at the window's zoom; a number shrinks from it.
    void setFullFont(const QFont &font);
    // Whether the label paints its background while it has something to show.
    void setOpaque(bool opaque);
    // The box and full font at a new zoom. The numbers are not fitted here: the
    // window fits them all once every control has its new place.
    void rescale(const QRect &box, const QFont &font);
    // Fits every number label of the window to the room it has.
    static void fitNumbers(QWidget *window);

private:
    bool showsNumber() const;
    void placeFor(const QFont &font);
    void place();
    bool collides() const;
    void fitNumbersBeside();

    bool autoSize_;
    bool opaque_ = true;
    bool centredOnBox_ = false; // moved from its left edge to make room
    QString purpose_;
    QRect laidOut_;
    QFont fullFont_;
    QRect ink_; // where the text puts ink, in the label's own coordinates
};

// An entry box that can keep its selection shown while another control has the
// focus, so that a refused number stays marked after the pupil clicks elsewhere. It
// takes at most maxEntryLength characters. Its text has the whole width inside the
// frame; a text wider than that shrinks the font just enough to show whole, and
// shorter text brings the full font back. Left by the focus or set by the program,
// the box shows its text from the start. Return takes the pupil on to the next box
// in the window's keyboard order, its text selected; in a box given a button,
// Return presses that button instead.
class Entry : public QLineEdit
{
    Q_OBJECT

public:
    Entry(QWidget *parent, bool keepSelection);
    // The font of the text when it fits, at the window's zoom.
    void setFullFont(const QFont &font);
    void setReturnButton(QAbstractButton *button);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void focusNextBox();
    bool fits(const QFont &font) const;
    void fit();

    bool keepSelection_;
    QPointer<QAbstractButton> returnButton_;
    QFont fullFont_;
};

// A picture drawn from an SVG resource at its own size from the top-left corner,
// rendered afresh at the screen's resolution. At 100 % on a plain screen it shows
// the image of the same name that the build rendered from the SVG, where one
// exists (name.argb32 for name.svg, see renderedImage).
class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(QWidget *parent, const QString &resource, bool sunken);
    // The size the picture takes at its scale, its border included.
    QSize pictureSize() const;
    // Renders the picture larger by factor, afresh, for the window's zoom.
    void setScale(double factor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *renderer();

    QString resource_;
    QImage atNormalSize_;
    QSvgRenderer *renderer_ = nullptr;
    QSize drawnSize_;
    QSize pictureSize_;
    bool sunken_;
    double scale_ = 1;
};

// An image the build rendered from an SVG resource (resources/CMakeLists.txt), at
// once and without decoding; a null image where the resource is no such image.
QImage renderedImage(const QString &resource);

// Makes screen readers announce the widget as an image, by its accessible name
// and description.
void showAsImage(QWidget *widget);

// Gives a top-level window its caption and a client area of the size in twips (and
// room for its menu bar), at the program's zoom.
enum class Frame { Resizable, FixedSingle };
void setUpWindow(QWidget *window, const QString &caption, int widthTwips, int heightTwips, Frame frame);

// Creates the controls and bars of a table on the window, in table order. Pictures
// lie above labels and bars, buttons and entries above everything.
void build(QWidget *window, std::span<const Control> controls, std::span<const Bar> bars = {});

// The keyboard order of the named controls, first to last.
void setFocusOrder(QWidget *window, const QStringList &names);

// Return in the entry box presses the button, as in a quiz's last answer box.
void setReturnButton(QLineEdit *box, QAbstractButton *button);

// The control of the given name built on the window.
template <class Widget>
Widget *control(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<Widget *>(name, Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(found, "kernel::control", qPrintable(name));
    return found;
}

} // namespace kernel
