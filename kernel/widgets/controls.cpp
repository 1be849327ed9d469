#include "kernel/widgets/controls.h"

#include "kernel/widgets/accessibility.h"
#include "kernel/widgets/fitting.h"
#include "kernel/widgets/wrappedtext.h"
#include "kernel/zoom/windowzoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// Marks the widgets that lie beneath every control.
constexpr char beneathProperty[] = "polkanoBeneath";

// What a text needs that its extent would let fit, but that a glyph reaching past
// the box's edge cuts off.
constexpr double cutByAPixel = 1.01;

// QLineEdit keeps this margin inside its frame on either side of its text.
constexpr int lineEditMargin = 2;

bool isNumber(const QString &text)
{
    const QStringView digits = text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
}

int stackIndex(const QWidget *widget)
{
    return static_cast<int>(widget->parentWidget()->children().indexOf(widget));
}

} // namespace

void layBeneath(QWidget *widget)
{
    widget->setProperty(beneathProperty, true);
    widget->lower();
}

bool liesBeneath(const QWidget *widget)
{
    return widget->property(beneathProperty).toBool();
}

Label::Label(QWidget *parent, bool autoSize, const QString &accessibleName)
    : QLabel(parent)
    , autoSize_(autoSize)
    , purpose_(accessibleName)
    , fullFont_(font())
{
    setTextFormat(Qt::PlainText);
}

Label::~Label() = default;

namespace {

// A minus sign alone is drawn as the typographic minus, as wide as a plus and at
// its height, where the hyphen would be a short dash easily missed; its caption
// and what screen readers say stay "-".
QString shownCaption(const QString &caption)
{
    return caption == u"-"_s ? u"\u2212"_s : caption;
}

} // namespace

void Label::setCaption(const QString &caption)
{
    caption_ = caption;
    setText(shownCaption(caption));
    if (!purpose_.isEmpty())
        setAccessibleName(caption.isEmpty() ? purpose_ : purpose_ + u"、"_s + caption);
    setAutoFillBackground(opaque_ && !caption.isEmpty());
    placeFor(fullFont_);
    emit needsFitting();
}

void Label::setLaidOut(const QRect &box)
{
    laidOut_ = box;
    setGeometry(box);
}

void Label::setFullFont(const QFont &font)
{
    fullFont_ = font;
    placeFor(fullFont_);
    emit needsFitting();
}

void Label::rescale(const QRect &box, const QFont &font)
{
    setLaidOut(box);
    fullFont_ = font;
    placeFor(fullFont_);
}

void Label::setTypesetFont(const QFont &font)
{
    setGeometry(laidOut_);
    placeFor(font);
}

void Label::setOpaque(bool opaque)
{
    opaque_ = opaque;
    setAutoFillBackground(opaque_ && !text().isEmpty());
}

void Label::setGrowsDown()
{
    growsDown_ = true;
    placeFor(fullFont_);
}

bool Label::showsNumber() const
{
    return isNumber(text());
}

// Where the text puts ink, in the label's own coordinates. A text that wraps is
// taken at its lines' whole width, from the first line's tallest glyph to the
// last line's deepest. Shaping a long text is the dearest thing a label does, and
// its fitting asks the same again and again: the last answer is kept.
QRect Label::inkHere() const
{
    const QRect contents = contentsRect();
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    // Top-aligned lines do not depend on the box's height: a margin above them
    // moves the ink down, measured or not.
    const QSize room(contents.width(), (alignment() & Qt::AlignTop) ? 0 : contents.height());
    if (measured_.font != font() || measured_.text != text() || measured_.room != room || measured_.flags != flags) {
        const QFontMetrics metrics = fontMetrics();
        const QString caption = text();
        const QRect glyphs = glyphsIn(font());
        // One layout says where the lines go and, for a long text, that it is
        // wider than the box.
        const WrappedText *wrapped = wrappedText(contents.width());
        const QRect lines = wrapped ? wrapped->bounds(contents.height(), alignment())
                                    : metrics.boundingRect(QRect(QPoint(0, 0), contents.size()), flags, caption);
        QRect ink;
        const bool severalLines = 2 * lines.height() > 3 * metrics.lineSpacing();
        if (wordWrap() && (severalLines || metrics.horizontalAdvance(caption) > contents.width())) {
            const int lastBaseline = lines.bottom() + 1 - metrics.height() + metrics.ascent();
            ink = QRect(QPoint(lines.left(), lines.top() + metrics.ascent() + glyphs.top()),
                        QPoint(lines.right(), lastBaseline + glyphs.bottom()));
        } else {
            ink = glyphs.translated(lines.x(), lines.y() + metrics.ascent());
        }
        measured_ = {font(), caption, room, flags, ink, lines.height()};
    }
    return measured_.ink.translated(contents.topLeft());
}

