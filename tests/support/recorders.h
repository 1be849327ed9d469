#pragma once

// Fixtures that replace the program's seams while a test runs, so that no test
// blocks on a message box or depends on chance.

#include "draws.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// Records every message instead of showing a box. whileOpen, when set, runs as if
// the pupil did something while the box is open (a timer ticking, say).
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList texts;
    std::function<void(const QString &text)> whileOpen;
};

// Replaces the learning record's clock: time stands still at the given moment
// until the test moves it on.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &time);
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void advance(qint64 seconds) { time_ = time_.addSecs(seconds); }
    QDateTime time() const { return time_; }

private:
    QDateTime time_;
};
