/*
 * Returns the replacement clock's time when one is set, otherwise the system's local time.
 */
#include "clock.h"

namespace record {

namespace {

std::function<QDateTime()> &replacement()
{
    // Empty until setClock gives it a function.
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QDateTime now()
{
    return replacement() ? replacement()() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock)
{
    replacement() = std::move(clock);
}

} // namespace record
