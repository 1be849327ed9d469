#pragma once

// The controls that layout tables build besides buttons: labels, entry boxes and
// pictures. Each lays itself out again for a new zoom from the box and font the
// builder gives it.

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAbstractButton;

namespace kernel {

class WrappedText;

// The control of the given name built on the window.
template <class Widget>
Widget *control(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<Widget *>(name, Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(found, "kernel::control", qPrintable(name));
    return found;
}

// The longest text an entry box takes. Every number a pupil types, long decimals
// included, and any whole-part text fit in 32 characters; a longer text, pasted or
// otherwise, is cut there, so that no text can take seconds to lay out.
constexpr int maxEntryLength = 32;

// Lays the widget beneath every control of its window, as a drawing surface or a
// background picture is; numbers need not keep clear of it.
void layBeneath(QWidget *widget);
bool liesBeneath(const QWidget *widget);

// A label whose caption can size it to its text, as the layout asks, shown as plain
// text: a caption copied from what the pupil typed is never read as markup. A label with
// an accessible name tells screen readers that name before its caption, as in
// "答えの分子、3": the name alone would hide the caption from them. A caption "-"
// shows as the typographic minus "−", as wide as a plus. A label that
// sizes itself keeps its left edge, or its right edge when it is right-aligned.
//
// A label that shows a number keeps every digit whole and free: where its text
// would leave the window, meet a bar, a box, a button, a picture or another
// label's text, or lie under an opaque label or cover a text with its own
// background, its font shrinks just enough from the full font. Every such label of the window is fitted again whenever a caption
// changes. A text in a box of fixed size shows whole in it: where the full font
// would run past the box, the font shrinks just enough. A label with nothing to
// show paints no background.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(QWidget *parent, bool autoSize, const QString &accessibleName = {});
    ~Label() override;
    // The place and size of the layout, from which the label grows.
    void setLaidOut(const QRect &box);
    void setCaption(const QString &caption);
    QString caption() const { return caption_; }
    // The font of the text when it fits, at the window's zoom; a number shrinks from it.
    void setFullFont(const QFont &font);
    // Whether the label paints its background while it has something to show.
    void setOpaque(bool opaque);
    // A text window's label grows downwards to show its wrapped text whole: its
    // text keeps the full font, the same for every such label at a zoom step.
    void setGrowsDown();
    // The height the label needs to show its wrapped text whole at its width: what
    // QLabel::heightForWidth gives, from the measurement the label keeps.
    int wholeTextHeight() const;
    // The box and full font at a new zoom. The numbers are not fitted here: the
    // window fits them all once every control has its new place.
    void rescale(const QRect &box, const QFont &font);
    // Fits every number label of the window that no typeset row holds to the room
    // it has; the window's rows are set first (kernel/layout's fitNumbers).
    static void fitNumbers(QWidget *window);

signals:
    // The caption or the full font changed: the numbers of the window are fitted again.
    void needsFitting();

public:

    // A label of a typeset row (kernel/typeset.h) takes its font and place from its
    // row; the fitting of single numbers leaves it alone.
    void setTypeset() { typeset_ = true; }
    QFont fullFont() const { return fullFont_; }
    QRect laidOut() const { return laidOut_; }
    // Takes the font and stands where the layout puts a text of that size.
    void setTypesetFont(const QFont &font);
    // Where the text puts ink, in the window's coordinates; empty without a text.
    QRect ink() const { return ink_.translated(pos()); }
    // The tight box of the text's glyphs on one line in a font, from its baseline.
    QRect glyphsIn(const QFont &font) const { return measureLine(font).glyphs; }
    void shift(const QPoint &by) { move(pos() + by); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool showsNumber() const;
    // The wrapped text in the label's font across its width, laid out once for
    // measuring and painting; nothing where Qt lays the text out itself.
    const WrappedText *wrappedText(int width) const;
    // Shows a text other than a number of its own or of a typeset row.
    bool showsText() const;
    void placeFor(const QFont &font);
    void placeIn(const QFont &font);
    double need() const;
    QRect inkHere() const;
    void place();
    void keepRightEdge();
    bool collides() const;
    static void shrinkTogether(const QList<Label *> &crowded);

    bool autoSize_;
    bool opaque_ = true;
    bool centredOnBox_ = false; // moved from its left edge to make room
    bool typeset_ = false;
    bool growsDown_ = false;
    QString purpose_;
    QString caption_;
    QRect laidOut_;
    QFont fullFont_;
    QRect ink_; // where the text puts ink, in the label's own coordinates
    // The last text measured and where it put ink.
    struct Measured {
        QFont font;
        QString text;
        QSize room;
        int flags = 0;
        QRect ink; // from the top left of the contents
        int linesHeight = 0; // of the laid-out lines, from the top of their first
    };
    mutable Measured measured_;
    mutable std::unique_ptr<WrappedText> wrapped_;
    // The text on one line in a font: its glyphs' tight box and the size of its
    // line as QLabel takes it for its size hint. Kept for the last two fonts, a
    // typeset row's trial size and its full size.
    struct LineMeasure {
        QFont font;
        QString text;
        int flags = 0;
        QRect glyphs;
        std::optional<QSize> line; // measured when first asked for
    };
    LineMeasure &measureLine(const QFont &font) const;
    QSize sizeForText() const;
    mutable std::array<LineMeasure, 2> lineMeasures_;
    // What the label was last placed for, and the font, place and margins it took.
    struct Asked {
        QFont full;
        QString text;
        QRect laidOut;
        Qt::Alignment alignment;
        bool wordWrap;
        bool growsDown;
        bool centredOnBox;
        bool operator==(const Asked &) const = default;
    };
    struct Placed {
        Asked asked;
        QFont font;
        QRect geometry;
        QMargins margins;
    };
    std::optional<Placed> placed_;
};

// An entry box that can keep its selection shown while another control has the
// focus, so that a refused number stays marked after the pupil clicks elsewhere. It
// takes at most maxEntryLength characters. Its text has the whole width inside the
// frame but a pixel on either side; a text wider than that shrinks the font just
// enough to show whole, and shorter text brings the full font back. The boxes of
// one typed fraction (fitAsOne) shrink together. Left by the focus or set by the program,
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
    // The box and full font at a new zoom.
    void rescale(const QRect &box, const QFont &font);
    void setReturnButton(QAbstractButton *button);
    // The boxes of the fraction this box belongs to, itself among them.
    void setFraction(const QList<Entry *> &boxes);
    QList<QPointer<Entry>> fraction() const { return fraction_; }

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void focusNextBox();
    double need(const QFont &font) const;
    double fittingShare() const;
    void fit();
    friend void fitAsOne(const QWidget *window, const QStringList &names);

    bool keepSelection_;
    bool waitsForFraction_ = false;
    QList<QPointer<Entry>> fraction_;
    QPointer<QAbstractButton> returnButton_;
    QFont fullFont_;
    // The share last fitted and what it was fitted for: a box resized or given its
    // font again without a change is not measured again.
    struct Fitted {
        QFont full;
        QString text;
        QSize size;
        double share = 1;
    };
    mutable std::optional<Fitted> fitted_;
};

// The named entry boxes of the window hold one typed fraction (whole part,
// numerator, denominator): they show their texts at one size, the largest at which
// every one of them fits its box.
void fitAsOne(const QWidget *window, const QStringList &names);

} // namespace kernel
