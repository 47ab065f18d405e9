/*
 * Admits a message while fewer than the allowed number were admitted in the second before it.
 */
#include "network/message_rate.h"

namespace vorbix {

bool MessageRate::admit(Clock::time_point now)
{
    while (!recent_.empty() && now - recent_.front() >= std::chrono::seconds(1)) recent_.pop_front();
    if (static_cast<int>(recent_.size()) >= most_) return false;
    recent_.push_back(now);
    return true;
}

}  // namespace vorbix
