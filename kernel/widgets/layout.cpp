#include "kernel/widgets/layout.h"

#include "kernel/widgets/accessibility.h"
#include "kernel/widgets/typeset.h"
#include "kernel/zoom/windowzoom.h"

#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// Every number of the window fitted again: its typeset rows first, as units, then
// the numbers that no row holds.
void fitNumbers(QWidget *window)
{
    typeset(window);
    Label::fitNumbers(window);
}

Qt::Alignment alignmentOf(unsigned style)
{
    if (style & Centred)
        return Qt::AlignHCenter;
    if (style & RightAligned)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QRect twipsOf(const Control &row)
{
    return {row.left, row.top, row.width, row.height};
}

QRect pixelsOf(const QRect &twips)
{
    return {pixels(twips.left()), pixels(twips.top()), pixels(twips.width()), pixels(twips.height())};
}

QRect zoomed(const Scale &scale, const QRect &twips)
{
    return scale.rect(twips.left(), twips.top(), twips.width(), twips.height());
}

// The widget with the row's name, and its accessible name where the row gives one.
template <class Widget>
Widget *named(Widget *widget, const Control &row)
{
    widget->setObjectName(row.name);
    if (!row.accessibleName.isEmpty())
        widget->setAccessibleName(row.accessibleName);
    return widget;
}

// The row's own font; 0 points keeps the font the widget was born with.
QFont fontOf(const QWidget *widget, const Control &row)
{
    const QFont font = row.points > 0 ? gothic(row.points) : widget->font();
    return row.style & FixedText ? unshaped(font) : font;
}

// Lays the control out again from its row at every zoom: place, size and font
// from the twips and points of the table.
template <class Widget>
void followZoom(Widget *widget, const Control &row)
{
    // The row's own size: an entry or label may have shrunk its font to its text.
    const QFont font = fontOf(widget, row);
    const QRect twips = twipsOf(row);
    onZoom(widget, [widget, font, twips](const Scale &scale) {
        widget->rescale(zoomed(scale, twips), scaledFont(font, scale.factor));
    });
}

QWidget *createButton(QWidget *window, const Control &row)
{
    auto *button = named(new QPushButton(row.text, window), row);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    button->setGeometry(pixelsOf(twipsOf(row)));
    button->setFont(fontOf(button, row));
    const QFont font = button->font();
    const QRect twips = twipsOf(row);
    onZoom(button, [button, font, twips](const Scale &scale) {
        button->setFont(scaledFont(font, scale.factor));
        button->setGeometry(zoomed(scale, twips));
    });
    return button;
}

QWidget *createEntry(QWidget *window, const Control &row)
{
    auto *entry = named(new Entry(window, row.style & KeepSelection), row);
    entry->setText(row.text);
    entry->setAlignment(alignmentOf(row.style) | Qt::AlignVCenter);
    // The box first: the font fits the text to the box.
    entry->setGeometry(pixelsOf(twipsOf(row)));
    if (row.points > 0)
        entry->setFullFont(gothic(row.points));
    followZoom(entry, row);
    return entry;
}

QWidget *createLabel(QWidget *window, const Control &row)
{
    auto *label = named(new Label(window, row.style & AutoSize, row.accessibleName), row);
    QObject::connect(label, &Label::needsFitting, window, [window] { refit(window); });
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
    label->setLaidOut(pixelsOf(twipsOf(row)));
    if (row.points > 0)
        label->setFullFont(fontOf(label, row));
    // After the font and the accessible name: the caption fits the text and
    // completes the name.
    label->setCaption(row.text);
    followZoom(label, row);
    return label;
}

QWidget *createPicture(QWidget *window, const Control &row)
{
    auto *picture = named(new Picture(window, row.text, row.style & Sunken), row);
    const bool autoSize = row.style & (AutoSize | Beneath);
    const QRect twips = twipsOf(row);
    picture->rescale(pixelsOf(twips), 1, autoSize);
    onZoom(picture, [picture, twips, autoSize](const Scale &scale) {
        picture->rescale(zoomed(scale, twips), scale.factor, autoSize);
    });
    return picture;
}

QWidget *createControl(QWidget *window, const Control &row)
{
    switch (row.kind) {
    case Kind::Button: return createButton(window, row);
    case Kind::Entry: return createEntry(window, row);
    case Kind::Label: return createLabel(window, row);
    case Kind::Picture: return createPicture(window, row);
    }
    return nullptr;
}

void createBar(QWidget *window, const Bar &bar)
{
    auto *line = new QWidget(window);
    line->setObjectName(bar.name);
    showAsImage(line);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    line->setGeometry(pixels(bar.x1), pixels(bar.y) - 1, pixels(bar.x2 - bar.x1), 3);
    setBarPlace(line, line->geometry());
    line->setAccessibleName(bar.accessibleName);
    line->setVisible(bar.visible);
    onZoom(line, [line, bar](const Scale &scale) {
        const int thickness = std::max(1, qRound(3 * scale.factor));
        line->setGeometry(scale.left(bar.x1), scale.top(bar.y) - (thickness - 1) / 2, scale.length(bar.x2 - bar.x1),
                          thickness);
        setBarPlace(line, line->geometry());
    });
}

} // namespace

int pixels(int twips)
{
    return qRound(static_cast<double>(twips) / twipsPerPixel);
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
    // Fitted once, when every control and bar is there.
    setFitting(window, [window] { fitNumbers(window); });
    const HeldFitting held(window);
    QList<QWidget *> pictures;
    QList<QWidget *> inputs;
    QList<QWidget *> results;
    QList<QWidget *> beneath;
    for (const Control &row : controls) {
        QWidget *widget = createControl(window, row);
        widget->setVisible(!(row.style & Hidden));
        if (row.style & Beneath)
            beneath.append(widget);
        else if (row.kind == Kind::Picture)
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
    for (const Bar &bar : bars)
        createBar(window, bar);
    for (QWidget *widget : pictures)
        widget->raise();
    for (QWidget *widget : inputs)
        widget->raise();
    for (QWidget *widget : beneath)
        layBeneath(widget);
    // At a new zoom the numbers are fitted once more, now that the bars and boxes
    // they keep clear of have their new places too.
    onZoom(window, [window](const Scale &) { fitNumbers(window); });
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
