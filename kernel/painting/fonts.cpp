#include "kernel/painting/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

// The Japanese proportional gothics, the Windows font first and then those of the
// free systems, in the order the program prefers them.
const QString gothicFamilies[] = {u"ＭＳ Ｐゴシック"_s, u"IPAPGothic"_s,          u"IPAexGothic"_s,        u"VL PGothic"_s,
                                  u"TakaoPGothic"_s,   u"Noto Sans CJK JP"_s, u"Source Han Sans JP"_s, u"IPAGothic"_s};

// The first of them installed, looked up once among the installed families: a
// font that names a family not installed sends fontconfig searching at every
// new font. Empty when none is installed, and the style hint then finds one.
const QString &gothicFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        const auto found = std::find_if(std::begin(gothicFamilies), std::end(gothicFamilies),
                                        [&installed](const QString &family) { return installed.contains(family); });
        return found != std::end(gothicFamilies) ? *found : QString();
    }();
    return family;
}

} // namespace

QFont gothic(double points)
{
    QFont font(gothicFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont unshaped(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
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
    return {};
}

void setBackground(QWidget *window, SystemColour which)
{
    QPalette background = window->palette();
    background.setColor(QPalette::Window, systemColour(which));
    window->setPalette(background);
    window->setAutoFillBackground(true);
}

QFont scaledFont(QFont font, double factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    return font;
}

} // namespace kernel
