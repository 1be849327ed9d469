/*
 * Gives the menu bar's overflow button an icon whose picture is fetched from the underlying style
 * only when it is first painted or measured. Every other standard icon comes straight from
 * QProxyStyle. LaterIconEngine keeps the style and the icon's id, and asks the style once, at
 * first need.
 */
#include "programstyle.h"

#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace {

// An icon of the style that the style builds on the first request for its pictures.
class LaterIconEngine : public QIconEngine
{
public:
    LaterIconEngine(const QStyle *style, QStyle::StandardPixmap which)
        : style_(style)
        , which_(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // A copy starts without the kept icon and fetches its own on first use.
    QIconEngine *clone() const override { return new LaterIconEngine(style_, which_); }

private:
    // Fetched once and kept, so every drawing and size query of this engine reads the same icon.
    const QIcon &icon()
    {
        if (!icon_)
            icon_ = style_->standardIcon(which_);
        return *icon_;
    }

    const QStyle *style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Asks the base style, not this one, so the later fetch gets the real picture instead of
    // another deferred icon.
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new LaterIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}
