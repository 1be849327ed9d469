#pragma once

#include <QProxyStyle>

// The application's style: the platform's, except that the menu bars' overflow
// button, which a menu bar builds when it is made and shows only when its items do
// not fit, gets its picture when it is first drawn instead of at the start.
class ProgramStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
};
