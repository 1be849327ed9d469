#include "quizform.h"

#include "gameclock.h"

#include "kernel/controls.h"
#include "kernel/surface.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace quiz {

QuizForm::QuizForm(const Window &window, qint64 &secondsGone)
{
    setObjectName(window.objectName);
    surface_ = new kernel::DrawingSurface(this);
    kernel::build(this, window.controls, window.bars);
    kernel::typesetRows(this, {window.rows.begin(), window.rows.end()});
    kernel::setFocusOrder(this, window.focusOrder);
    kernel::setUpWindow(this, window.caption, window.widthTwips, window.heightTwips, kernel::Frame::Resizable);
    Picture1 = kernel::control<kernel::Picture>(this, u"Picture1"_s);
    clock_ = new GameClock(this, kernel::control<kernel::Label>(this, window.countdown), secondsGone, window.number);
    connect(clock_->timer(), &QTimer::timeout, this, &QuizForm::Timer1_Timer);
}

} // namespace quiz
