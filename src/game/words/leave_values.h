#pragma once

#include <QString>

#include <vector>

#include "model/computer_level.h"
#include "model/leave_model.h"

namespace vorbix {

struct Program;

// The leave values of the chosen word list, read once from its leave file in
// the play folder; none when the file is missing or damaged.
const LeaveModel* leaveValues(Program& program);

// Why the leave values of the chosen list cannot be used: "the leave values
// of the word list, vorbix1.lev, cannot be used (REASON)."
QString leavesUnavailable(Program& program);

// The levels the start dialog offers: Champion only while the leave values of
// the chosen list can be read.
std::vector<ComputerLevel> offeredLevels(Program& program);

// The level the computer can play: Champion needs the leave values of the
// list, and without them the computer plays at Expert, the person told why.
ComputerLevel availableLevel(Program& program, ComputerLevel level);

}  // namespace vorbix
