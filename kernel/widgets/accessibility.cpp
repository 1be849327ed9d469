#include "kernel/widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// Marks the widgets that screen readers are to announce as images.
constexpr char imageProperty[] = "polkanoImage";

// A plain widget is an unnamed pane to screen readers, which they pass over. The
// program's own windows are windows to them, and its pictures, fraction bars and
// drawing surfaces images, read with their names and descriptions.
QAccessibleInterface *accessibleWidget(const QString &className, QObject *object)
{
    if (className != "QWidget"_L1)
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->property(imageProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

// Installed after the application, so that it is asked before Qt's own factory
// (the last installed is asked first), and before any window or control meets a
// screen reader.
void installAccessibleWidgets()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleWidget);
        return true;
    }();
    Q_UNUSED(installed);
}

void showAsImage(QWidget *widget)
{
    installAccessibleWidgets();
    widget->setProperty(imageProperty, true);
}

QString tileDescription(qint64 bunbo, qint64 bunsi)
{
    // 個 reads right after any number, where つ stops at 9.
    if (bunbo < 1)
        return u"等分できないので、かかれないタイル図"_s;
    if (bunsi < 0)
        return u"%1等分して青いところがなく、下に%2個分の青がはみ出したタイル図"_s.arg(bunbo).arg(-bunsi);
    if (bunsi == 0)
        return u"%1等分して青いところがないタイル図"_s.arg(bunbo);
    if (bunsi == bunbo)
        return u"%1等分して%1個すべてが青いタイル図"_s.arg(bunbo);
    if (bunsi > bunbo)
        return u"%1等分して%2個分が青く、上に%3個分の青がはみ出したタイル図"_s.arg(bunbo).arg(bunsi).arg(bunsi - bunbo);
    return u"%1等分して%2個が青いタイル図"_s.arg(bunbo).arg(bunsi);
}

} // namespace kernel
