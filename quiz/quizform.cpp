/*
 * Builds the window that both quizzes share from its Window table, and links the window to the
 * game record. Controls, layout and size are set up first, because the later lookups of Picture1
 * and Text2 need those controls built. The clock's timeout reaches the subclass's Timer1_Timer
 * override. Both helpers return false once a message reports the window closed, and their callers
 * then stop.
 */
#include "quizform.h"

#include "gameclock.h"

#include "hint.h"
#include "summary.h"

#include "kernel/widgets/controls.h"
#include "kernel/widgets/picture.h"
#include "kernel/message.h"
#include "kernel/widgets/surface.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"
#include "record/clock.h"
#include "record/store.h"

#include <QLineEdit>

#include <QTimer>

using namespace Qt::StringLiterals;

namespace quiz {

QuizForm::QuizForm(const Window &window, qint64 &secondsGone)
    : game_(window.quiz)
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
    nameBox_ = kernel::control<QLineEdit>(this, u"Text2"_s);
    nameBox_->setText(record::Store::shared().lastName(record::now()));
}

bool QuizForm::recordAnswer(const QString &problem, const QString &typed, record::Mistake mistake)
{
    game_.setName(nameBox_->text());
    // Passes this try's number, which counts the answer itself, and whether the answer still
    // scores. It scores only while fewer than answerTry wrong tries came before it.
    game_.answer(problem, typed, mistake, wrongTries_ + 1, wrongTries_ < answerTry);
    const QString notice = record::Store::shared().takeNotice();
    return notice.isEmpty() || kernel::message(this, notice);
}

bool QuizForm::showSummary()
{
    if (!game_.hasAnswers())
        return true;
    const Summary summary = game_.summary();
    game_.finish();
    return kernel::message(this, summaryText(summary), summaryPicture(summary, kernel::scaleOf(this).factor));
}

} // namespace quiz
