#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QPushButton;

// What the launcher's commands do: open a window of the program by its object
// name, or end the program.
struct LauncherActions {
    std::function<void(const QString &window)> open;
    std::function<void()> end;
};

// The launcher: seven buttons and a menu bar that open the program's windows or
// end it, all from one table of commands. It keeps no state and reads no input.
class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainForm(LauncherActions actions);

private:
    void buildMenus();
    void buildViewMenu();
    void tapAlt();
    // What a command of the table does when it is given.
    std::function<void()> actionFor(const QString &window) const;
    LauncherActions actions_;
};
