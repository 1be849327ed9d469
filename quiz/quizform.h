#pragma once

#include "gamerecord.h"

#include "kernel/widgets/layout.h"
#include "kernel/widgets/typeset.h"

#include <QWidget>

class QLineEdit;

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
        QString quiz; // as the learning record names it
    };
    // Every quiz table has the pupil's name, optional, in the entry box Text2: the
    // learning record writes it beside each game and offers it again at the next
    // opening.

    // The game counts its seconds in secondsGone.
    QuizForm(const Window &window, qint64 &secondsGone);

    kernel::DrawingSurface *surface_;
    kernel::Picture *Picture1; // the dog, after a right answer
    GameClock *clock_;
    int wrongTries_ = 0; // at the problem on screen
    GameRecord game_;

    // Writes the answer to the problem on screen into the learning record, before
    // wrongTries_ counts it, and shows what the record has to say, once. False when
    // the window closed meanwhile.
    [[nodiscard]] bool recordAnswer(const QString &problem, const QString &typed, record::Mistake mistake);
    // Shows the summary of the game, when it had answers, and ends the game. False
    // when the window closed meanwhile.
    [[nodiscard]] bool showSummary();

private:
    QLineEdit *nameBox_;

private slots:
    // One second of the three-minute game.
    virtual void Timer1_Timer() = 0;
};

} // namespace quiz
