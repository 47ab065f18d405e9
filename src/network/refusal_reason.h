#pragma once

#include <QString>

#include "session/turn_outcome.h"

namespace vorbix {

// Why the rules refused an action, in English for the peer and the logs.
QString refusalReason(TurnRefusal refusal);

}  // namespace vorbix
