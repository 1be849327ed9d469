#pragma once

// The time the record writes beside each answer. Tests replace it, so that a
// recorded time is known and no test waits for a second to pass.

#include <QDateTime>

#include <functional>

namespace record {

QDateTime now();

// Replaces the clock; an empty function brings the system clock back.
void setClock(std::function<QDateTime()> clock);

} // namespace record
