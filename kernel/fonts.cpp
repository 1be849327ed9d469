/*
 * Builds the program's fonts and colours from the application palette. Every font names the
 * Windows gothic family; the first call to gothic installs Qt substitutions once, so systems
 * without that family fall back to the listed free gothics in order, and the sans-serif hint
 * covers the rest.
 */
#include "fonts.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

const QString windowsGothic = u"ＭＳ Ｐゴシック"_s;

void installGothicSubstitutes()
{
    // The static initialiser runs the substitution install only once per process, however many
    // fonts are made.
    static const bool installed = [] {
        QFont::insertSubstitutions(windowsGothic,
                                   {u"IPAPGothic"_s, u"IPAexGothic"_s, u"VL PGothic"_s, u"TakaoPGothic"_s,
                                    u"Noto Sans CJK JP"_s, u"Source Han Sans JP"_s, u"IPAGothic"_s});
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

QFont gothic(double points)
{
    installGothicSubstitutes();
    QFont font(windowsGothic);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QColor systemColour(SystemColour which)
{
    const QPalette palette = QApplication::palette();
    switch (which) {
    case SystemColour::ButtonFace: return palette.color(QPalette::Button);
    case SystemColour::ButtonText: return palette.color(QPalette::ButtonText);
    case SystemColour::Menu: return palette.color(QPalette::Window);
    // Qt's palette has no border colour; this is the classic scheme's grey.
    case SystemColour::ActiveBorder: return QColor(180, 180, 180);
    case SystemColour::TooltipText: return palette.color(QPalette::ToolTipText);
    }
    // Only reached for a value outside the enum, giving an invalid QColor.
    return {};
}

void setBackground(QWidget *window, SystemColour which)
{
    QPalette background = window->palette();
    background.setColor(QPalette::Window, systemColour(which));
    window->setPalette(background);
    // Without auto-fill the window does not paint its Window colour, so the palette change alone
    // would not show.
    window->setAutoFillBackground(true);
}

QFont scaledFont(QFont font, double factor)
{
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead and
    // rounded: 20 px at a factor of 1.25 becomes 25 px.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    return font;
}

} // namespace kernel
