/*
 * Reads numbers from boxes and labels, and on a refusal shows the message and, for a box, gives it
 * back the focus with its text selected.
 */
#include "entries.h"

#include "message.h"
#include "messages.h"
#include "numbers.h"

#include <QLabel>
#include <QLineEdit>

namespace kernel {

std::optional<qint64> readEntry(QLineEdit *box)
{
    const std::optional<qint64> value = numbers::entryValue(box->text());
    if (!value)
        (void)refuse(box, messages::notANumber);
    return value;
}

std::optional<qint64> readLabel(const QLabel *label)
{
    const std::optional<qint64> value = numbers::labelValue(label->text());
    // A label cannot take the focus, so only the message is shown, over the label's window.
    if (!value)
        (void)message(label->window(), messages::notANumber);
    return value;
}

void focusFirstEmpty(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes) {
        if (numbers::isEmpty(box->text())) {
            box->setFocus();
            return;
        }
    }
}

bool refuse(QLineEdit *box, const QString &text)
{
    // When the message reports the window gone, the box is not touched.
    if (!message(box->window(), text))
        return false;
    box->setFocus();
    box->selectAll();
    return true;
}

} // namespace kernel
