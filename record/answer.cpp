/*
 * Numbers each new game one higher than the last, from 1, with a thread-safe counter.
 */
#include "answer.h"

#include <atomic>

namespace record {

quint64 newGame()
{
    static std::atomic<quint64> last = 0;
    return ++last;
}

} // namespace record
