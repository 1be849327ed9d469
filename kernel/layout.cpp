#include "layout.h"

#include "zoom.h"
#include "surface.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QResource>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <qdrawutil.h>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// The Japanese proportional gothics, the Windows font first and then those of the
// free systems, in the order the program prefers them.
const QString gothicFamilies[] = {u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s,          u"IPAexGothic"_s,        u"VL PGothic"_s,
                                  u"TakaoPGothic"_s,   u"Noto Sans CJK JP"_s, u"Source Han Sans JP"_s, u"IPAGothic"_s};

// The first of them installed, looked up once among the installed families: a
// font that names a family not installed sends fontconfig searching at every
// new font. Empty when none is installed, and the style hint then finds one.
const QString &gothicFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        const auto found = std::find_if(std::begin(gothicFamilies), std::end(gothicFamilies),
                                        [&installed](const QString &family) { return installed.contains(family); });
        return found != std::end(gothicFamilies) ? *found : QString();
    }();
    return family;
}

// Marks the widgets that screen readers are to announce as images.
constexpr char imageProperty[] = "polkanoImage";

// A plain widget is an unnamed pane to screen readers, which they pass over. The
// program's own windows are windows to them, and its pictures, fraction bars and
// drawing surfaces images, read with their names and descriptions.
QAccessibleInterface *accessibleWidget(const QString &className, QObject *object)
{
    if (className != "QWidget"_L1)
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->property(imageProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

// Installed after the application, so that it is asked before Qt's own factory
// (the last installed is asked first), and before any window or control meets a
// screen reader.
void installAccessibleWidgets()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWidget);
        return true;
    }();
    Q_UNUSED(installed);
}

// QLineEdit keeps this margin inside its frame on either side of its text.
constexpr int lineEditMargin = 2;
// No number shrinks below this size, however long.
constexpr double smallestPoints = 4;

// The largest size between the smallest and the full font's at which fits holds,
// found by halving the interval; the smallest when none fits.
template <class Fits>
QFont largestFitting(const QFont &full, Fits fits)
{
    if (fits(full))
        return full;
    QFont font = full;
    double fitting = smallestPoints;
    double tooLarge = full.pointSizeF();
    for (int step = 0; step < 8; ++step) {
        font.setPointSizeF((fitting + tooLarge) / 2);
        if (fits(font))
            fitting = font.pointSizeF();
        else
            tooLarge = font.pointSizeF();
    }
    font.setPointSizeF(fitting);
    return font;
}

bool isNumber(const QString &text)
{
    const QStringView digits = text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
}

// Where the label's text puts ink, in its parent's coordinates. A text that wraps
// is taken at its lines' whole width.
QRect inkOf(const QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QRect contents = label->contentsRect();
    const QString text = label->text();
    if (label->wordWrap() && metrics.horizontalAdvance(text) > contents.width())
        return metrics.boundingRect(contents, static_cast<int>(label->alignment()) | Qt::TextWordWrap, text)
            .translated(label->pos());
    const QRect line = metrics.boundingRect(contents, static_cast<int>(label->alignment()), text);
    return metrics.tightBoundingRect(text).translated(label->pos() + QPoint(line.x(), line.y() + metrics.ascent()));
}

int stackIndex(const QWidget *widget)
{
    return static_cast<int>(widget->parentWidget()->children().indexOf(widget));
}

