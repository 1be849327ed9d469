#pragma once

// Drives a calculation window as the pupil does: types a problem into its boxes,
// clicks its buttons, and reads back what the window shows.

#include "calc/hikiform.h"
#include "calc/tasiform.h"
#include "support/recorders.h"

#include "kernel/widgets/layout.h"
#include "kernel/messages.h"
#include "kernel/widgets/surface.h"
#include "numbers/tiles.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Pictures written the way the windows are explained, "stack 2 at 900; tile 8/12
// at 5000; tile 1/2 at 9500,7000": whole-unit stacks by count and left edge, tiles
// of side 1500 by fraction and left edge, their top at 5000 unless given.
inline tiles::Primitives pictures(const QString &text)
{
    static const QRegularExpression stack(u"\\Astack (-?\\d+) at (\\d+)\\z"_s);
    static const QRegularExpression tile(u"\\Atile (-?\\d+)/(\\d+) at (\\d+)(?:,(\\d+))?\\z"_s);
    tiles::Primitives drawn;
    for (const QString &item : text.split(u"; "_s, Qt::SkipEmptyParts)) {
        tiles::Primitives more;
        if (const auto match = stack.match(item); match.hasMatch()) {
            more = tiles::tail2({.maisuu = match.captured(1).toLongLong(), .tkitenx = match.captured(2).toLongLong()});
        } else if (const auto match = tile.match(item); match.hasMatch()) {
            const QString top = match.captured(4);
            more = tiles::tail({.bunbo = match.captured(2).toLongLong(), .bunsi = match.captured(1).toLongLong(),
                                .ookisa = 1500, .kitenx = match.captured(3).toLongLong(),
                                .kiteny = top.isEmpty() ? 5000 : top.toLongLong()});
        } else {
            qFatal("not a picture: %s", qPrintable(item));
        }
        drawn.insert(drawn.end(), more.begin(), more.end());
    }
    return drawn;
}

// One line a primitive, exact to the last bit, so that QCOMPARE shows where two
// drawings part.
inline QStringList described(const tiles::Primitives &drawn)
{
    const auto number = [](double value) { return QString::number(value, 'g', 17); };
    QStringList lines;
    for (const tiles::Primitive &primitive : drawn) {
        if (const auto *box = std::get_if<tiles::Box>(&primitive))
            lines << u"box %1 %2 %3 %4"_s.arg(number(box->x1), number(box->y1), number(box->x2), number(box->y2));
        else if (const auto *line = std::get_if<tiles::Line>(&primitive))
            lines << u"line %1 %2 %3 %4"_s.arg(number(line->x1), number(line->y1), number(line->x2), number(line->y2));
        else if (const auto *strips = std::get_if<tiles::StripLines>(&primitive))
            lines << u"strips %1 %2 %3 %4 ×%5"_s.arg(number(strips->x), number(strips->y), number(strips->width),
                                                     number(strips->spacing))
                         .arg(strips->count);
        else if (const auto *text = std::get_if<tiles::Text>(&primitive))
            lines << u"text %1 %2 %3 %4 %5"_s.arg(number(text->x), number(text->y), number(text->width),
                                                   number(text->height), text->text);
    }
    return lines;
}

// Everything the window shows: box texts, label captions, bars, drawing.
struct Snapshot {
    QStringList boxes;  // Text1(0) to Text1(5)
    QStringList labels; // "Label2(5)=12", every label in the window
    QString bars;       // Line1(0) to Line1(5), 1 shown, 0 hidden
    QStringList drawing;
    bool operator==(const Snapshot &) const = default;
};

inline char *toString(const Snapshot &snapshot)
{
    return QTest::toString(u"boxes [%1] labels [%2] bars %3 drawing [%4]"_s.arg(
        snapshot.boxes.join(u'|'), snapshot.labels.join(u' '), snapshot.bars, snapshot.drawing.join(u", "_s)));
}

class CalcWindow
{
public:
    // "tasiForm" for the addition tool, "hikiForm" for the subtraction tool.
    explicit CalcWindow(const QString &name)
    {
        if (name == u"tasiForm"_s)
            form = std::make_unique<TasiForm>(variables);
        else
            form = std::make_unique<HikiForm>(variables);
    }

    QLineEdit *box(int index) const { return kernel::control<QLineEdit>(form.get(), u"Text1(%1)"_s.arg(index)); }
    QString label(const QString &name) const { return kernel::control<kernel::Label>(form.get(), name)->caption(); }
    QWidget *bar(int index) const { return kernel::control<QWidget>(form.get(), u"Line1(%1)"_s.arg(index)); }
    void click(const QString &button) const { kernel::control<QPushButton>(form.get(), button)->click(); }

    // Types a problem written "1 2/3 + 2 3/4" (whole part, numerator, denominator
    // of each number, whole parts optional) into the boxes; "_" leaves a box empty
    // and "~" types two blanks.
    // The sign between the numbers is only a separator: each window has its own.
    void type(const QString &problem) const
    {
        static const QRegularExpression written(u"\\A(?:(\\S+) )?(\\S+)/(\\S+) \\S (?:(\\S+) )?(\\S+)/(\\S+)\\z"_s);
        const QRegularExpressionMatch match = written.match(problem);
        if (!match.hasMatch())
            qFatal("not a problem: %s", qPrintable(problem));
        const int boxes[] = {4, 0, 1, 5, 2, 3};
        for (int i = 0; i < 6; ++i) {
            const QString text = match.captured(i + 1);
            box(boxes[i])->setText(text == u"_"_s ? QString() : text == u"~"_s ? u"  "_s : text);
        }
    }

