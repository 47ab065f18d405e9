#pragma once

#include <QString>

#include <optional>

#include "network/protocol_message.h"

namespace vorbix {

// The host's log line for a message that marks an event of a game: a seat
// taken, a turn, a refusal, an error, an adjournment. None for the rest, and
// never a token or a rack.
std::optional<QString> gameEventLine(const ServerMessage& message);

}  // namespace vorbix
