#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;

namespace kernel {
class Label;
}

namespace quiz {

// The clock of a three-minute game: it counts the seconds of the game in the
// window's variable, shows the seconds left on the countdown label, blue, yellow
// from 60 seconds left and red from 30, and stops at 0 or when the window closes.
// Its timer is the window's Timer1, which the window connects to its Timer1_Timer.
class GameClock : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 gameSeconds = 180;

    // number writes the seconds left in the countdown's text, "あと…秒です".
    GameClock(QWidget *window, kernel::Label *countdown, qint64 &secondsGone, QString (*number)(qint64 value));

    QTimer *timer() const { return timer_; }
    // A new game: no second gone, the countdown blue; its text stays until the first tick.
    void start();
    void stop();
    // One second of the game, shown on the countdown; the seconds left. At 0 the
    // clock has stopped already.
    qint64 tick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *timer_;
    kernel::Label *countdown_;
    qint64 &secondsGone_;
    QString (*number_)(qint64 value);
};

} // namespace quiz
