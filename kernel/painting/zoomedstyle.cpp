/*
 * Scales a chosen set of the style's fixed pixel metrics by a dialog's zoom factor. zoomStyle
 * builds a ZoomedStyle that proxies a fresh instance of the application's style, sets it on the
 * dialog and on every child widget present now, and deletes the dialog's previous zoomed style,
 * found by object name among its direct children.
 */
#include "kernel/painting/zoomedstyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

int zoomedMetric(int usual, double factor)
{
    // Zero and negative metrics pass through unchanged, and positive ones are rounded but kept at
    // least 1: a metric of 1 at factor 0.4 rounds to 0 and becomes 1.
    return usual <= 0 ? usual : std::max(1, static_cast<int>(std::lround(usual * factor)));
}

// The application's style with its fixed sizes scaled.
class ZoomedStyle : public QProxyStyle
{
public:
    explicit ZoomedStyle(double factor)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
        , factor_(factor)
    {
        // The name lets the next zoomStyle call find this style and replace it.
        setObjectName(u"zoomedStyle"_s);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int usual = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ButtonMargin:
        case PM_DefaultFrameWidth:
        case PM_SpinBoxFrameWidth:
        case PM_ComboBoxFrameWidth:
        case PM_MenuButtonIndicator:
        case PM_ScrollBarExtent:
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
        case PM_SmallIconSize:
        case PM_ButtonIconSize:
            return zoomedMetric(usual, factor_);
        default:
            return usual;
        }
    }

private:
    double factor_;
};

} // namespace

void zoomStyle(QWidget *dialog, double factor)
{
    auto *style = new ZoomedStyle(factor);
    style->setParent(dialog);
    QPointer<QStyle> old = dialog->findChild<QStyle *>(u"zoomedStyle"_s, Qt::FindDirectChildrenOnly);
    dialog->setStyle(style);
    for (QWidget *control : dialog->findChildren<QWidget *>())
        control->setStyle(style);
    // The old style is deleted only after the new one is set, so no widget is left pointing at it.
    if (old && old != style)
        delete old;
}

} // namespace kernel
