/*
 * Reads numbers from a window's boxes and labels and answers a refused text in one place. readInto
 * drives the per-field read, which picks the label reader, the whole-part rule or the entry
 * reader. Each refusal shows a message and, through refuse, hands the box back to the pupil with
 * its text selected.
 */
#include "kernel/widgets/entries.h"

#include "kernel/message.h"
#include "kernel/messages.h"
#include "numbers/numbers.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace kernel {

namespace {

std::optional<qint64> read(const Field &field)
{
    if (!field.box)
        return readLabel(field.label);
    // This is checked before the entry rule, so an empty whole-part box reads as 0 instead of
    // being refused: an empty whole part beside a numerator of "3" gives 0 and 3.
    if (field.emptyIsZero && numbers::isEmpty(field.box->text()))
        return 0;
    return readEntry(field.box);
}

} // namespace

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

bool demandFilled(std::initializer_list<QLineEdit *> boxes, const QString &text)
{
    if (std::none_of(boxes.begin(), boxes.end(), [](const QLineEdit *box) { return numbers::isEmpty(box->text()); }))
        return true;
    // The message is shown on the first box's window, and the focus moves only when message
    // reports that window still open.
    if (message((*boxes.begin())->window(), text))
        focusFirstEmpty(boxes);
    return false;
}

bool atLeast(std::initializer_list<std::pair<QLineEdit *, qint64>> numbers, qint64 least, const QString &text)
{
    for (const auto &[box, value] : numbers) {
        if (value < least) {
            (void)refuse(box, text);
            return false;
        }
    }
    return true;
}

bool readInto(std::span<const Field> fields, std::span<qint64> values)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field &field = fields[i];
        const std::optional<qint64> value = read(field);
        if (!value)
            return false;
        // A value below the field's least stops the reading here, and the earlier slots of values
        // keep what was already read.
        if (*value < field.least) {
            (void)refuse(field.box, field.belowLeast);
            return false;
        }
        values[i] = *value;
    }
    return true;
}

bool refuse(QLineEdit *box, const QString &text)
{
    if (!message(box->window(), text))
        return false;
    box->setFocus();
    box->selectAll();
    return true;
}

} // namespace kernel
