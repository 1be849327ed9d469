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

// The font laying text out without shaping it. The program's own Japanese (kana,
// kanji, digits, its punctuation) stands glyph for glyph where shaping puts it,
// and is laid out without HarfBuzz's work, set-up included; text that may come
// from elsewhere (a pupil's name, a file's) keeps the shaping its script may need.
QFont unshaped(QFont font);

// Colours of the system's colour scheme that the windows name.
enum class SystemColour { ButtonFace, ButtonText, Menu, ActiveBorder, TooltipText };
QColor systemColour(SystemColour which);

// Fills the window's background with a colour of the system's scheme.
void setBackground(QWidget *window, SystemColour which);

// The font larger by factor, in points or in pixels as it was given.
QFont scaledFont(QFont font, double factor);

} // namespace kernel
