#pragma once

// The zoom's actions on one window, with their keys (拡大 Ctrl++ and Ctrl+=, 縮小
// Ctrl+−, 標準の大きさ Ctrl+0, 全画面表示 F11 and Esc to leave it), and the line of
// its menu that reads Zoom::report.

#include "zoom.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

namespace kernel {

class WindowZoom;

class ZoomActions : public QObject
{
public:
    explicit ZoomActions(WindowZoom *window);

    QAction *action(ZoomCommand command) const { return actions_[static_cast<int>(command)]; }
    QAction *reportAction();
    // Brings the actions up to the program's zoom: ceiling is Zoom::ceiling.
    void refresh(int ceiling);

private:
    QAction *addAction(const QString &name, const QString &caption, const QList<QKeySequence> &keys);
    void showReport();

    WindowZoom *window_;
    QAction *actions_[4];
    QAction *leaveFullScreen_;
    QAction *report_ = nullptr; // made when a menu asks for it
};

} // namespace kernel
