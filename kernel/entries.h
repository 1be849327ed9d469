#pragma once

// Reading numbers out of a window's boxes and labels. A refused text is answered
// here, the same way in every window: a message, and the box that holds it gets the
// focus with its text selected, so the pupil can type it again. Nothing else in the
// window changes, since handlers read every number before they change anything.

#include <QString>

#include <initializer_list>
#include <optional>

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

} // namespace kernel
