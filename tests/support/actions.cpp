/*
 * Looks up a window's entry boxes and buttons by their layout names through kernel::control, then
 * sets text or clicks, with box numbers turned into names of the form Text1(index).
 */
#include "actions.h"

#include "kernel/widgets/layout.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace actions {

QLineEdit *box(const QWidget *window, int index)
{
    return kernel::control<QLineEdit>(window, u"Text1(%1)"_s.arg(index));
}

void type(const QWidget *window, const QString &box, const QString &text)
{
    kernel::control<QLineEdit>(window, box)->setText(text);
}

void type(const QWidget *window, const QList<std::pair<int, QString>> &texts)
{
    // Pairs are applied in list order, so a repeated index keeps only its last text.
    for (const auto &[index, text] : texts)
        box(window, index)->setText(text);
}

void click(const QWidget *window, const QString &button)
{
    kernel::control<QPushButton>(window, button)->click();
}

} // namespace actions
