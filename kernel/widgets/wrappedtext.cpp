/*
 * Lays a plain text out once as word-wrapped lines across a width and keeps the layout, so a label
 * can measure and paint it without shaping it again. The constructor fixes each line's place and
 * the width and height of all lines. isFor tells a caller whether a kept object still matches its
 * text, font and width, and bounds and paint only read the fixed lines. places decides beforehand
 * which texts take this path.
 */
#include "kernel/widgets/wrappedtext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <QtMath>

#include <algorithm>

namespace kernel {

namespace {

// Qt lays a label's text out with line breaks as line separators and carriage
// returns as spaces.
QString asLaidOut(QString text)
{
    for (QChar &c : text) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    return text;
}

// How far down lines of the given height stand in a box of the given height.
qreal downInBox(qreal boxHeight, qreal linesHeight, Qt::Alignment alignment)
{
    if (alignment & Qt::AlignBottom)
        return boxHeight - linesHeight;
    if (alignment & Qt::AlignVCenter)
        return (boxHeight - linesHeight) / 2;
    return 0;
}

} // namespace

bool WrappedText::places(const QString &text, Qt::Alignment alignment)
{
    // Only left or leading alignment passes; the other horizontal bits fall back to Qt.
    const Qt::Alignment across = alignment & Qt::AlignHorizontal_Mask;
    return !text.isEmpty() && !text.contains(u'\t') && !text.contains(QChar(0x9c)) && !text.isRightToLeft()
           && (across == Qt::AlignLeft || across == Qt::AlignLeading);
}

WrappedText::WrappedText(const QString &text, const QFont &font, int width)
    : text_(text)
    , font_(font)
    , width_(width)
    , layout_(asLaidOut(text), font)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        // A negative width is laid out as 0.
        line.setLineWidth(std::max(0, width));
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        linesWidth_ = std::max(linesWidth_, line.naturalTextWidth());
    }
    layout_.endLayout();
    linesHeight_ = height;
}

bool WrappedText::isFor(const QString &text, const QFont &font, int width) const
{
    return width == width_ && text == text_ && font == font_;
}

QRect WrappedText::bounds(int boxHeight, Qt::Alignment alignment) const
{
    return QRectF(0, downInBox(boxHeight, linesHeight_, alignment), linesWidth_, linesHeight_).toAlignedRect();
}

void WrappedText::paint(QPainter &painter, const QRect &box, Qt::Alignment alignment) const
{
    // Painting, Qt lays out only the lines down to the first that reaches the
    // box's bottom, and places and cuts the text by those.
    const QRectF room(box);
    qreal height = 0;
    qreal width = 0;
    int lines = 0;
    // The first line is always taken, even in a box with no height; each later one only while the
    // last taken ends above the box's bottom, so the line that crosses it is drawn too.
    while (lines < layout_.lineCount() && (lines == 0 || height < room.height())) {
        const QTextLine line = layout_.lineAt(lines++);
        height = line.y() + line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
    }
    const qreal yoff = downInBox(room.height(), height, alignment);
    // The painter's clip is changed, and saved around the drawing, only when the drawn lines run
    // past the box.
    const bool cut = !room.contains(QRectF(room.x(), room.y() + yoff, width, height));
    if (cut) {
        painter.save();
        painter.setClipRect(room, Qt::IntersectClip);
    }
    for (int index = 0; index < lines; ++index)
        layout_.lineAt(index).draw(&painter, QPointF(room.x(), room.y() + yoff));
    if (cut)
        painter.restore();
}

} // namespace kernel
