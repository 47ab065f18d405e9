#include "game/words/word_graphs.h"

#include "engine/word_graph_worker.h"
#include "game/program/program.h"

namespace vorbix {

namespace {

// The worker starts with the first question, so that a run that never asks
// builds nothing.
engine::WordGraphWorker& worker(Program& program)
{
    if (!program.wordGraphs) {
        program.wordGraphs = std::make_unique<engine::WordGraphWorker>();
        program.wordGraphs->build(program.wordList);
    }
    return *program.wordGraphs;
}

}  // namespace

std::shared_ptr<const engine::WordGraph> readyWordGraph(Program& program) { return worker(program).graph(); }

std::shared_ptr<const engine::WordGraph> wordGraph(Program& program) { return worker(program).waitForGraph(); }

void rebuildWordGraph(Program& program)
{
    if (program.wordGraphs) program.wordGraphs->build(program.wordList);
}

}  // namespace vorbix
