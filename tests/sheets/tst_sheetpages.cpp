#include "sheets/sheetdraw.h"
#include "sheets/sheetpages.h"

#include "support/pdftext.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;
using sheets::Kind;
using sheets::Level;
using sheets::Mixed;
using sheets::Pages;

Q_DECLARE_METATYPE(sheets::Kind)
Q_DECLARE_METATYPE(sheets::Level)

namespace {

QStringList pages(const QString &file)
{
    return pdfText(file).split(u'\f');
}

// The words of a page, signs and words that are not numbers left out: what a
// teacher copying a problem reads, in the order the text gives it.
QStringList numbersOf(const QString &page)
{
    static const QRegularExpression number(u"^(\\(\\d+\\)|\\d+)$"_s);
    QStringList found;
    // A bracket may run into the number it opens or closes.
    for (const QString &word : page.split(QRegularExpression(u"[\\s（）]+"_s), Qt::SkipEmptyParts)) {
        if (number.match(word).hasMatch())
            found << word;
    }
    return found;
}

void appendNumber(QStringList &words, const Mixed &number)
{
    if (number.whole != 0 || number.numerator == 0)
        words << QString::number(number.whole);
    if (number.numerator != 0)
        words << QString::number(number.numerator) << QString::number(number.denominator);
}

// The answer as the key writes it, worked out here with std::gcd and std::lcm:
// numbers in lowest terms, each followed by its other form where it has one (the
// mixed number of an improper fraction, the improper fraction of an answer of one or
// more from two proper fractions).
QList<Mixed> keyOf(Kind kind, const sheets::Problem &problem)
{
    const Mixed &a = problem.first;
    const Mixed &b = problem.second;
    if (kind == Kind::Reduction) {
        const qint64 common = std::gcd(a.numerator, a.denominator);
        const Mixed reduced{0, a.numerator / common, a.denominator / common};
        if (reduced.numerator < reduced.denominator)
            return {reduced};
        return {reduced, {reduced.numerator / reduced.denominator, reduced.numerator % reduced.denominator,
                          reduced.denominator}};
    }
    const qint64 common = std::lcm(a.denominator, b.denominator);
    const qint64 parts1 = (a.whole * a.denominator + a.numerator) * (common / a.denominator);
    const qint64 parts2 = (b.whole * b.denominator + b.numerator) * (common / b.denominator);
    if (kind == Kind::Common)
        return {{0, parts1, common}, {0, parts2, common}};
    const qint64 total = kind == Kind::Addition ? parts1 + parts2 : parts1 - parts2;
    const qint64 reduce = std::gcd(total, common);
    const qint64 numerator = total / reduce;
    const qint64 denominator = common / reduce;
    if (numerator % denominator == 0)
        return {{numerator / denominator, 0, 1}};
    const Mixed written{numerator / denominator, numerator % denominator, denominator};
    if (written.whole == 0 || a.whole != 0 || b.whole != 0)
        return {written};
    return {written, {0, numerator, denominator}};
}

// Each problem's number from first to last, then for each fraction its whole
// part, numerator and denominator; on the answer page the answer after the problem,
// and its other form where it has one; the sheet number in the footer.
QStringList expectedNumbers(const sheets::SheetOptions &options, bool answers, std::size_t first, std::size_t last)
{
    QStringList words;
    const std::vector<sheets::Problem> problems = sheets::drawProblems(options);
    for (std::size_t index = first; index < last; ++index) {
        words << u"(%1)"_s.arg(index + 1);
        appendNumber(words, problems[index].first);
        if (options.kind != Kind::Reduction)
            appendNumber(words, problems[index].second);
        if (!answers)
            continue;
        for (const Mixed &number : keyOf(options.kind, problems[index]))
            appendNumber(words, number);
    }
    words << QString::number(options.number);
    return words;
}

struct Word {
    QString text;
    QRectF box;
};

// Every word of every page with its box in points, as poppler lays the text out.
QList<QList<Word>> wordBoxes(const QString &file)
{
    static const QRegularExpression word(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    QList<QList<Word>> boxes;
    for (const QString &page : poppler(u"pdftotext"_s, {u"-bbox"_s}, file).split(u"<page "_s).mid(1)) {
        QList<Word> words;
        for (const QRegularExpressionMatch &match : word.globalMatch(page)) {
            const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
            const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
            words << Word{match.captured(5), QRectF(topLeft, bottomRight)};
        }
        boxes << words;
    }
    return boxes;
}

sheets::SheetOptions options(Kind kind, int count, bool mixed, bool answers, quint32 number,
                             Level level = Level::Standard)
{
    return {.kind = kind, .count = count, .mixed = mixed, .answers = answers, .number = number, .level = level};
}

// A problem as printed: the box round its words, found from its number "(k)".
struct Printed {
    QRectF label;
    QRectF problem;
};

// The problems of a page, in the order of their numbers: each with the words that
// lie on its line of the column it stands in.
QList<Printed> printedProblems(const QList<Word> &words, double columnWidth)
{
    static const QRegularExpression label(u"^\\(\\d+\\)$"_s);
    QList<Printed> found;
    for (const Word &word : words) {
        if (!label.match(word.text).hasMatch())
            continue;
        Printed printed{word.box, {}};
        const double middle = word.box.center().y();
        for (const Word &other : words) {
            const bool inColumn
                = other.box.left() > word.box.right() && other.box.left() < word.box.left() + columnWidth - 5;
            if (inColumn && std::abs(other.box.center().y() - middle) < 20)
                printed.problem |= other.box;
        }
        found << printed;
    }
    return found;
}

} // namespace

class TestSheetPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void readsInOrder_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("levelName");
        QTest::addColumn<int>("problemPages");
        QTest::newRow("約分 10") << Kind::Reduction << 10 << false << Level::Standard << u"約分の練習"_s << u"標準"_s << 1;
        QTest::newRow("約分 20 発展") << Kind::Reduction << 20 << false << Level::Advanced << u"約分の練習"_s
                                  << u"発展"_s << 2;
        QTest::newRow("通分 20 基本") << Kind::Common << 20 << false << Level::Basic << u"通分の練習"_s << u"基本"_s << 2;
        QTest::newRow("たし算 30") << Kind::Addition << 30 << false << Level::Standard << u"分数のたし算の練習"_s
                                << u"標準"_s << 2;
        QTest::newRow("たし算 mixed 20 発展") << Kind::Addition << 20 << true << Level::Advanced
                                         << u"分数のたし算の練習"_s << u"発展"_s << 2;
        QTest::newRow("ひき算 mixed 30 発展") << Kind::Subtraction << 30 << true << Level::Advanced
                                         << u"分数のひき算の練習"_s << u"発展"_s << 2;
    }

    // pdftotext -raw reads on each pupils' page the title with the level, the lines
    // for the date, class, number and name, the score box on the first, each problem
    // in order and the sheet number and level; on the answer page the same with each
    // answer, its other form where it has one, and the line on how answers are written.
    void readsInOrder()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(bool, mixed);
        QFETCH(Level, level);
        QFETCH(QString, title);
        QFETCH(QString, levelName);
        QFETCH(int, problemPages);
        const sheets::SheetOptions sheet = options(kind, count, mixed, true, 4321, level);
        const QString file = folder_.filePath(u"sheet.pdf"_s);
        QVERIFY(sheets::writePdf(file, sheet));

        const QStringList text = pages(file);
        QCOMPARE(text.size(), problemPages + 2); // the answer page, and what follows the last page break
        const std::size_t onAPage = std::size_t((count + problemPages - 1) / problemPages);
        for (int page = 0; page < problemPages; ++page) {
            const QString &words = text[page];
            QCOMPARE(words.section(u'\n', 0, 0), title + u" "_s + levelName);
            QCOMPARE(words.section(u'\n', 1, 1),
                     u"月 日 年 組 番 名前"_s + (page == 0 ? u" ／%1"_s.arg(count) : QString()));
            QVERIFY(words.contains(u"プリント番号 4321 "_s + levelName));
            QVERIFY(!words.contains(u"答え "_s));
            const std::size_t first = std::size_t(page) * onAPage;
            QCOMPARE(numbersOf(words), expectedNumbers(sheet, false, first, std::min(first + onAPage, std::size_t(count))));
        }
        const QString &answers = text[problemPages];
        QCOMPARE(answers.section(u'\n', 0, 0), u"答え "_s + title + u" "_s + levelName);
        QVERIFY(answers.section(u'\n', 1, 1).startsWith(u"答えは"_s));
        QVERIFY(answers.contains(u"プリント番号 4321 "_s + levelName));
        QCOMPARE(numbersOf(answers), expectedNumbers(sheet, true, 0, std::size_t(count)));
    }

    // The line at the head of the answer page: in lowest terms, and what the brackets hold.
    void answerPageSaysHowAnswersAreWritten_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("line");
        const QString lowest = u"答えはこれ以上約分できない形です。（　）は同じ答えの別の書き方です。"_s;
        QTest::newRow("約分") << Kind::Reduction << lowest;
        QTest::newRow("通分") << Kind::Common << u"答えは、分母を最小公倍数にそろえた形です。"_s;
        QTest::newRow("たし算") << Kind::Addition << lowest;
        QTest::newRow("ひき算") << Kind::Subtraction << lowest;
    }

    void answerPageSaysHowAnswersAreWritten()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, line);
        const QString file = folder_.filePath(u"key.pdf"_s);
        QVERIFY(sheets::writePdf(file, options(kind, 10, false, true, 8), Pages::Answers));
        const QString page = poppler(u"pdftotext"_s, {u"-raw"_s}, file);
        // pdftotext writes the ideographic space as a plain one.
        QCOMPARE(page.section(u'\n', 1, 1), QString(line).replace(u'　', u' '));
    }

    // 4/5 + 1/2 is keyed 1 3/10 (13/10): the mixed number with the improper fraction beside it.
    void answerInBothForms()
    {
        for (quint32 number = 1; number < 100; ++number) {
            const sheets::SheetOptions sheet = options(Kind::Addition, 30, false, true, number);
            const std::vector<sheets::Problem> problems = sheets::drawProblems(sheet);
            const auto found = std::ranges::find(problems, sheets::Problem{{0, 4, 5}, {0, 1, 2}});
            if (found == problems.end())
                continue;
            const QString file = folder_.filePath(u"both.pdf"_s);
            QVERIFY(sheets::writePdf(file, sheet, Pages::Answers));
            const QString label = u"(%1)"_s.arg(found - problems.begin() + 1);
            const QStringList words = numbersOf(poppler(u"pdftotext"_s, {u"-raw"_s}, file));
            QCOMPARE(words.mid(words.indexOf(label), 9),
                     (QStringList{label, u"4"_s, u"5"_s, u"1"_s, u"2"_s, u"1"_s, u"3"_s, u"10"_s, u"13"_s}));
            return;
        }
        QFAIL("no sheet below 100 holds 4/5 + 1/2");
    }

    // The problems and the answers apart: the pupils' pages without a single
    // answer, and the answer page alone.
    void problemsAndAnswersApart()
    {
        const sheets::SheetOptions sheet = options(Kind::Addition, 20, false, true, 77);
        const QString problems = folder_.filePath(u"problems.pdf"_s);
        const QString answers = folder_.filePath(u"answers.pdf"_s);
        QVERIFY(sheets::writePdf(problems, sheet, Pages::Problems));
        QVERIFY(sheets::writePdf(answers, sheet, Pages::Answers));
        const QStringList problemPages = pages(problems);
        QCOMPARE(problemPages.size(), 3);
        QCOMPARE(numbersOf(problemPages.mid(0, 2).join(u'\n')),
                 expectedNumbers(sheet, false, 0, 10) + expectedNumbers(sheet, false, 10, 20));
        QVERIFY(!problemPages.join(u'\n').contains(u"答え "_s));
        const QStringList answerPages = pages(answers);
        QCOMPARE(answerPages.size(), 2);
        QVERIFY(answerPages[0].startsWith(u"答え 分数のたし算の練習"_s));
        QCOMPARE(numbersOf(answerPages[0]), expectedNumbers(sheet, true, 0, 20));
    }

    void withoutAnswersOnePage()
    {
        const QString file = folder_.filePath(u"problems.pdf"_s);
        QVERIFY(sheets::writePdf(file, options(Kind::Common, 10, false, false, 1)));
        const QStringList text = pages(file);
        QCOMPARE(text.size(), 2);
        QVERIFY(!text[0].contains(u"答え"_s));
    }

    // Under each problem on the pupils' pages, room to write at least as tall as the
    // printed problem, across the whole column: wide enough to write out the step to
    // the common denominator beside the problem itself.
    void roomToWrite_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("通分 30 発展") << Kind::Common << 30 << false;
        QTest::newRow("たし算 mixed 20") << Kind::Addition << 20 << true;
        QTest::newRow("ひき算 10") << Kind::Subtraction << 10 << false;
        QTest::newRow("約分 30") << Kind::Reduction << 30 << false;
    }

    void roomToWrite()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(bool, mixed);
        const QString file = folder_.filePath(u"room.pdf"_s);
        QVERIFY(sheets::writePdf(file, options(kind, count, mixed, false, 321, Level::Advanced)));
        const double column = (210 - 2 * 15) / 2 / 25.4 * 72;
        int seen = 0;
        for (const QList<Word> &words : wordBoxes(file)) {
            const QList<Printed> problems = printedProblems(words, column);
            seen += int(problems.size());
            for (qsizetype index = 0; index < problems.size(); ++index) {
                const QRectF &problem = problems[index].problem;
                QVERIFY2(problem.width() * 2 < column - problems[index].label.width(),
                         qPrintable(u"(%1) %2 wide, %3"_s.arg(index + 1).arg(problem.width()).arg(column)));
                // The next problem in the same column.
                const auto below = std::find_if(problems.begin() + index + 1, problems.end(), [&](const Printed &next) {
                    return std::abs(next.label.left() - problems[index].label.left()) < 1;
                });
                if (below == problems.end())
                    continue;
                QVERIFY2(below->problem.top() - problem.bottom() >= problem.height(),
                         qPrintable(u"(%1): %2 points of room for %3"_s.arg(index + 1)
                                        .arg(below->problem.top() - problem.bottom())
                                        .arg(problem.height())));
            }
        }
        QCOMPARE(seen, count);
    }

    // The widest problems and answers: no word touches another, and every word lies
    // inside the margins of an A4 page (595 × 842 points, margins of 15 mm).
    void noTextOverlaps_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("たし算 mixed 30") << Kind::Addition << 30 << true;
        QTest::newRow("ひき算 mixed 10") << Kind::Subtraction << 10 << true;
        QTest::newRow("通分 30") << Kind::Common << 30 << false;
        QTest::newRow("たし算 30, keys in both forms") << Kind::Addition << 30 << false;
    }

    void noTextOverlaps()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(bool, mixed);
        const QString file = folder_.filePath(u"overlap.pdf"_s);
        QVERIFY(sheets::writePdf(file, options(kind, count, mixed, true, 99999)));
        const QList<QList<Word>> boxes = wordBoxes(file);
        QCOMPARE(boxes.size(), count > 16 ? 3 : 2);
        const double margin = 15 / 25.4 * 72 - 1;
        const QRectF printable(margin, margin, 595.3 - 2 * margin, 841.9 - 2 * margin);
        for (const QList<Word> &words : boxes) {
            QVERIFY(words.size() > 10 * 3);
            for (qsizetype index = 0; index < words.size(); ++index) {
                const Word &word = words[index];
                QVERIFY2(printable.contains(word.box), qPrintable(word.text));
                for (qsizetype other = index + 1; other < words.size(); ++other) {
                    const QRectF shared = word.box.intersected(words[other].box);
                    QVERIFY2(shared.width() < 0.5 || shared.height() < 0.5,
                             qPrintable(u"%1 and %2"_s.arg(word.text, words[other].text)));
                }
            }
        }
    }

    // Vector text in the page's own fonts, embedded: crisp at any resolution and
    // the same on a machine without the font.
    void fontsEmbeddedNoPictures()
    {
        const QString file = folder_.filePath(u"fonts.pdf"_s);
        QVERIFY(sheets::writePdf(file, options(Kind::Reduction, 10, false, true, 3)));
        QProcess fonts;
        fonts.start(u"pdffonts"_s, {file});
        QVERIFY(fonts.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() > 2, qPrintable(lines.join(u'\n'))); // a heading, a rule and the fonts
        for (const QString &line : lines.mid(2))
            QVERIFY2(line.contains(u" yes "_s), qPrintable(line));
        QProcess images;
        images.start(u"pdfimages"_s, {u"-list"_s, file});
        QVERIFY(images.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).count(u'\n'), 2); // the heading only
    }

    // A file that exists stays as it was when the new one cannot be written.
    void failedWriteKeepsTheFile()
    {
        QVERIFY(!sheets::writePdf(folder_.filePath(u"no such folder/sheet.pdf"_s), options(Kind::Reduction, 10, false, true, 1)));
        const QString file = folder_.filePath(u"kept.pdf"_s);
        QVERIFY(sheets::writePdf(file, options(Kind::Reduction, 10, false, true, 1)));
        const QByteArray before = [&] { QFile read(file); read.open(QIODevice::ReadOnly); return read.readAll(); }();
        QFile(file).setPermissions(QFileDevice::ReadOwner);
        QFile(folder_.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool written = sheets::writePdf(file, options(Kind::Common, 30, false, true, 2));
        QFile(folder_.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (written)
            QSKIP("running as root: the folder cannot be made read-only");
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), before);
    }

private:
    QTemporaryDir folder_;
};

QTEST_MAIN(TestSheetPages)
#include "tst_sheetpages.moc"
