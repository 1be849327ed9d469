// Check boxes, radio buttons, spin and combo boxes and buttons of a zoomed dialog
// draw their parts in proportion to the text, at every zoom from 50 to 300 %.

#include "kernel/painting/zoomedstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

class TestZoomedStyle : public QObject
{
    Q_OBJECT

private slots:
    // Rows are named by the factor: 0.5, 1, 1.5, 2 and 3.
    void partsGrowWithTheZoom_data()
    {
        QTest::addColumn<double>("factor");
        for (double factor : {0.5, 1.0, 1.5, 2.0, 3.0})
            QTest::addRow("%g", factor) << factor;
    }

    void partsGrowWithTheZoom()
    {
        QFETCH(double, factor);
        // A fresh, unzoomed style of the same kind gives the metrics that the zoomed style is
        // measured against.
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
        QDialog dialog;
        auto *check = new QCheckBox(u"答えをつける"_s, &dialog);
        auto *radio = new QRadioButton(u"たし算"_s, &dialog);
        auto *spin = new QSpinBox(&dialog);
        auto *combo = new QComboBox(&dialog);
        auto *button = new QPushButton(u"作る"_s, &dialog);
        kernel::zoomStyle(&dialog, factor);
        // Zooming twice at one factor must give the usual metric times the factor, not times its
        // square.
        kernel::zoomStyle(&dialog, factor); // again: the same, not compounded

        const auto expected = [&](QStyle::PixelMetric metric) {
            const int usual = plain->pixelMetric(metric);
            // Rounds half away from zero and keeps at least 1, so 13 at 0.5 is 6.5, which gives 7.
            return std::max(1, static_cast<int>(std::lround(usual * factor)));
        };
        for (QWidget *control : {static_cast<QWidget *>(check), static_cast<QWidget *>(radio),
                                 static_cast<QWidget *>(spin), static_cast<QWidget *>(combo),
                                 static_cast<QWidget *>(button)}) {
            // Each control's own style is read, so the zoom must reach every child, not only the
            // dialog.
            QStyle *style = control->style();
            QCOMPARE(style->pixelMetric(QStyle::PM_IndicatorWidth), expected(QStyle::PM_IndicatorWidth));
            QCOMPARE(style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                     expected(QStyle::PM_ExclusiveIndicatorHeight));
            QCOMPARE(style->pixelMetric(QStyle::PM_ButtonMargin), expected(QStyle::PM_ButtonMargin));
            QCOMPARE(style->pixelMetric(QStyle::PM_SpinBoxFrameWidth), expected(QStyle::PM_SpinBoxFrameWidth));
        }
        // The check box's square is as large as the zoom makes it.
        QVERIFY(check->sizeHint().height() >= expected(QStyle::PM_IndicatorHeight));
        // Exactly one QStyle is a direct child of the dialog after both calls.
        QCOMPARE(dialog.findChildren<QStyle *>(QString(), Qt::FindDirectChildrenOnly).size(), qsizetype(1));
    }
};

QTEST_MAIN(TestZoomedStyle)
#include "tst_zoomedstyle.moc"