const WrappedText *Label::wrappedText(int width) const
{
    if (!wordWrap() || !WrappedText::places(text(), alignment()))
        return nullptr;
    if (!wrapped_ || !wrapped_->isFor(text(), font(), width))
        wrapped_ = std::make_unique<WrappedText>(text(), font(), width);
    return wrapped_.get();
}

// A wrapped text is painted from the lines it was measured by, as QLabel would
// paint it, without laying it out again.
void Label::paintEvent(QPaintEvent *event)
{
    // A frame, margin, indent, style sheet or the disabled look QLabel paints itself.
    const bool plain = frameWidth() == 0 && margin() == 0 && indent() <= 0 && isEnabled() && styleSheet().isEmpty()
                       && qApp->styleSheet().isEmpty();
    const WrappedText *wrapped = plain ? wrappedText(contentsRect().width()) : nullptr;
    if (!wrapped) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    wrapped->paint(painter, contentsRect(), alignment());
}

Label::LineMeasure &Label::measureLine(const QFont &font) const
{
    const QString caption = text();
    // QLabel leaves centring out of its size hint, which then cannot be a pixel off,
    // and expands tabs.
    const int flags = static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    for (size_t index = 0; index < lineMeasures_.size(); ++index) {
        if (lineMeasures_[index].font == font && lineMeasures_[index].text == caption
            && lineMeasures_[index].flags == flags) {
            if (index != 0)
                std::swap(lineMeasures_[0], lineMeasures_[index]);
            return lineMeasures_[0];
        }
    }
    lineMeasures_[1] = std::move(lineMeasures_[0]);
    lineMeasures_[0] = {font, caption, flags, QFontMetrics(font).tightBoundingRect(caption), {}};
    return lineMeasures_[0];
}

