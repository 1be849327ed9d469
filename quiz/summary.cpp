/*
 * Counts a game's answers, then renders them as text lines and as a bar picture. Both walk the
 * mistakes map in key order, so each text line matches the bar in the same position.
 */
#include "summary.h"

#include "colours.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quiz {

using record::fullWidth;

void Summary::add(bool isRight, bool counts, record::Mistake mistake)
{
    ++tries;
    // A right answer that comes after the hint gave it away adds a try but no point.
    if (isRight && counts)
        ++right;
    if (mistake != record::Mistake::None)
        ++mistakes[mistake];
}

QString summaryText(const Summary &summary)
{
    QStringList lines{u"正解　%1問"_s.arg(fullWidth(summary.right)), u"答えた回数　%1回"_s.arg(fullWidth(summary.tries))};
    // Whole seconds by integer division: 25 seconds over 2 solved problems shows 12.
    if (summary.solved > 0)
        lines << u"１問の時間　平均%1秒"_s.arg(fullWidth(summary.solvedSeconds / summary.solved));
    if (summary.mistakes.isEmpty()) {
        lines << u"まちがいはありませんでした"_s;
        return lines.join(u'\n');
    }
    lines << u"まちがいの種類"_s;
    for (auto mistake = summary.mistakes.cbegin(); mistake != summary.mistakes.cend(); ++mistake)
        lines << u"・"_s + record::mistakeTimes(mistake.key(), mistake.value());
    return lines.join(u'\n');
}

QImage summaryPicture(const Summary &summary, double scale)
{
    if (summary.mistakes.isEmpty())
        return {};
    const int most = *std::ranges::max_element(summary.mistakes);
    const int barHeight = qRound(12 * scale);
    const int gap = qRound(6 * scale);
    const int longest = qRound(120 * scale);
    QImage image(longest + 2 * gap, int(summary.mistakes.size()) * (barHeight + gap) + gap,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    int top = gap;
    for (const int times : summary.mistakes) {
        // At scale 1, a kind seen once when the most is 3 gets 120 × 1 / 3 = 40 pixels. The floor
        // of half a bar height keeps small counts visible.
        painter.drawRect(gap, top, std::max(barHeight / 2, longest * times / most), barHeight);
        top += barHeight + gap;
    }
    return image;
}

} // namespace quiz
