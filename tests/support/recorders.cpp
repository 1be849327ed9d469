#include "recorders.h"

#include "kernel/message.h"
#include "kernel/numbers.h"
#include "record/clock.h"

MessageRecorder::MessageRecorder()
{
    kernel::setMessageShower([this](const QString &text) {
        texts.append(text);
        if (whileOpen)
            whileOpen(text);
    });
}

MessageRecorder::~MessageRecorder()
{
    kernel::setMessageShower({});
}

UniformSequence::UniformSequence(std::initializer_list<double> values)
    : UniformSequence(std::vector<double>(values))
{
}

UniformSequence::UniformSequence(std::vector<double> values)
    : values_(std::move(values))
{
    numbers::setUniformSource([this] {
        const double value = values_[next_];
        next_ = (next_ + 1) % values_.size();
        return value;
    });
}

UniformSequence::~UniformSequence()
{
    numbers::setUniformSource({});
}

double UniformSequence::drawFor(long long value, long long count, long long base)
{
    // The middle of the value's share of [0, 1), safely away from both ends.
    return (static_cast<double>(value - base) + 0.5) / static_cast<double>(count);
}

FixedClock::FixedClock(const QDateTime &time)
    : time_(time)
{
    record::setClock([this] { return time_; });
}

FixedClock::~FixedClock()
{
    record::setClock({});
}
