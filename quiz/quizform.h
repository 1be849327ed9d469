#pragma once

#include "kernel/layout.h"
#include "kernel/typeset.h"

#include <QWidget>

namespace kernel {
class DrawingSurface;
class Picture;
} // namespace kernel

namespace quiz {

class GameClock;

// What both quizzes are built of alike: the controls of the window's table over
// the drawing surface that holds the tiles, the dog that a right answer brings,
// the clock of the three-minute game and the count of wrong tries at the problem
// on screen.
class QuizForm : public QWidget
{
    Q_OBJECT

protected:
    // The window: its table, focus order and size, and the label its countdown
    // writes on, with the way it writes the seconds left.
    struct Window {
        QString objectName;
        QString caption;
        std::span<const kernel::Control> controls;
        std::span<const kernel::Bar> bars;
        std::span<const kernel::TypesetRow> rows; // the problem's fractions
        QStringList focusOrder;
        int widthTwips = 0;
        int heightTwips = 0;
        QString countdown;
        QString (*number)(qint64 value) = nullptr;
    };

    // The game counts its seconds in secondsGone.
    QuizForm(const Window &window, qint64 &secondsGone);

    kernel::DrawingSurface *surface_;
    kernel::Picture *Picture1; // the dog, after a right answer
    GameClock *clock_;
    int wrongTries_ = 0; // at the problem on screen

private slots:
    // One second of the three-minute game.
    virtual void Timer1_Timer() = 0;
};

} // namespace quiz