// What QLabel::sizeHint gives a label of one line without a frame or margin of
// its own, from the measurement the label keeps.
QSize Label::sizeForText() const
{
    LineMeasure &measure = measureLine(font());
    if (!measure.line)
        measure.line = QFontMetrics(font()).boundingRect(QRect(0, 0, 2000, 2000), measure.flags, measure.text).size();
    const QMargins margins = contentsMargins();
    return (*measure.line + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
        .expandedTo(minimumSize());
}

int Label::wholeTextHeight() const
{
    (void)inkHere();
    return measured_.linesHeight + height() - contentsRect().height();
}

void Label::placeFor(const QFont &font)
{
    // Laid out, fitted and placed already for just this: nothing is measured again.
    const Asked asked{font, text(), laidOut_, alignment(), wordWrap(), growsDown_, centredOnBox_};
    if (placed_ && placed_->asked == asked && placed_->font == this->font() && placed_->geometry == geometry()
        && placed_->margins == contentsMargins())
        return;
    // Glyphs do not shrink in step with the point size, least of all at the small
    // zooms: a text that would outgrow its fixed box there takes a smaller font.
    if (!autoSize_ && showsText()) {
        const QFont fitting = largestFitting(font, [this](const QFont &tried) {
            placeIn(tried);
            return need();
        });
        if (fitting != this->font())
            placeIn(fitting);
    } else {
        placeIn(font);
    }
    ink_ = text().isEmpty() ? QRect() : inkHere();
    placed_ = {asked, this->font(), geometry(), contentsMargins()};
}

// At a few points the ink of some glyphs rises a pixel above the font's ascent: a
// text keeps that room at its top where its box has it.
void Label::placeIn(const QFont &font)
{
    if (font != this->font())
        setFont(font);
    if (contentsMargins().top() != 0)
        setContentsMargins(0, 0, 0, 0);
    place();
    if (!showsText() || text().isEmpty())
        return;
    const int rise = -inkHere().top();
    if (rise <= 0)
        return;
    setContentsMargins(0, rise, 0, 0);
    place();
    if (need() > 1) {
        setContentsMargins(0, 0, 0, 0);
        place();
    }
}

// How much of the box the text's lines need, across and down: at most 1 where
// they stay within it (a glyph's pixel above the ascent is no reason to shrink the
// font). A wrapped text needs room down as the square of its size, having more
// lines and each taller, so its share down is taken at the square root.
double Label::need() const
{
    if (text().isEmpty())
        return 0;
    const QRect ink = inkHere();
    const bool whole = ink.left() >= 0 && ink.right() < width() && (growsDown_ || ink.bottom() < height());
    const double across = double(ink.width()) / std::max(1, width());
    const double downward = growsDown_ ? 0 : double(ink.bottom() + 1) / std::max(1, height());
    const double share = std::max(across, wordWrap() ? std::sqrt(downward) : downward);
    return whole ? std::min(share, 1.0) : std::max(share, cutByAPixel);
}

bool Label::showsText() const
{
    return !typeset_ && !showsNumber();
}

void Label::place()
{
    const QString caption = text();
    if (!autoSize_) {
        // A centred number wider than its box (a two-digit denominator in a box
        // laid out for one) grows evenly on both sides instead of being cut off.
        if (alignment() & Qt::AlignHCenter) {
            const int width = std::max(laidOut_.width(), fontMetrics().horizontalAdvance(caption) + 2);
            setGeometry(laidOut_.x() - (width - laidOut_.width()) / 2, laidOut_.y(), width, laidOut_.height());
        }
        return;
    }
    // An empty label that sizes itself to its text has no width, so an opaque one
    // leaves no patch of colour on the window.
    if (caption.isEmpty()) {
        resize(0, height());
        keepRightEdge();
        return;
    }
    // QLabel's own size hint measures the text again at every margin the label tries.
    if (wordWrap() || frameWidth() != 0 || margin() != 0)
        adjustSize();
    else
        resize(sizeForText());
    // At the smallest sizes the text's ink can reach a pixel past its advance.
    const int inkRight = glyphsIn(font()).right() + 1;
    if (inkRight > width())
        resize(inkRight, height());
    if (centredOnBox_)
        move(laidOut_.center().x() - width() / 2, y());
    else if (showsNumber())
        move(laidOut_.x(), y());
    keepRightEdge();
}

void Label::keepRightEdge()
{
    if (alignment() & Qt::AlignRight)
        move(laidOut_.right() + 1 - width(), y());
}

// Whether the text leaves the window, comes near a bar, a box, a button, a
// picture or another label's text, lies under an opaque label or covers another
// text with its background. A control level with the label's laid-out row (a bar
// beside a whole part) keeps the text clear of its columns, so that a digit never
// stands over the end of a bar.
bool Label::collides() const
{
    const QWidget *window = parentWidget();
    const QRect ink = ink_.translated(pos());
    if (!window->rect().contains(ink))
        return true;
    // Half a digit between two numbers, so that they do not read as one.
    const int gap = std::max(1, QFontMetrics(fullFont_).horizontalAdvance(u'0') / 2);
    const QRect clear = ink.adjusted(-1, -1, 1, 1);
    const int index = stackIndex(this);
    for (const QObject *object : window->children()) {
        const auto *other = qobject_cast<const QWidget *>(object);
        if (!other || other == this || other->isHidden() || other->isWindow() || liesBeneath(other))
            continue;
        const auto *label = qobject_cast<const Label *>(other);
        if (!label) {
            const QRect place = other->geometry();
            const bool level = place.top() <= laidOut_.bottom() && place.bottom() >= laidOut_.top();
            if (level ? place.left() <= clear.right() && place.right() >= clear.left() : place.intersects(clear))
                return true;
            continue;
        }
        if (label->text().isEmpty())
            continue;
        const QRect otherInk = label->ink_.translated(label->pos());
        if (otherInk.intersects(label->showsNumber() ? ink.adjusted(-gap, -1, gap, 1) : clear))
            return true;
        const bool otherAbove = stackIndex(label) > index;
        if (otherAbove ? label->autoFillBackground() && label->geometry().intersects(ink)
                       : autoFillBackground() && geometry().intersects(otherInk))
            return true;
    }
    return false;
}

// The typeset rows have been set, as units. Of the other numbers, those that crowd
// each other shrink together, so that none keeps its full size at another's cost; a
// number that meets a bar or a box, or would leave the window, shrinks alone. A
// centred number that grows to the right from its box first tries standing
// centred on it.
void Label::fitNumbers(QWidget *window)
{
    QList<Label *> numbers;
    for (Label *label : window->findChildren<Label *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->showsNumber() && !label->typeset_) {
            label->centredOnBox_ = false;
            label->placeFor(label->fullFont_);
            numbers.append(label);
        }
    }
    for (;;) {
        QList<Label *> crowded;
        for (Label *label : std::as_const(numbers))
            if (label->font().pointSizeF() > smallestPoints && label->collides())
                crowded.append(label);
        if (crowded.isEmpty())
            return;
        bool moved = false;
        for (Label *label : std::as_const(crowded)) {
            if (label->autoSize_ && (label->alignment() & Qt::AlignHCenter) && !label->centredOnBox_) {
                label->centredOnBox_ = true;
                label->placeFor(label->font());
                moved = true;
            }
        }
        if (!moved)
            shrinkTogether(crowded);
    }
}

