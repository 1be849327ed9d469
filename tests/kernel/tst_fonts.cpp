// The program's own Japanese, laid out without shaping, has every glyph and every
// position that shaping gives it: kana, kanji, digits and punctuation, at the sizes
// of a window and of a projector's zoom.
#include "kernel/painting/fonts.h"

#include <QApplication>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

struct Placed {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    bool operator==(const Placed &) const = default;
};

// The glyphs of text laid out on one line in font, and where they stand.
Placed laidOut(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Placed placed;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        placed.glyphs += run.glyphIndexes();
        placed.positions += run.positions();
    }
    return placed;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void sameWithoutShaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::newRow("kana and kanji") << u"「5年生ポルカノ」は5年生で学習する分数をわかりやすく教えてくれます。"_s << 9.75;
        QTest::newRow("a question") << u"下から、やりたいことを選んでクリックしてくださいね！"_s << 9.0;
        QTest::newRow("numbers") << u"1234567890 / 32767 ＋ −"_s << 12.0;
        QTest::newRow("large, at a projector's zoom") << u"約分しましょう　２７／３６"_s << 36.0;
        QTest::newRow("latin, with pairs that fonts kern") << u"AVATAR To Wa"_s << 12.0;
    }

    void sameWithoutShaping()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        const QFont shaped = kernel::gothic(points);
        const QFont unshaped = kernel::unshaped(shaped);
        QVERIFY(unshaped.styleStrategy() & QFont::PreferNoShaping);
        QVERIFY(!(shaped.styleStrategy() & QFont::PreferNoShaping));

        const Placed withoutShaping = laidOut(text, unshaped);
        const Placed withShaping = laidOut(text, shaped);
        QVERIFY(!withShaping.glyphs.isEmpty());
        QCOMPARE(withoutShaping.glyphs, withShaping.glyphs);
        QCOMPARE(withoutShaping.positions, withShaping.positions);
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