    // The upper band right of the problem as it reads: the converted problem, the
    // answer and the reduced answer, "1 8/12 + 2 9/12 = 4 5/12". A fraction shows
    // as numerator/denominator where its bar is shown.
    QString band() const
    {
        const auto fraction = [this](const QString &numerator, const QString &denominator, int barIndex) {
            if (!bar(barIndex)->isHidden())
                return label(numerator) + u'/' + label(denominator);
            // Numbers without a bar would be a fault; they show as n|d.
            const QString loose = label(numerator) + u'|' + label(denominator);
            return loose == u"|"_s ? QString() : loose;
        };
        const QStringList parts = {
            label(u"Label2(7)"_s),  fraction(u"Label2(0)"_s, u"Label2(1)"_s, 2),
            label(u"Label1(1)"_s),  label(u"Label2(8)"_s),
            fraction(u"Label2(2)"_s, u"Label2(3)"_s, 3), label(u"Label1(3)"_s),
            label(u"Label2(4)"_s),  fraction(u"Label2(5)"_s, u"Label2(6)"_s, 5),
            label(u"Label1(4)"_s),  label(u"Label2(9)"_s),
            fraction(u"Label2(11)"_s, u"Label2(10)"_s, 4),
        };
        QStringList shown;
        for (const QString &part : parts)
            if (!part.isEmpty())
                shown << part;
        return shown.join(u' ');
    }

    // The signs between the diagrams, left to right.
    QString signsBetweenDiagrams() const
    {
        return QStringList{label(u"Label1(5)"_s), label(u"Label1(7)"_s), label(u"Label1(6)"_s), label(u"Label1(8)"_s)}
            .join(u' ');
    }

    const tiles::Primitives &drawing() const
    {
        return form->findChild<kernel::DrawingSurface *>()->primitives();
    }

    Snapshot snapshot() const
    {
        Snapshot snapshot;
        for (int i = 0; i < 6; ++i)
            snapshot.boxes << box(i)->text();
        for (const kernel::Label *shown : form->findChildren<kernel::Label *>())
            snapshot.labels << shown->objectName() + u'=' + shown->caption();
        for (int i = 0; i < 6; ++i)
            snapshot.bars += bar(i)->isHidden() ? u'0' : u'1';
        snapshot.drawing = described(drawing());
        return snapshot;
    }

    CalcForm::Variables variables;
    std::unique_ptr<CalcForm> form;
};

// A table of worked problems, the same columns for both windows. The pictures of
// 答え are those it adds after drawing the conversion again.
inline void problemColumns()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("converted"); // the band after 通分(分母・分子）
    QTest::addColumn<QString>("conversionPictures");
    QTest::addColumn<QString>("answered"); // the band after 答え
    QTest::addColumn<QString>("answerPictures");
    QTest::addColumn<QString>("reduced"); // the band after 約分; empty when it refuses
    QTest::addColumn<QString>("reducedPicture");
}

// One problem of the table above, taken through every step.
inline void problemRow(const QString &problem, const QString &converted, const QString &conversionPictures,
                       const QString &answered, const QString &answerPictures, const QString &reduced = {},
                       const QString &reducedPicture = {})
{
    QTest::newRow(qPrintable(problem)) << problem << converted << conversionPictures << answered << answerPictures
                                       << reduced << reducedPicture;
}

inline void checkConversion(const QString &window)
{
    QFETCH(QString, problem);
    QFETCH(QString, converted);
    QFETCH(QString, conversionPictures);
    MessageRecorder messages;
    CalcWindow calc(window);
    calc.type(problem);
    calc.click(u"Command3"_s);
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(calc.band(), converted);
    QCOMPARE(calc.signsBetweenDiagrams(), u"%1 = %1 ="_s.arg(calc.label(u"Label1(0)"_s)));
    QCOMPARE(described(calc.drawing()), described(pictures(conversionPictures)));
}

// 答え on its own, and once more: the same labels, the same pictures drawn again.
inline void checkAnswer(const QString &window)
{
    QFETCH(QString, problem);
    QFETCH(QString, conversionPictures);
    QFETCH(QString, answered);
    QFETCH(QString, answerPictures);
    MessageRecorder messages;
    CalcWindow calc(window);
    calc.type(problem);
    calc.click(u"Command4"_s);
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(calc.band(), answered);
    const QString once = conversionPictures + u"; "_s + answerPictures;
    QCOMPARE(described(calc.drawing()), described(pictures(once)));

    calc.click(u"Command4"_s);
    QCOMPARE(calc.band(), answered);
    QCOMPARE(described(calc.drawing()), described(pictures(once + u"; "_s + once)));
}

// 約分 after 答え, and once more; or its refusal, which changes nothing.
inline void checkReduction(const QString &window)
{
    QFETCH(QString, problem);
    QFETCH(QString, conversionPictures);
    QFETCH(QString, answerPictures);
    QFETCH(QString, reduced);
    QFETCH(QString, reducedPicture);
    MessageRecorder messages;
    CalcWindow calc(window);
    calc.type(problem);
    calc.click(u"Command4"_s);
    const Snapshot answered = calc.snapshot();
    calc.click(u"Command5"_s);
    if (reduced.isEmpty()) {
        QCOMPARE(messages.texts, QStringList{messages::cannotReduce});
        QCOMPARE(calc.snapshot(), answered);
        return;
    }
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(calc.band(), reduced);
    const QString drawn = conversionPictures + u"; "_s + answerPictures + u"; "_s + reducedPicture;
    QCOMPARE(described(calc.drawing()), described(pictures(drawn)));

    calc.click(u"Command5"_s);
    QCOMPARE(calc.band(), reduced);
    QCOMPARE(described(calc.drawing()), described(pictures(drawn + u"; "_s + reducedPicture)));
}
