#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "dictionary/word_list.h"
#include "engine/word_graph.h"

namespace vorbix::engine {

// Builds the word graph of a list on a thread of its own, so that the thread
// of the windows never waits for it, and hands it over once built. A list
// asked for while another is being built replaces it: only the graph of the
// list asked for last is ever handed over.
class WordGraphWorker {
public:
    // `onReady` runs on the worker's thread each time a graph is handed over.
    explicit WordGraphWorker(std::function<void()> onReady = {});
    // Waits for a build under way, whose graph is then dropped.
    ~WordGraphWorker();
    WordGraphWorker(const WordGraphWorker&) = delete;
    WordGraphWorker& operator=(const WordGraphWorker&) = delete;

    // Starts building the graph of the list; the worker keeps its own copy,
    // so the caller may replace its list at once. Until the new graph is
    // ready, graph() gives nothing.
    void build(WordList list);
    // The graph of the list asked for last, or nothing while it is built.
    std::shared_ptr<const WordGraph> graph() const;
    // The graph of the list asked for last, once built; nothing when no list was asked for.
    std::shared_ptr<const WordGraph> waitForGraph() const;

private:
    void run();

    std::function<void()> onReady;
    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable handedOver;
    std::optional<WordList> waiting;
    std::shared_ptr<const WordGraph> built;
    std::uint64_t asked = 0;
    bool stopping = false;
    // Last, so that it starts once everything it reads is in place.
    std::thread thread;
};

}  // namespace vorbix::engine
