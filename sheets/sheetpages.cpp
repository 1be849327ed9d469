#include "sheetpages.h"

#include "kernel/filewriter.h"
#include "kernel/layout.h"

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
constexpr double problemsTopMm = 36;
constexpr double problemsBottomMm = pageHeightMm - 12;
constexpr double columnWidthMm = pageWidthMm / 2;
constexpr double tallestRowMm = 40;
constexpr double numberPoints = 14;
constexpr double labelColumnMm = 12; // "(30)" and the space after it

QString instruction(Kind kind)
{
    switch (kind) {
    case Kind::Reduction: return u"次の分数を約分しましょう。"_s;
    case Kind::Common: return u"次の分数を通分しましょう。"_s;
    case Kind::Addition:
    case Kind::Subtraction: return u"次の計算をしましょう。答えは、約分できるときは約分しましょう。"_s;
    }
    return {};
}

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
        const QFontMetricsF metrics = painter_.fontMetrics();
        painter_.drawText(QPointF(mm(x), mm(y) + metrics.capHeight() / 2), text);
        return metrics.horizontalAdvance(text) / unit_;
    }

    // Draws text centred on x and centred on the line y.
    void centredText(const QString &text, double x, double y, double points)
    {
        painter_.setFont(kernel::gothic(points));
        this->text(text, x - painter_.fontMetrics().horizontalAdvance(text) / unit_ / 2, y, points);
    }

    void line(double x1, double y1, double x2, double y2, double widthMm)
    {
        painter_.setPen(QPen(Qt::black, mm(widthMm)));
        painter_.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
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

// The problem, and after its sign the answer when there is one to show.
void typesetProblem(Typesetter &set, Kind kind, const Problem &problem, const std::vector<Mixed> &answer,
                    double x, double y)
{
    const QString join = kind == Kind::Common ? u"と"_s : QString();
    const QString sign = kind == Kind::Addition ? u"＋"_s : u"－"_s;
    const QString result = kind == Kind::Common ? u"→"_s : u"＝"_s;
    const auto space = [&](const QString &text) { x += 1.5 + set.text(text, x + 1.5, y, numberPoints) + 1.5; };
    x += set.number(problem.first, x, y);
    if (kind != Kind::Reduction) {
        space(kind == Kind::Common ? join : sign);
        x += set.number(problem.second, x, y);
    }
    space(result);
    for (std::size_t index = 0; index < answer.size(); ++index) {
        if (index > 0)
            space(join);
        x += set.number(answer[index], x, y);
    }
}

void typesetHeader(Typesetter &set, const QString &heading, const QString &subheading, bool forPupil)
{
    set.centredText(heading, pageWidthMm / 2, 5, 20);
    if (forPupil) {
        set.text(u"月"_s, 14, 19, 12);
        set.text(u"日"_s, 32, 19, 12);
        set.line(0, 22, 40, 22, 0.2);
        set.text(u"名前"_s, 70, 19, 12);
        set.line(82, 22, pageWidthMm, 22, 0.2);
    }
    set.text(subheading, 0, 29, 11);
    set.line(0, 33, pageWidthMm, 33, 0.4);
}

// Numbered down the left column, then down the right one.
void typesetPage(Typesetter &set, const SheetOptions &options, const std::vector<Problem> &problems, bool answers)
{
    const int rows = (int(problems.size()) + 1) / 2;
    const double rowMm = std::min((problemsBottomMm - problemsTopMm) / rows, tallestRowMm);
    for (int index = 0; index < int(problems.size()); ++index) {
        const double x = (index / rows) * columnWidthMm;
        const double y = problemsTopMm + (index % rows + 0.5) * rowMm;
        set.text(u"(%1)"_s.arg(index + 1), x, y, 12);
        const std::vector<Mixed> answer = answers ? answerOf(options.kind, problems[index]) : std::vector<Mixed>{};
        typesetProblem(set, options.kind, problems[index], answer, x + labelColumnMm, y);
    }
    set.centredText(u"プリント番号 %1"_s.arg(options.number), pageWidthMm / 2, pageHeightMm - 3, 10);
}

} // namespace

void setUpPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
}

void paintSheet(QPagedPaintDevice &device, const SheetOptions &options)
{
    const std::vector<Problem> problems = drawProblems(options);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    Typesetter set(painter);
    typesetHeader(set, title(options.kind), instruction(options.kind), true);
    typesetPage(set, options, problems, false);
    if (!options.answers)
        return;
    device.newPage();
    typesetHeader(set, u"答え　"_s + title(options.kind), QString(), false);
    typesetPage(set, options, problems, true);
}

bool writePdf(const QString &fileName, const SheetOptions &options, QString *reason)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(title(options.kind));
        writer.setCreator(u"ポルカノ"_s);
        setUpPage(writer);
        paintSheet(writer, options);
    }
    const QString failure = kernel::writeFile(fileName, pdf.data());
    if (reason)
        *reason = failure;
    return failure.isEmpty();
}

} // namespace sheets