Qt::Alignment alignmentOf(unsigned style)
{
    if (style & Centred)
        return Qt::AlignHCenter;
    if (style & RightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QFont scaledFont(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    return font;
}

// Lays the control out again from its row at every zoom: place, size and font
// from the twips and points of the table.
void followZoom(QWidget *widget, const Control &row)
{
    // The row's own size: an entry or label may have shrunk its font to its text.
    const QFont font = row.points > 0 ? gothic(row.points) : widget->font();
    const bool autoSize = row.style & AutoSize;
    const QRect twips(row.left, row.top, row.width, row.height);
    onZoom(widget, [widget, font, autoSize, twips](const Scale &scale) {
        const QRect box = scale.rect(twips.left(), twips.top(), twips.width(), twips.height());
        const QFont zoomed = scaledFont(font, scale.factor);
        if (auto *label = qobject_cast<Label *>(widget)) {
            label->rescale(box, zoomed);
        } else if (auto *entry = qobject_cast<Entry *>(widget)) {
            // The box first: the font fits the text to the box.
            entry->setGeometry(box);
            entry->setFullFont(zoomed);
        } else if (auto *picture = qobject_cast<Picture *>(widget)) {
            picture->setScale(scale.factor);
            picture->setGeometry(autoSize ? QRect(box.topLeft(), picture->pictureSize()) : box);
        } else {
            widget->setFont(zoomed);
            widget->setGeometry(box);
        }
    });
}

QWidget *createControl(QWidget *window, const Control &row)
{
    QWidget *widget = nullptr;
    switch (row.kind) {
    case Kind::Button: {
        auto *button = new QPushButton(row.text, window);
        button->setAutoDefault(true); // Enter presses the button that has the focus
        widget = button;
        break;
    }
    case Kind::Entry: {
        auto *entry = new Entry(window, row.style & KeepSelection);
        entry->setText(row.text);
        entry->setAlignment(alignmentOf(row.style) | Qt::AlignVCenter);
        widget = entry;
        break;
    }
    case Kind::Label: {
        auto *label = new Label(window, row.style & AutoSize, row.accessibleName);
        label->setAlignment(alignmentOf(row.style) | Qt::AlignTop);
        label->setWordWrap(!(row.style & AutoSize));
        label->setOpaque(!(row.style & Transparent));
        label->setBackgroundRole(QPalette::Button);
        label->setForegroundRole(QPalette::WindowText);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Button, systemColour(SystemColour::ButtonFace));
        if (row.colour.isValid())
            palette.setColor(QPalette::WindowText, row.colour);
        label->setPalette(palette);
        widget = label;
        break;
    }
    case Kind::Picture:
        widget = new Picture(window, row.text, row.style & Sunken);
        break;
    }
    widget->setObjectName(row.name);
    const QRect box(pixels(row.left), pixels(row.top), pixels(row.width), pixels(row.height));
    if (auto *label = qobject_cast<Label *>(widget))
        label->setLaidOut(box);
    else
        widget->setGeometry(box);
    // After the geometry: entries and labels fit their text to their boxes.
    if (row.points > 0) {
        if (auto *entry = qobject_cast<Entry *>(widget))
            entry->setFullFont(gothic(row.points));
        else if (auto *label = qobject_cast<Label *>(widget))
            label->setFullFont(gothic(row.points));
        else
            widget->setFont(gothic(row.points));
    }
    if (!row.accessibleName.isEmpty())
        widget->setAccessibleName(row.accessibleName);
    if (auto *label = qobject_cast<Label *>(widget))
        label->setCaption(row.text);
    if (row.kind == Kind::Picture && (row.style & AutoSize))
        widget->resize(static_cast<Picture *>(widget)->pictureSize());
    widget->setVisible(!(row.style & Hidden));
    followZoom(widget, row);
    return widget;
}

} // namespace

int pixels(int twips)
{
    return qRound(static_cast<double>(twips) / twipsPerPixel);
}

