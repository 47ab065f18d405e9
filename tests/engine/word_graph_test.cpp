/*
 * Tests the word graph and the worker that builds it. WordGraph is checked by walking every path
 * from its dawg and gaddag roots and comparing the strings found with strings derived straight
 * from the word list. WordGraphWorker is checked to hand over, through its callback or through
 * waitForGraph, only the graph of the list asked for last, to keep a handed-over graph whole while
 * it is held, and to end while a build is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <set>
#include <string>

#include "engine/word_graph.h"
#include "engine/word_graph_worker.h"
#include "engine_fixture.h"

using namespace vorbix;
using namespace vorbix::engine;
using namespace vorbix::testing;

namespace {

using Strings = std::set<std::string>;

// Every string the graph accepts from a node: letters, then '>' for the separator.
void collect(const WordGraph& graph, WordGraph::Node node, std::string& path, Strings& out)
{
    // Visits each letter that has a child or ends a string here, lowest first: countr_zero gives
    // the letter and rest &= rest - 1 clears that bit. A letter is recorded when it ends a string
    // at this node and followed when it has a child, and it can do both, as T does in AT and ATE.
    for (LetterSet rest = graph.children(node) | graph.ends(node); rest; rest &= rest - 1) {
        const int letter = std::countr_zero(rest);
        // The separator prints as '>' so the strings found match those gaddagStrings builds.
        path.push_back(letter == Separator ? '>' : static_cast<char>('A' + letter));
        if (graph.ends(node) >> letter & 1) out.insert(path);
        if (graph.children(node) >> letter & 1) collect(graph, graph.child(node, letter), path, out);
        path.pop_back();
    }
}

Strings accepted(const WordGraph& graph, WordGraph::Node root)
{
    Strings out;
    std::string path;
    collect(graph, root, path, out);
    return out;
}

// The words, and for each word and each of its letters: the letters up to it
// read backwards, then the separator and the rest (none after the last letter).
Strings gaddagStrings(const Strings& words)
{
    Strings out;
    for (const std::string& word : words)
        for (std::size_t split = 1; split <= word.size(); ++split) {
            // Takes the first split letters reversed, then adds the separator and the rest. For
            // EAT: split 1 gives E>AT, split 2 gives AE>T, and split 3 gives TAE with nothing
            // after it.
            std::string text(word.rbegin() + static_cast<std::ptrdiff_t>(word.size() - split), word.rend());
            if (split < word.size()) text += '>' + word.substr(split);
            out.insert(text);
        }
    return out;
}

Strings playableWords(const WordList& list)
{
    Strings words;
    for (int index = 1; index <= list.count(); ++index) {
        const std::string word(list.word(index));
        // Only words of 2 to 15 capitals are playable, so A, which is too short, and ab, which is
        // in lower case, are left out of the small list.
        if (word.size() >= 2 && word.size() <= 15 &&
            std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            words.insert(word);
    }
    return words;
}

TEST(WordGraph, ReadsExactlyThePlayableWordsForwardsAndFromEveryLetter)
{
    // INTERNATIONALLY has 15 letters and is kept; INTERNATIONALIST has 16 and is dropped, which
    // tests the length limit from both sides.
    const WordList small = listOf({"AT", "ATE", "EAT", "ETA", "TEA", "TEAS", "EATS", "A", "ab", "SEAT", "SEA",
                                   "INTERNATIONALLY", "INTERNATIONALIST"});
    for (const WordList* list : {&small, &delivered(3).list}) {
        const WordGraph graph = WordGraph::fromWordList(*list);
        const Strings words = playableWords(*list);
        EXPECT_EQ(graph.wordCount(), static_cast<int>(words.size()));
        EXPECT_EQ(accepted(graph, graph.dawgRoot()), words);
        EXPECT_EQ(accepted(graph, graph.gaddagRoot()), gaddagStrings(words));
    }
}

// Waits until the worker hands over a graph.
class HandedOver {
public:
    // Counts each hand-over under the mutex and wakes every waiter.
    void notify()
    {
        const std::lock_guard lock(mutex);
        ++count;
        changed.notify_all();
    }
    // Waits at most 30 seconds for the count to reach wanted and returns false on timeout, so a
    // broken worker fails the test instead of hanging it.
    bool waitFor(int wanted)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), [&] { return count >= wanted; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

TEST(WordGraphWorker, HandsOverTheGraphOfTheListAskedForLast)
{
    HandedOver handedOver;
    // The worker calls this on each hand-over; counting the calls lets the test wait for the first
    // hand-over and then the second.
    WordGraphWorker worker([&] { handedOver.notify(); });
    EXPECT_EQ(worker.graph(), nullptr);
    worker.build(delivered(1).list);
    // Asking for the small list right after the large one makes the large build out of date, so
    // the first hand-over must be the three-word graph.
    worker.build(listOf({"AT", "TA", "ATE"}));
    ASSERT_TRUE(handedOver.waitFor(1));
    // Only the list asked for last: the first build, if it ended, was not handed over.
    std::shared_ptr<const WordGraph> graph = worker.graph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->wordCount(), 3);

    worker.build(listOf({"AT"}));
    ASSERT_TRUE(handedOver.waitFor(2));
    EXPECT_EQ(worker.graph()->wordCount(), 1);
    EXPECT_EQ(graph->wordCount(), 3) << "a graph handed over stays whole while it is held";
}

TEST(WordGraphWorker, EndsWhileABuildIsUnderWay)
{
    // The worker goes out of scope while a build of the delivered list is still running; the test
    // passes when its destructor returns.
    WordGraphWorker worker;
    worker.build(delivered(1).list);
}

TEST(WordGraphWorker, WaitingGivesTheGraphOfTheListAskedForLast)
{
    WordGraphWorker worker;
    EXPECT_EQ(worker.waitForGraph(), nullptr) << "no list asked for: nothing to wait for";
    worker.build(delivered(1).list);
    worker.build(listOf({"AT", "TA", "ATE"}));
    const std::shared_ptr<const WordGraph> graph = worker.waitForGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->wordCount(), 3);
}

}  // namespace
