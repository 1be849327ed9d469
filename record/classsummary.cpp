/*
 * Reads every CSV file of a class folder through readCsv, adds each answer into a per-pupil total
 * keyed by name, and renders the totals as plain lines for the window or as an HTML table for
 * printing. Files are read in name order, and the first file that cannot be opened or parsed stops
 * the whole reading with a Refusal naming it. Both renderings list only the kinds of mistake
 * somebody made, in the order of allMistakes.
 */
#include "classsummary.h"

#include "csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace record {

namespace {

// The kinds that somebody in the class made, in the order of allMistakes.
QList<Mistake> kindsMade(const QList<PupilTotals> &pupils)
{
    QList<Mistake> kinds;
    for (const Mistake kind : allMistakes()) {
        // A kind is listed as soon as one pupil made it at least once; value gives 0 for a pupil
        // without that key.
        if (std::ranges::any_of(pupils, [kind](const PupilTotals &pupil) { return pupil.mistakes.value(kind) > 0; }))
            kinds << kind;
    }
    return kinds;
}

// Sums one file's answers into the map, so a pupil spread over several files ends up with one
// total.
void add(QMap<QString, PupilTotals> &pupils, const QString &fallbackName, const QList<CsvAnswer> &answers)
{
    for (const CsvAnswer &answer : answers) {
        // Answers without a typed name count for the file: unnamed answers in ann.csv count for
        // ann.
        const QString name = answer.name.isEmpty() ? fallbackName : answer.name;
        // operator[] creates the pupil's total at their first answer.
        PupilTotals &pupil = pupils[name];
        pupil.name = name;
        ++pupil.answers;
        // The bool adds as 0 or 1.
        pupil.right += answer.right;
        if (answer.mistake != Mistake::None)
            ++pupil.mistakes[answer.mistake];
    }
}

} // namespace

std::variant<QList<PupilTotals>, Refusal> readClass(const QString &folder)
{
    QMap<QString, PupilTotals> pupils;
    const QFileInfoList files = QDir(folder).entryInfoList({u"*.csv"_s}, QDir::Files, QDir::Name);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            return Refusal{info.fileName(), 1};
        const auto read = readCsv(file.readAll());
        if (const int *line = std::get_if<int>(&read))
            return Refusal{info.fileName(), *line};
        add(pupils, info.completeBaseName(), std::get<QList<CsvAnswer>>(read));
    }
    // QMap keeps its keys sorted, so the pupils come out in the order of their names.
    return pupils.values();
}

QString classText(const QList<PupilTotals> &pupils)
{
    QStringList lines;
    for (const PupilTotals &pupil : pupils) {
        QStringList made;
        // The map holds only kinds made at least once, because add counts a kind only when an
        // answer made it.
        for (auto kind = pupil.mistakes.cbegin(); kind != pupil.mistakes.cend(); ++kind)
            made << mistakeTimes(kind.key(), kind.value());
        lines << u"%1（正解 %2／%3）　%4"_s.arg(pupil.name).arg(pupil.right).arg(pupil.answers)
                     .arg(made.isEmpty() ? u"まちがいなし"_s : made.join(u"、"_s));
    }
    // An empty line separates the per-pupil lines from the per-kind lines.
    lines << QString();
    for (const Mistake kind : kindsMade(pupils)) {
        QList<const PupilTotals *> who;
        for (const PupilTotals &pupil : pupils) {
            if (pupil.mistakes.value(kind) > 0)
                who << &pupil;
        }
        // The stable sort keeps the given order among equal counts: with ann 2, bob 3 and cho 2,
        // the order becomes bob, ann, cho.
        std::ranges::stable_sort(who, std::greater<>(), [kind](const PupilTotals *p) { return p->mistakes.value(kind); });
        QStringList names;
        for (const PupilTotals *pupil : who)
            names << u"%1 %2回"_s.arg(pupil->name).arg(pupil->mistakes.value(kind));
        lines << mistakeName(kind) + u"：　"_s + names.join(u"、"_s);
    }
    return lines.join(u'\n');
}

QString classTable(const QList<PupilTotals> &pupils)
{
    const QList<Mistake> kinds = kindsMade(pupils);
    QString html = u"<h2>クラスの学習の記録</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>"
                   u"<th>名前</th><th>正解</th><th>答え</th>"_s;
    for (const Mistake kind : kinds)
        html += u"<th>"_s + mistakeName(kind).toHtmlEscaped() + u"</th>"_s;
    html += u"</tr>"_s;
    for (const PupilTotals &pupil : pupils) {
        // Names are typed text and are escaped; the counts are plain numbers.
        html += u"<tr><td>%1</td><td>%2</td><td>%3</td>"_s.arg(pupil.name.toHtmlEscaped()).arg(pupil.right).arg(pupil.answers);
        for (const Mistake kind : kinds) {
            const int times = pupil.mistakes.value(kind);
            // A pupil who never made this kind gets an empty cell instead of 0.
            html += u"<td align=\"right\">%1</td>"_s.arg(times > 0 ? QString::number(times) : QString());
        }
        html += u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

} // namespace record
