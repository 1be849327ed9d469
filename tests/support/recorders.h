#pragma once

// Fixtures that replace the program's seams while a test runs, so that no test
// blocks on a message box or depends on chance.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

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

// Replaces the random draw with fixed values in [0, 1), given in order and then
// repeated from the start.
class UniformSequence
{
public:
    UniformSequence(std::initializer_list<double> values);
    explicit UniformSequence(std::vector<double> values);
    ~UniformSequence();
    UniformSequence(const UniformSequence &) = delete;
    UniformSequence &operator=(const UniformSequence &) = delete;

    // The draw that makes ransuu(count, base) give value.
    static double drawFor(long long value, long long count, long long base);

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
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
