/*
 * Builds word graphs on one background thread. build() leaves the list in `waiting`, clears
 * `built` and counts the request in `asked`. run() takes the list, builds it outside the lock and
 * puts the graph in `built` only if no newer request came in meanwhile. graph() reads `built` at
 * once, while waitForGraph() blocks until it is set.
 */
#include "engine/word_graph_worker.h"

#include <utility>

namespace vorbix::engine {

WordGraphWorker::WordGraphWorker(std::function<void()> onReady) : onReady(std::move(onReady)), thread([this] { run(); })
{
}

WordGraphWorker::~WordGraphWorker()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        waiting.reset();
    }
    wake.notify_one();
    thread.join();
}

void WordGraphWorker::build(WordList list)
{
    {
        const std::lock_guard lock(mutex);
        waiting = std::move(list);
        built.reset();
        ++asked;
    }
    wake.notify_one();
}

std::shared_ptr<const WordGraph> WordGraphWorker::graph() const
{
    const std::lock_guard lock(mutex);
    return built;
}

std::shared_ptr<const WordGraph> WordGraphWorker::waitForGraph() const
{
    std::unique_lock lock(mutex);
    // Returns at once, with nothing, when no list was ever asked for; otherwise it waits for the
    // graph of the latest request.
    handedOver.wait(lock, [this] { return built || asked == 0 || stopping; });
    return built;
}

void WordGraphWorker::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || waiting; });
        if (stopping) return;
        std::optional<WordList> list = std::exchange(waiting, std::nullopt);
        const std::uint64_t request = asked;
        // The build runs unlocked, so build(), graph() and the destructor are not held up by it.
        lock.unlock();
        auto graph = std::make_shared<const WordGraph>(WordGraph::fromWordList(*list));
        list.reset();
        lock.lock();
        // The owner is going away: nothing is handed over any more.
        if (stopping) return;
        // A newer list was asked for meanwhile: its own build follows.
        if (request != asked) continue;
        built = std::move(graph);
        handedOver.notify_all();
        if (onReady) {
            // onReady runs unlocked, so it may call graph() without blocking on the mutex it would
            // otherwise find held.
            lock.unlock();
            onReady();
            lock.lock();
        }
    }
}

}  // namespace vorbix::engine
