/*
 * Each fixture installs a lambda capturing this into the kernel's message seam or the record's
 * clock, and installs an empty function when destroyed.
 */
#include "recorders.h"

#include "kernel/message.h"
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

FixedClock::FixedClock(const QDateTime &time)
    : time_(time)
{
    record::setClock([this] { return time_; });
}

FixedClock::~FixedClock()
{
    record::setClock({});
}
