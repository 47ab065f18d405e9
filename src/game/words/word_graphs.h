#pragma once

#include <memory>

namespace vorbix {

struct Program;

namespace engine {
class WordGraph;
}

// The word graph of the list in use, which the move engine searches. The
// first call starts its build on a thread of its own and gives nothing until
// it is built: a window asks again a moment later and never waits.
std::shared_ptr<const engine::WordGraph> readyWordGraph(Program& program);

// The same, waiting for the build when it is not done yet: for the text
// front end, whose commands run one after the other.
std::shared_ptr<const engine::WordGraph> wordGraph(Program& program);

// A new list is in use: a graph already asked for is built anew for it.
void rebuildWordGraph(Program& program);

}  // namespace vorbix
