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
        refuse(box, messages::notANumber);
    return value;
}

std::optional<qint64> readLabel(const QLabel *label)
{
    const std::optional<qint64> value = numbers::labelValue(label->text());
    if (!value)
        message(messages::notANumber);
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

void refuse(QLineEdit *box, const QString &text)
{
    message(text);
    box->setFocus();
    box->selectAll();
}

} // namespace kernel
