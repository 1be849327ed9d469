#pragma once

// The zoom's actions on one window, with their keys (拡大 Ctrl++ and Ctrl+=, 縮小
// Ctrl+−, 標準の大きさ Ctrl+0, 全画面表示 F11 and Esc to leave it), and the line of
// its menu that reads Zoom::report.

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace kernel {

enum class ZoomCommand { In, Out, Normal, FullScreen };

class ZoomActions : public QObject
{
public:
    // Puts the actions on window; 全画面表示 and its Esc call toggleFullScreen.
    ZoomActions(QWidget *window, const std::function<void()> &toggleFullScreen, QObject *parent);

    QAction *action(ZoomCommand command) const { return actions_[static_cast<int>(command)]; }
    QAction *reportAction();
    // Brings the actions up to the program's zoom: ceiling is Zoom::ceiling, and
    // fullScreen whether the window is in full screen.
    void refresh(int ceiling, bool fullScreen);

private:
    QAction *addAction(const QString &name, const QString &caption, const QList<QKeySequence> &keys);
    void showReport();

    QWidget *window_;
    QAction *actions_[4];
    QAction *leaveFullScreen_;
    QAction *report_ = nullptr; // made when a menu asks for it
};

} // namespace kernel
