/*
 * Reads the standard steady clock, cut down to whole milliseconds.
 */
#include "core/Clock.h"

#include <chrono>

namespace core {

qint64 SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace core