// Each crowded number takes the largest share of its full size at which it stands
// clear while every crowded number is at that share (or smaller, where it already
// is); the shares are found first and taken together.
void Label::shrinkTogether(const QList<Label *> &crowded)
{
    QList<QFont> current;
    for (const Label *label : crowded)
        current.append(label->font());
    const auto placeAllAt = [&](double share) {
        for (qsizetype i = 0; i < crowded.size(); ++i) {
            QFont font = current[i];
            font.setPointSizeF(std::min(font.pointSizeF(), crowded[i]->fullFont_.pointSizeF() * share));
            crowded[i]->placeFor(font);
        }
    };
    QList<QFont> fitted;
    for (Label *label : crowded) {
        fitted.append(largestFittingByHalving(label->font(), [&](const QFont &font) {
            placeAllAt(font.pointSizeF() / label->fullFont_.pointSizeF());
            return !label->collides();
        }));
    }
    for (qsizetype i = 0; i < crowded.size(); ++i)
        crowded[i]->placeFor(fitted[i]);
}

Entry::Entry(QWidget *parent, bool keepSelection)
    : QLineEdit(parent)
    , keepSelection_(keepSelection)
    , fullFont_(font())
{
    setMaxLength(maxEntryLength);
    // The text takes the whole width inside the frame.
    setTextMargins(-lineEditMargin, 0, -lineEditMargin, 0);
    connect(this, &QLineEdit::textChanged, this, &Entry::fit);
}

void Entry::setFullFont(const QFont &font)
{
    fullFont_ = font;
    fit();
}

