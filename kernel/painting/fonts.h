#pragma once

// The program's fonts and the colours of the system's scheme that windows name.

#include <QColor>
#include <QFont>

class QWidget;

namespace kernel {

// The program's Japanese gothic, ＭＳ Ｐゴシック where it exists and otherwise the
// nearest Japanese proportional gothic installed (IPAPGothic on Debian). It is
// the application's font too, menus included.
QFont gothic(double points);

// Colours of the system's colour scheme that the windows name.
enum class SystemColour { ButtonFace, ButtonText, Menu, ActiveBorder, TooltipText };
QColor systemColour(SystemColour which);

// Fills the window's background with a colour of the system's scheme.
void setBackground(QWidget *window, SystemColour which);

// The font larger by factor, in points or in pixels as it was given.
QFont scaledFont(QFont font, double factor);

} // namespace kernel
