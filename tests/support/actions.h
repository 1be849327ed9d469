#pragma once

// What a pupil does in a window, by the layout names of its controls: typing into
// its entry boxes and pressing its buttons, the way every test and benchmark does it.

#include <QList>
#include <QString>

#include <utility>

class QLineEdit;
class QWidget;

namespace actions {

// The entry box Text1(index) of the window.
QLineEdit *box(const QWidget *window, int index);

// The text put into the named box, as a paste puts it.
void type(const QWidget *window, const QString &box, const QString &text);

// Texts put into the boxes Text1(index), in order.
void type(const QWidget *window, const QList<std::pair<int, QString>> &texts);

// A click on the named button.
void click(const QWidget *window, const QString &button);

} // namespace actions
