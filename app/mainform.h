#pragma once

#include <QMainWindow>

class Program;
class QAction;
class QPushButton;

// The launcher: seven buttons and a menu bar that open the program's windows or
// end it. It keeps no state and reads no input.
class MainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainForm(Program &program);

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void yaku_Click();
    void tuu_Click();
    void tasizan_Click();
    void hikizan_Click();
    void yakuwan_Click();
    void tuuwan_Click();
    void purinto_Click();
    void end_Click();
    void yakutuka_Click();
    void tuutuka_Click();
    void tasituka_Click();
    void hikituka_Click();
    void yakuwantuka_Click();
    void tuuwantuka_Click();
    void version_Click();

    void buildMenus();
    void buildViewMenu();
    void tapAlt();

    Program &program_;
};