QFont gothic(double points)
{
    QFont font(gothicFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QColor systemColour(SystemColour which)
{
    const QPalette palette = QApplication::palette();
    switch (which) {
    case SystemColour::ButtonFace: return palette.color(QPalette::Button);
    case SystemColour::ButtonText: return palette.color(QPalette::ButtonText);
    case SystemColour::Menu: return palette.color(QPalette::Window);
    // Qt's palette has no border colour; this is the classic scheme's grey.
    case SystemColour::ActiveBorder: return QColor(180, 180, 180);
    case SystemColour::TooltipText: return palette.color(QPalette::ToolTipText);
    }
    return {};
}

Label::Label(QWidget *parent, bool autoSize, const QString &accessibleName)
    : QLabel(parent)
    , autoSize_(autoSize)
    , purpose_(accessibleName)
    , fullFont_(font())
{
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    if (!purpose_.isEmpty())
        setAccessibleName(caption.isEmpty() ? purpose_ : purpose_ + u"、"_s + caption);
    setAutoFillBackground(opaque_ && !caption.isEmpty());
    placeFor(fullFont_);
    fitNumbersBeside();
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
    fitNumbersBeside();
}

void Label::rescale(const QRect &box, const QFont &font)
{
    setLaidOut(box);
    fullFont_ = font;
    placeFor(fullFont_);
}

void Label::setOpaque(bool opaque)
{
    opaque_ = opaque;
    setAutoFillBackground(opaque_ && !text().isEmpty());
}

bool Label::showsNumber() const
{
    return isNumber(text());
}

void Label::placeFor(const QFont &font)
{
    if (font != this->font())
        setFont(font);
    place();
    ink_ = text().isEmpty() ? QRect() : inkOf(this).translated(-pos());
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
        return;
    }
    adjustSize();
    // At the smallest sizes the text's ink can reach a pixel past its advance.
    const int inkRight = fontMetrics().tightBoundingRect(caption).right() + 1;
    if (inkRight > width())
        resize(inkRight, height());
    if (centredOnBox_)
        move(laidOut_.center().x() - width() / 2, y());
    else if (showsNumber())
        move(laidOut_.x(), y());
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
        if (!other || other == this || other->isHidden() || other->isWindow()
            || qobject_cast<const DrawingSurface *>(other))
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

// Numbers that crowd each other shrink together, a step at a time, so that none
// keeps its full size at another's cost; a number that meets a bar or a box, or
// would leave the window, shrinks alone. A centred number that grows to the right
// from its box first tries standing centred on it.
void Label::fitNumbersBeside()
{
    if (parentWidget())
        fitNumbers(parentWidget());
}

void Label::fitNumbers(QWidget *window)
{
    QList<Label *> numbers;
    for (Label *label : window->findChildren<Label *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->showsNumber()) {
            label->centredOnBox_ = false;
            label->placeFor(label->fullFont_);
            numbers.append(label);
        }
    }
    constexpr double step = 0.93;
    for (;;) {
        QList<Label *> crowded;
        for (Label *label : std::as_const(numbers))
            if (label->font().pointSizeF() > smallestPoints && label->collides())
                crowded.append(label);
        if (crowded.isEmpty())
            return;
        for (Label *label : std::as_const(crowded)) {
            // A centred number that grew to the right moves to stand centred on its
            // box before it shrinks.
            if (label->autoSize_ && (label->alignment() & Qt::AlignHCenter) && !label->centredOnBox_) {
                label->centredOnBox_ = true;
                label->placeFor(label->font());
                continue;
            }
            QFont smaller = label->font();
            smaller.setPointSizeF(std::max(smallestPoints, smaller.pointSizeF() * step));
            label->placeFor(smaller);
        }
    }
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

// Whether the text shows whole in the font: QLineEdit wants a pixel past the
// text and room for the cursor, or it scrolls.
bool Entry::fits(const QFont &font) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int width = contents.width() - 2 * lineEditMargin - textMargins().left() - textMargins().right();
    const QFontMetrics metrics(font);
    const QString shown = displayText();
    const int used = metrics.horizontalAdvance(shown) + 1 + style()->pixelMetric(QStyle::PM_TextCursorWidth);
    return used <= width && metrics.tightBoundingRect(shown).width() <= width
           && metrics.height() <= contents.height();
}

void Entry::fit()
{
    const QFont fitting = largestFitting(fullFont_, [this](const QFont &font) { return fits(font); });
    if (fitting != font())
        setFont(fitting);
}

void Entry::setReturnButton(QAbstractButton *button)
{
    returnButton_ = button;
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

Picture::Picture(QWidget *parent, const QString &resource, bool sunken)
    : QWidget(parent)
    , resource_(resource)
    , atNormalSize_(renderedImage(QString(resource).replace(u".svg"_s, u".argb32"_s)))
    , sunken_(sunken)
{
    showAsImage(this);
    drawnSize_ = atNormalSize_.isNull() ? renderer()->defaultSize() : atNormalSize_.size();
    pictureSize_ = drawnSize_;
    if (sunken_)
        pictureSize_ += QSize(4, 4);
}

// The SVG is read only when the picture is first drawn at another size than 100 %.
QSvgRenderer *Picture::renderer()
{
    if (!renderer_)
        renderer_ = new QSvgRenderer(resource_, this);
    return renderer_;
}

QSize Picture::pictureSize() const
{
    return (QSizeF(pictureSize_) * scale_).toSize();
}

void Picture::setScale(double factor)
{
    scale_ = factor;
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int border = sunken_ ? qRound(2 * scale_) : 0;
    if (sunken_)
        qDrawShadePanel(&painter, rect(), palette(), true, border);
    if (scale_ == 1 && devicePixelRatio() == 1 && !atNormalSize_.isNull())
        painter.drawImage(border, border, atNormalSize_);
    else
        renderer()->render(&painter, QRectF(QPointF(border, border), QSizeF(drawnSize_) * scale_));
}

QImage renderedImage(const QString &resource)
{
    const QResource file(resource);
    quint32 dimensions[2];
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression
        || file.size() < qint64(sizeof dimensions))
        return {};
    std::memcpy(dimensions, file.data(), sizeof dimensions);
    const quint64 pixels = quint64(dimensions[0]) * dimensions[1];
    const qint64 bytes = file.size() - qint64(sizeof dimensions);
    if (pixels == 0 || bytes % 4 != 0 || quint64(bytes / 4) != pixels)
        return {};
    QImage image(static_cast<int>(dimensions[0]), static_cast<int>(dimensions[1]), QImage::Format_ARGB32_Premultiplied);
    std::memcpy(image.bits(), file.data() + sizeof dimensions, 4 * pixels);
    return image;
}

void showAsImage(QWidget *widget)
{
    installAccessibleWidgets();
    widget->setProperty(imageProperty, true);
}

void setUpWindow(QWidget *window, const QString &caption, int widthTwips, int heightTwips, Frame frame)
{
    installAccessibleWidgets();
    window->setWindowTitle(caption);
    if (frame == Frame::FixedSingle) {
        window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    }
    zoomWindow(window, widthTwips, heightTwips, frame == Frame::FixedSingle);
}

void build(QWidget *window, std::span<const Control> controls, std::span<const Bar> bars)
{
    installAccessibleWidgets();
    QList<QWidget *> pictures;
    QList<QWidget *> inputs;
    QList<QWidget *> results;
    for (const Control &row : controls) {
        QWidget *widget = createControl(window, row);
        if (row.kind == Kind::Picture)
            pictures.append(widget);
        else if (row.kind != Kind::Label)
            inputs.append(widget);
        else if (row.text.isEmpty() && (row.style & Centred))
            results.append(widget);
    }
    // The empty centred labels receive the numbers; they lie above the signs and
    // the other labels, so that no sign covers a digit.
    for (QWidget *widget : results)
        widget->raise();
    for (const Bar &bar : bars) {
        auto *line = new QWidget(window);
        line->setObjectName(bar.name);
        showAsImage(line);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, Qt::black);
        line->setPalette(palette);
        line->setGeometry(pixels(bar.x1), pixels(bar.y) - 1, pixels(bar.x2 - bar.x1), 3);
        line->setAccessibleName(bar.accessibleName);
        line->setVisible(bar.visible);
        onZoom(line, [line, bar](const Scale &scale) {
            const int thickness = std::max(1, qRound(3 * scale.factor));
            line->setGeometry(scale.left(bar.x1), scale.top(bar.y) - (thickness - 1) / 2, scale.length(bar.x2 - bar.x1),
                              thickness);
        });
    }
    for (QWidget *widget : pictures)
        widget->raise();
    for (QWidget *widget : inputs)
        widget->raise();
    // At a new zoom the numbers are fitted once more, now that the bars and boxes
    // they keep clear of have their new places too.
    onZoom(window, [window](const Scale &) { Label::fitNumbers(window); });
}

void setFocusOrder(QWidget *window, const QStringList &names)
{
    for (qsizetype i = 1; i < names.size(); ++i)
        QWidget::setTabOrder(control<QWidget>(window, names[i - 1]), control<QWidget>(window, names[i]));
}

void setReturnButton(QLineEdit *box, QAbstractButton *button)
{
    auto *entry = qobject_cast<Entry *>(box);
    Q_ASSERT_X(entry, "kernel::setReturnButton", qPrintable(box->objectName()));
    entry->setReturnButton(button);
}

} // namespace kernel
