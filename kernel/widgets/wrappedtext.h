#pragma once

// A plain text broken into lines across a width, placed as QPainter::drawText
// places a word-wrapped label's text, and kept: the label measures its lines
// with it and paints them from it, where Qt would shape a long text once for
// each. Each line stands on a whole pixel, the next a leading below the last.

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace kernel {

class WrappedText
{
public:
    // Whether a text in this alignment is placed here as Qt places it: a tab, a
    // choice of lengths (U+009C), right-to-left text and text that is not
    // left-aligned are left to Qt.
    static bool places(const QString &text, Qt::Alignment alignment);

    WrappedText(const QString &text, const QFont &font, int width);
    WrappedText(const WrappedText &) = delete;
    WrappedText &operator=(const WrappedText &) = delete;

    bool isFor(const QString &text, const QFont &font, int width) const;
    // Where the lines lie in a box at the origin of the given height, as
    // QFontMetrics::boundingRect gives them.
    QRect bounds(int boxHeight, Qt::Alignment alignment) const;
    // Draws the lines in the box with the painter's pen, as QPainter::drawText
    // draws them: cut at the box where they run past it.
    void paint(QPainter &painter, const QRect &box, Qt::Alignment alignment) const;

private:
    QString text_;
    QFont font_;
    int width_;
    QTextLayout layout_;
    qreal linesWidth_ = 0;
    qreal linesHeight_ = 0;
};

} // namespace kernel