void Entry::rescale(const QRect &box, const QFont &font)
{
    // The text is fitted once, to the new box in the new font: resizing a shown
    // box fits it. A box of a fraction is fitted with the others once all of them
    // have their new boxes (fitAsOne): fitted one by one, the first would take the
    // others' shares at the old zoom, a size shown to no one.
    fullFont_ = font;
    const QSize before = size();
    const bool fittedWithFraction = fraction_.size() > 1;
    {
        const QScopedValueRollback waiting(waitsForFraction_, fittedWithFraction);
        setGeometry(box);
    }
    if (!fittedWithFraction && (size() == before || !isVisible()))
        fit();
}

void Entry::focusOutEvent(QFocusEvent *event)
{
    const int start = selectionStart();
    const int length = selectionLength();
    QLineEdit::focusOutEvent(event);
    if (keepSelection_ && start >= 0)
        setSelection(start, length);
    else
        setCursorPosition(0);
}

void Entry::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fit();
}

// How much of the box the text needs in the font, at most 1 where it shows whole:
// QLineEdit wants a pixel past the text and room for the cursor, or it scrolls;
// and a pixel more on either side keeps the digits off the frame.
double Entry::need(const QFont &font) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int width = std::max(1, contents.width() - 2 * lineEditMargin - textMargins().left() - textMargins().right());
    const QFontMetrics metrics(font);
    const QString shown = displayText();
    const int used = metrics.horizontalAdvance(shown) + 1 + style()->pixelMetric(QStyle::PM_TextCursorWidth) + 2;
    return std::max({double(used) / width, double(metrics.tightBoundingRect(shown).width()) / width,
                     double(metrics.height()) / std::max(1, contents.height())});
}

// The largest share of the full font at which the text fits.
double Entry::fittingShare() const
{
    const QString shown = displayText();
    if (fitted_ && fitted_->full == fullFont_ && fitted_->text == shown && fitted_->size == size())
        return fitted_->share;
    const QFont fitting = largestFitting(fullFont_, [this](const QFont &font) { return need(font); });
    fitted_ = Fitted{fullFont_, shown, size(), fitting.pointSizeF() / fullFont_.pointSizeF()};
    return fitted_->share;
}

// The box and the other boxes of its fraction take the smallest share any of
// them needs; each box measures only its own text, when it or its box changes.
void Entry::fit()
{
    if (waitsForFraction_)
        return;
    QList<Entry *> boxes{this};
    for (Entry *box : std::as_const(fraction_))
        if (box && box != this)
            boxes.append(box);
    double share = 1;
    for (const Entry *box : std::as_const(boxes))
        share = std::min(share, box->fittingShare());
    for (Entry *box : std::as_const(boxes)) {
        QFont font = box->fullFont_;
        font.setPointSizeF(font.pointSizeF() * share);
        if (font != box->font())
            box->setFont(font);
    }
}

void Entry::setReturnButton(QAbstractButton *button)
{
    returnButton_ = button;
}

void Entry::setFraction(const QList<Entry *> &boxes)
{
    fraction_.clear();
    for (Entry *box : boxes)
        fraction_.append(box);
    fit();
}

void fitAsOne(const QWidget *window, const QStringList &names)
{
    QList<Entry *> boxes;
    for (const QString &name : names)
        boxes.append(window->findChild<Entry *>(name, Qt::FindDirectChildrenOnly));
    for (Entry *box : std::as_const(boxes))
        box->setFraction(boxes);
    // After the boxes' own followers, which hold their fitting for this.
    if (!boxes.isEmpty() && boxes.front())
        onZoom(boxes.front(), [box = boxes.front()](const Scale &) { box->fit(); });
}

void Entry::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isReturn || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (returnButton_)
        returnButton_->click();
    else
        focusNextBox();
}

void Entry::focusNextBox()
{
    for (QWidget *next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (qobject_cast<QLineEdit *>(next) && next->window() == window() && next->isVisible()
            && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            // As Tab does, the focus selects the box's text, ready to be typed over.
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace kernel
