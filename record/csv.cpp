/*
 * Writes record rows as CSV text and reads such text back for the class summary. csvOf writes the
 * header of csvColumns and one line per row, quoting fields only where needed, all after a UTF-8
 * byte-order mark. readCsv strips that mark, decodes the bytes, splits them with parse and checks
 * each line against the columns. Lines are written with CRLF, but parse accepts LF, CR or CRLF.
 */
#include "csv.h"

#include "answer.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace record {

namespace {

// Written before the text, and skipped on reading whether or not it is there.
const QByteArray byteOrderMark("\xEF\xBB\xBF");

// The quizzes as the CSV shows them; an unknown quiz name passes through unchanged.
QString quizName(const QString &quiz)
{
    if (quiz == reductionQuiz)
        return u"ケスタ"_s;
    if (quiz == commonQuiz)
        return u"ヴォリン"_s;
    return quiz;
}

// A field quoted where it holds a comma, a quote or a line break.
QString field(QString text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Quotes inside are doubled: a"b becomes "a""b".
    return u'"' + text.replace(u"\""_s, u"\"\""_s) + u'"';
}

// The lines of a CSV text, each split into its fields; quoted fields may hold
// commas, quotes and line breaks. Each line comes with the number of the line it
// starts on.
QList<std::pair<int, QStringList>> parse(const QString &text)
{
    QList<std::pair<int, QStringList>> lines;
    QStringList fields;
    QString current;
    bool quoted = false;
    // lineNumber counts physical lines, including breaks inside quoted fields; startLine is the
    // line where the current record began, so a bad record is reported where it starts.
    int lineNumber = 1;
    int startLine = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote, and the second one is skipped.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                current += u'"';
                ++i;
            } else if (c == u'"') {
                // Any text after the closing quote goes on into the same field.
                quoted = false;
            } else {
                // A line break inside quotes belongs to the field, but each \n still advances the
                // line count.
                lineNumber += c == u'\n';
                current += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << current;
            current.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CRLF counts as one break, not as two lines.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            fields << current;
            lines.append({startLine, fields});
            fields.clear();
            current.clear();
            startLine = ++lineNumber;
        } else {
            current += c;
        }
    }
    // Keeps a last line that has no final break; text that ends in a break adds no empty record.
    if (!current.isEmpty() || !fields.isEmpty()) {
        fields << current;
        lines.append({startLine, fields});
    }
    return lines;
}

} // namespace

QStringList csvColumns()
{
    return {u"名前"_s,  u"クイズ"_s, u"ゲーム番号"_s, u"3分ゲーム"_s, u"ゲームの開始"_s, u"答えた時刻"_s,
            u"問題"_s, u"答え"_s,   u"正解"_s,     u"まちがい"_s,  u"まちがいの記号"_s, u"何回目"_s};
}

QByteArray csvOf(const QList<Row> &rows)
{
    QString text = csvColumns().join(u',') + u"\r\n"_s;
    for (const Row &row : rows) {
        const QStringList fields{row.name,
                                 quizName(row.quiz),
                                 QString::number(row.game),
                                 row.timed ? u"はい"_s : u"いいえ"_s,
                                 row.started,
                                 row.time,
                                 row.problem,
                                 row.typed,
                                 row.right ? u"○"_s : u"×"_s,
                                 mistakeName(row.mistake),
                                 mistakeKey(row.mistake),
                                 QString::number(row.attempt)};
        QStringList quoted;
        for (const QString &text : fields)
            quoted << field(text);
        text += quoted.join(u',') + u"\r\n"_s;
    }
    // The mark goes before the UTF-8 bytes; readCsv skips it.
    return byteOrderMark + text.toUtf8();
}

std::variant<QList<CsvAnswer>, int> readCsv(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes);
    if (decoder.hasError())
        return 1;
    const QList<std::pair<int, QStringList>> lines = parse(text);
    // The header must match the columns exactly, in content and in order.
    if (lines.isEmpty() || lines.first().second != csvColumns())
        return 1;
    const qsizetype columns = csvColumns().size();
    QList<CsvAnswer> answers;
    for (const auto &[number, fields] : lines.mid(1)) {
        // A blank line parses as one empty field and is skipped.
        if (fields == QStringList{QString()})
            continue; // an empty line
        // With the wrong number of fields or an unknown key in the mistake-key column, there is no
        // mistake, and the line is refused.
        const std::optional<Mistake> mistake = fields.size() == columns ? mistakeFromKey(fields[10]) : std::nullopt;
        const bool right = fields.value(8) == u"○"_s;
        // The right column must be ○ or ×, and it must agree with the mistake: ○ only with no
        // mistake, × only with one.
        if (!mistake || (!right && fields.value(8) != u"×"_s) || right != (*mistake == Mistake::None))
            return number;
        // Only the name, the result and the mistake are kept; the other columns are checked just
        // for count.
        answers.append({.name = fields[0], .right = right, .mistake = *mistake});
    }
    return answers;
}

} // namespace record
