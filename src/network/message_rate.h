#pragma once

#include <chrono>
#include <deque>

namespace vorbix {

// The messages a link sent in the last second, against the most it may send:
// a message past them is refused and not counted, so that a link that slows
// down is heard again at once.
class MessageRate {
public:
    using Clock = std::chrono::steady_clock;

    explicit MessageRate(int most) : most_(most) {}

    // Whether a message arriving now is within the rate; one that is, is counted.
    bool admit(Clock::time_point now);

private:
    int most_;
    std::deque<Clock::time_point> recent_;
};

}  // namespace vorbix
