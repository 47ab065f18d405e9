#pragma once

#include <QString>

#include <optional>

namespace vorbix {

struct Program;

// Before a commit in Training or Duplicate, while the "Best plays" window is
// open: how the best play of the position as the player had it reads in the
// comparison ("The best: 54 points, QUARTZ H4 across."; empty while the word
// graph is being built). Nothing otherwise, and nothing is looked for.
std::optional<QString> bestPlayBeforeCommit(Program& program);

// After the commit: the window says how the committed play compared, until the next commit.
void tellHowThePlayCompared(Program& program, const std::optional<QString>& best, int points);

}  // namespace vorbix
