#include "sheets/sheetpages.h"

#include "support/pdftext.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using sheets::Kind;
using sheets::Mixed;

Q_DECLARE_METATYPE(sheets::Kind)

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
    for (const QString &word : page.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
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

// Each problem's number, then for each fraction its whole part, numerator and
// denominator; on the answer page the answer after the problem.
QStringList expectedNumbers(const sheets::SheetOptions &options, bool answers)
{
    QStringList words;
    const std::vector<sheets::Problem> problems = sheets::drawProblems(options);
    for (std::size_t index = 0; index < problems.size(); ++index) {
        words << u"(%1)"_s.arg(index + 1);
        appendNumber(words, problems[index].first);
        if (options.kind != Kind::Reduction)
            appendNumber(words, problems[index].second);
        if (answers) {
            for (const Mixed &number : sheets::answerOf(options.kind, problems[index]))
                appendNumber(words, number);
        }
    }
    words << QString::number(options.number); // the footer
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

sheets::SheetOptions options(Kind kind, int count, bool mixed, bool answers, quint32 number)
{
    return {.kind = kind, .count = count, .mixed = mixed, .answers = answers, .number = number};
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
        QTest::addColumn<QString>("title");
        QTest::newRow("約分 10") << Kind::Reduction << 10 << false << u"約分の練習"_s;
        QTest::newRow("通分 20") << Kind::Common << 20 << false << u"通分の練習"_s;
        QTest::newRow("たし算 30") << Kind::Addition << 30 << false << u"分数のたし算の練習"_s;
        QTest::newRow("たし算 mixed 20") << Kind::Addition << 20 << true << u"分数のたし算の練習"_s;
        QTest::newRow("ひき算 mixed 30") << Kind::Subtraction << 30 << true << u"分数のひき算の練習"_s;
    }

    // pdftotext -raw reads the title, the name and date lines, each problem in
    // order and the sheet number; the answer page the same with each answer.
    void readsInOrder()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(bool, mixed);
        QFETCH(QString, title);
        const sheets::SheetOptions sheet = options(kind, count, mixed, true, 4321);
        const QString file = folder_.filePath(u"sheet.pdf"_s);
        QVERIFY(sheets::writePdf(file, sheet));

        const QStringList text = pages(file);
        QCOMPARE(text.size(), 3); // two pages, and what follows the last page break
        QVERIFY2(text[0].startsWith(title), qPrintable(text[0].left(80)));
        for (const QString &word : {u"名前"_s, u"月"_s, u"日"_s, u"プリント番号 4321"_s})
            QVERIFY2(text[0].contains(word), qPrintable(word));
        QCOMPARE(numbersOf(text[0]), expectedNumbers(sheet, false));
        QVERIFY2(text[1].startsWith(u"答え"_s) && text[1].section(u'\n', 0, 0).endsWith(title), qPrintable(text[1].left(80)));
        QVERIFY(text[1].contains(u"プリント番号 4321"_s));
        QCOMPARE(numbersOf(text[1]), expectedNumbers(sheet, true));
    }

    void withoutAnswersOnePage()
    {
        const QString file = folder_.filePath(u"problems.pdf"_s);
        QVERIFY(sheets::writePdf(file, options(Kind::Common, 10, false, false, 1)));
        const QStringList text = pages(file);
        QCOMPARE(text.size(), 2);
        QVERIFY(!text[0].contains(u"答え"_s));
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
    }

    void noTextOverlaps()
    {
        QFETCH(Kind, kind);
        QFETCH(int, count);
        QFETCH(bool, mixed);
        const QString file = folder_.filePath(u"overlap.pdf"_s);
        QVERIFY(sheets::writePdf(file, options(kind, count, mixed, true, 99999)));
        const QList<QList<Word>> boxes = wordBoxes(file);
        QCOMPARE(boxes.size(), 2);
        const double margin = 15 / 25.4 * 72 - 1;
        const QRectF printable(margin, margin, 595.3 - 2 * margin, 841.9 - 2 * margin);
        for (const QList<Word> &words : boxes) {
            QVERIFY(words.size() > count * 3);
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
