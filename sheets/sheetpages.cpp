#include "sheetpages.h"

#include "kinds.h"
#include "sheetdraw.h"

#include "kernel/filewriter.h"
#include "kernel/widgets/layout.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sheets {

namespace {

// The page in millimetres, inside the margins.
constexpr double marginMm = 15;
constexpr double pageWidthMm = 210 - 2 * marginMm;
constexpr double pageHeightMm = 297 - 2 * marginMm;
constexpr double problemsTopMm = 38;
constexpr double answersTopMm = 26;
constexpr double problemsBottomMm = pageHeightMm - 10;
constexpr double columnWidthMm = pageWidthMm / 2;
constexpr double numberPoints = 14;
constexpr double labelColumnMm = 12; // "(30)" and the space after it
// A problem's row on the pupils' pages: the printed problem, a fraction's height at
// most, and under it room to write the working at least as tall again.
constexpr double fractionMm = 11;
constexpr double problemRowMm = 2 * fractionMm + 3;
constexpr int rowsPerColumn = int((problemsBottomMm - problemsTopMm) / problemRowMm);
constexpr double tallestRowMm = 40;

// Sets text and fraction bars on a page in millimetres from the top-left corner
// inside the margins; text lies on lines through the middle of the fraction bars.
class Typesetter
{
public:
    explicit Typesetter(QPainter &painter)
        : painter_(painter)
        , unit_(painter.device()->logicalDpiY() / 25.4)
    {
    }

    double mm(double length) const { return length * unit_; }

    // Draws text with its left end at x, centred on the line y; returns its width in mm.
    double text(const QString &text, double x, double y, double points)
    {
        painter_.setFont(kernel::gothic(points));
        painter_.setPen(Qt::black);
        const QFontMetricsF metrics = painter_.fontMetrics();
        painter_.drawText(QPointF(mm(x), mm(y) + metrics.capHeight() / 2), text);
        return metrics.horizontalAdvance(text) / unit_;
    }

    double width(const QString &text, double points)
    {
        painter_.setFont(kernel::gothic(points));
        return painter_.fontMetrics().horizontalAdvance(text) / unit_;
    }

    // Draws text centred on x and centred on the line y.
    void centredText(const QString &text, double x, double y, double points)
    {
        this->text(text, x - width(text, points) / 2, y, points);
    }

    void line(double x1, double y1, double x2, double y2, double widthMm, const QColor &colour = Qt::black)
    {
        painter_.setPen(QPen(colour, mm(widthMm)));
        painter_.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
    }

