#pragma once

#include <chrono>

namespace vorbix {

// The limits of a link (docs/network-protocol.md), as both sides keep them:
// the host the silence, the rate and the links from one address; a client
// its pings, the silence and the delays of its retries.
struct LinkLimits {
    // A client pings this often, so that a quiet game is not taken for a lost link.
    std::chrono::milliseconds pingEvery{5000};
    // Nothing received for this long: the link counts as dropped.
    std::chrono::milliseconds silence{15000};
    int messagesPerSecond = 20;
    int linksPerAddress = 8;
    // A client whose link dropped tries again after the first delay, each
    // next try after twice the last delay, up to the longest.
    std::chrono::milliseconds firstRetry{500};
    std::chrono::milliseconds longestRetry{30000};
};

}  // namespace vorbix
