#include "gameclock.h"

#include "colours.h"

#include "kernel/widgets/controls.h"

#include <QEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace quiz {

namespace {

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

GameClock::GameClock(QWidget *window, kernel::Label *countdown, qint64 &secondsGone, QString (*number)(qint64 value))
    : QObject(window)
    , timer_(new QTimer(window))
    , countdown_(countdown)
    , secondsGone_(secondsGone)
    , number_(number)
{
    timer_->setObjectName(u"Timer1"_s);
    timer_->setInterval(1000);
    window->installEventFilter(this);
}

// A game in progress ends with the window, without its message.
bool GameClock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Close)
        timer_->stop();
    return false;
}

void GameClock::start()
{
    secondsGone_ = 0;
    setTextColour(countdown_, blue);
    timer_->start();
}

void GameClock::stop()
{
    timer_->stop();
}

// The last tick stops the timer before the window says the game is over, so the
// countdown never goes below 0 while its message is open.
qint64 GameClock::tick()
{
    ++secondsGone_;
    const qint64 left = gameSeconds - secondsGone_;
    countdown_->setCaption(u"あと"_s + number_(left) + u"秒です"_s);
    if (left == 0)
        timer_->stop();
    if (left == 60)
        setTextColour(countdown_, yellow);
    if (left == 30)
        setTextColour(countdown_, red);
    return left;
}

} // namespace quiz