    void box(double x, double y, double width, double height, double widthMm)
    {
        painter_.setPen(QPen(Qt::black, mm(widthMm)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(mm(x), mm(y), mm(width), mm(height)));
    }

    // A number as a pupil writes it, its bar on the line y; returns its width in mm.
    double number(const Mixed &number, double x, double y);

private:
    QPainter &painter_;
    double unit_; // device pixels to the millimetre
};

double Typesetter::number(const Mixed &number, double x, double y)
{
    double width = 0;
    if (number.whole != 0 || number.numerator == 0)
        width = text(QString::number(number.whole), x, y, numberPoints) + 0.8;
    if (number.numerator == 0)
        return width;
    painter_.setFont(kernel::gothic(numberPoints));
    const QFontMetricsF metrics = painter_.fontMetrics();
    const QString numerator = QString::number(number.numerator);
    const QString denominator = QString::number(number.denominator);
    const double widest = std::max(metrics.horizontalAdvance(numerator), metrics.horizontalAdvance(denominator));
    const double barMm = widest / unit_ + 1.6;
    const double middle = x + width + barMm / 2;
    const double offsetMm = (metrics.capHeight() / 2) / unit_ + 1.2;
    centredText(numerator, middle, y - offsetMm, numberPoints);
    centredText(denominator, middle, y + offsetMm, numberPoints);
    line(x + width, y, x + width + barMm, y, 0.3);
    return width + barMm;
}

// The problem, and on the answer pages its sign and answer, with the answer's other
// form in brackets where a pupil may write either.
void typesetProblem(Typesetter &set, const KindRow &row, const Problem &problem, bool withAnswer, double x, double y)
{
    const auto sign = [&](const QString &text) { x += 1.5 + set.text(text, x + 1.5, y, numberPoints) + 1.5; };
    x += set.number(problem.first, x, y);
    if (!row.sign.isEmpty()) {
        sign(row.sign);
        x += set.number(problem.second, x, y);
    }
    if (!withAnswer)
        return;
    sign(row.result);
    const std::vector<Mixed> answer = row.answer(problem);
    for (std::size_t index = 0; index < answer.size(); ++index) {
        if (index > 0)
            sign(row.sign);
        x += set.number(answer[index], x, y);
        if (const std::optional<Mixed> other = otherForm(problem, answer[index])) {
            x += 1 + set.text(u"（"_s, x + 1, y, numberPoints);
            x += set.number(*other, x, y);
            x += set.text(u"）"_s, x, y, numberPoints);
        }
    }
}

// A review sheet holds the pupil's own problems and new ones of several levels:
// it says 復習 where another sheet says its level.
QString levelText(const SheetOptions &options)
{
    const bool review = !options.given.empty() || !options.fillers.empty();
    return review ? u"復習"_s : levelName(options.level);
}

// The title with the level beside it in a frame.
void typesetTitle(Typesetter &set, const QString &title, const SheetOptions &options)
{
    const QString level = levelText(options);
    const double titleWidth = set.width(title, 20);
    const double levelWidth = set.width(level, 12) + 3;
    const double left = (pageWidthMm - titleWidth - 4 - levelWidth) / 2;
    set.text(title, left, 5, 20);
    const double levelLeft = left + titleWidth + 4;
    set.box(levelLeft, 1.5, levelWidth, 7, 0.3);
    set.text(level, levelLeft + 1.5, 5, 12);
}

// The date, class, number and name to write in, and on the first page the score box.
void typesetPupilLines(Typesetter &set, int count, bool scoreBox)
{
    constexpr double y = 18;
    constexpr double points = 12;
    set.text(u"月"_s, 10, y, points);
    set.text(u"日"_s, 25, y, points);
    set.line(0, y + 4, 32, y + 4, 0.2);
    set.text(u"年"_s, 46, y, points);
    set.text(u"組"_s, 61, y, points);
    set.text(u"番"_s, 76, y, points);
    set.text(u"名前"_s, 84, y, points);
    set.line(38, y + 4, 146, y + 4, 0.2);
    if (!scoreBox)
        return;
    set.box(151, y - 7, 29, 12, 0.4);
    set.text(u"／%1"_s.arg(count), 164, y + 1, 14);
}

void typesetFooter(Typesetter &set, const SheetOptions &options, int page, int pages)
{
    QString footer = u"プリント番号 %1　%2"_s.arg(options.number).arg(levelText(options));
    if (pages > 1)
        footer += u"　%1/%2"_s.arg(page).arg(pages);
    set.centredText(footer, pageWidthMm / 2, pageHeightMm - 3, 10);
}

// The problems from first, numbered down the left column, then down the right one,
// each in a row of rowMm; on the pupils' pages a thin line closes each row's room
// to write.
void typesetProblems(Typesetter &set, const SheetOptions &options, const std::vector<Problem> &problems,
                     std::size_t first, std::size_t count, bool withAnswers)
{
    const KindRow &row = rowOf(options.kind);
    const int rows = int(count + 1) / 2;
    const double firstTop = withAnswers ? answersTopMm : problemsTopMm;
    const double rowMm = std::min((problemsBottomMm - firstTop) / rows, tallestRowMm);
    for (int index = 0; index < int(count); ++index) {
        const double x = (index / rows) * columnWidthMm;
        const double top = firstTop + (index % rows) * rowMm;
        const double y = withAnswers ? top + rowMm / 2 : top + fractionMm / 2 + 1;
        set.text(u"(%1)"_s.arg(first + index + 1), x, y, 12);
        typesetProblem(set, row, problems[first + index], withAnswers, x + labelColumnMm, y);
        if (!withAnswers)
            set.line(x + 2, top + rowMm - 0.5, x + columnWidthMm - 4, top + rowMm - 0.5, 0.1, Qt::gray);
    }
}

// The pupils' pages: as many as the problems need with room to write, shared out evenly.
void paintProblems(QPagedPaintDevice &device, Typesetter &set, const SheetOptions &options,
                   const std::vector<Problem> &problems)
{
    const KindRow &row = rowOf(options.kind);
    const int perPage = 2 * rowsPerColumn;
    const int pages = (int(problems.size()) + perPage - 1) / perPage;
    const int onAPage = (int(problems.size()) + pages - 1) / pages;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        const std::size_t first = std::size_t(page * onAPage);
        const std::size_t count = std::min(problems.size() - first, std::size_t(onAPage));
        typesetTitle(set, row.title, options);
        typesetPupilLines(set, int(problems.size()), page == 0);
        set.text(row.instruction, 0, 30, 11);
        set.line(0, 34, pageWidthMm, 34, 0.4);
        typesetProblems(set, options, problems, first, count, false);
        typesetFooter(set, options, page + 1, pages);
    }
}

// The answer page: every problem with its answer, and one line on how the answers are written.
void paintAnswers(Typesetter &set, const SheetOptions &options, const std::vector<Problem> &problems)
{
    const KindRow &row = rowOf(options.kind);
    typesetTitle(set, u"答え　"_s + row.title, options);
    set.text(row.keyNote, 0, 18, 11);
    set.line(0, 22, pageWidthMm, 22, 0.4);
    typesetProblems(set, options, problems, 0, problems.size(), true);
    typesetFooter(set, options, 1, 1);
}

} // namespace

void setUpPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
}

void paintSheet(QPagedPaintDevice &device, const SheetOptions &options, Pages pages)
{
    const std::vector<Problem> problems = drawProblems(options);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    Typesetter set(painter);
    if (pages != Pages::Answers)
        paintProblems(device, set, options, problems);
    if (pages == Pages::Problems || (pages == Pages::Sheet && !options.answers))
        return;
    if (pages == Pages::Sheet)
        device.newPage();
    paintAnswers(set, options, problems);
}

bool writePdf(const QString &fileName, const SheetOptions &options, Pages pages, QString *reason)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(pages == Pages::Answers ? u"答え　"_s + title(options.kind) : title(options.kind));
        writer.setCreator(u"ポルカノ"_s);
        setUpPage(writer);
        paintSheet(writer, options, pages);
    }
    const QString failure = kernel::writeFile(fileName, pdf.data());
    if (reason)
        *reason = failure;
    return failure.isEmpty();
}

} // namespace sheets
