#pragma once

// The parts of controls that the style draws at a fixed size (check boxes, radio
// buttons, spin and combo box arrows, button margins, frames) grow with a dialog's
// zoom, so that they stay in proportion to its text.

class QWidget;

namespace kernel {

// The dialog and every control in it draw their parts factor times their usual
// size (1 at 100 %); a new call replaces the factor.
void zoomStyle(QWidget *dialog, double factor);

} // namespace kernel
