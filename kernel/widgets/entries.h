#pragma once

// Reading numbers out of a window's boxes and labels. A refused text is answered
// here, the same way in every window: a message, and the box that holds it gets the
// focus with its text selected, so the pupil can type it again. Nothing else in the
// window changes, since handlers read every number before they change anything.

#include <QString>

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <utility>

class QLabel;
class QLineEdit;

namespace kernel {

// The box's number by the number entry rule, or nullopt after the refusal message.
[[nodiscard]] std::optional<qint64> readEntry(QLineEdit *box);

// A number that the program wrote into a label, read back exactly; nullopt after
// the refusal message when the label holds no number.
[[nodiscard]] std::optional<qint64> readLabel(const QLabel *label);

// Shows the message and hands the box back to the pupil, its text selected; false,
// with nothing handed back, when the box's window was closed while the message was
// open (see kernel::message).
[[nodiscard]] bool refuse(QLineEdit *box, const QString &message);

// After a refusal for empty boxes: the first of them that is empty, in the window's
// order, gets the focus, so that the next digit typed lands there.
void focusFirstEmpty(std::initializer_list<QLineEdit *> boxes);

// Whether every box holds some text; if not, false after the message, the first
// empty box given the focus (unless the message's window was closed).
[[nodiscard]] bool demandFilled(std::initializer_list<QLineEdit *> boxes, const QString &message);

// One number to read: a box's by the entry rule, which may also refuse a number
// below least with its own message, or a label's that the program wrote.
struct Field {
    Field(QLineEdit *box, qint64 least = std::numeric_limits<qint64>::min(), const QString &belowLeast = {})
        : box(box), least(least), belowLeast(belowLeast) {}
    Field(const QLabel *label) : label(label) {}
    // A whole-part box: empty means no whole part, read as 0.
    static Field wholePart(QLineEdit *box)
    {
        Field field(box);
        field.emptyIsZero = true;
        return field;
    }

    QLineEdit *box = nullptr;
    const QLabel *label = nullptr;
    qint64 least = std::numeric_limits<qint64>::min();
    QString belowLeast;
    bool emptyIsZero = false;
};

// Whether every number read from its box is at least least; if not, false after
// the first such box is refused with the message.
[[nodiscard]] bool atLeast(std::initializer_list<std::pair<QLineEdit *, qint64>> numbers, qint64 least,
                           const QString &message);

// Reads the fields in order into values, stopping at the first refusal; false
// after its message.
[[nodiscard]] bool readInto(std::span<const Field> fields, std::span<qint64> values);

// The numbers of the fields, read in order and stopping at the first refusal;
// nullopt after its message.
template <std::size_t N>
[[nodiscard]] std::optional<std::array<qint64, N>> readAll(const Field (&fields)[N])
{
    std::array<qint64, N> values{};
    if (!readInto(fields, values))
        return std::nullopt;
    return values;
}

} // namespace kernel
