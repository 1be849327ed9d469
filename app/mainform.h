#pragma once

#include <QMainWindow>

class Program;
class QAction;
class QPushButton;

// The launcher: seven buttons and a menu bar that open the program's windows or
// end it, all from one table of commands. It keeps no state and reads no input.
class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainForm(Program &program);

private:
    void buildMenus();
    void buildViewMenu();
    void tapAlt();
    Program &program_;
};
