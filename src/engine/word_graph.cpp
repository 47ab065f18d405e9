#include "engine/word_graph.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <string_view>

#include "dictionary/word_list.h"

namespace vorbix::engine {

namespace {

// The entries of the list that a play can form, in alphabetical order, each once.
std::vector<std::string_view> playableWords(const WordList& list)
{
    std::vector<std::string_view> words;
    words.reserve(static_cast<std::size_t>(list.count()));
    for (int index = 1; index <= list.count(); ++index) {
        const std::string_view word = list.word(index);
        if (word.size() < ShortestWord || word.size() > LongestWord) continue;
        if (std::all_of(word.begin(), word.end(), [](char c) { return letterCode(c) >= 0; })) words.push_back(word);
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::size_t sharedPrefix(std::string_view a, std::string_view b)
{
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t length = 0;
    while (length < most && a[length] == b[length]) ++length;
    return length;
}

// One reversed prefix of a word, packed so that sorting the keys sorts the
// letters: five bits a letter (code + 1, so that a shorter key comes first),
// twelve letters in `high`, three more at the top of `low` under whether the
// prefix is a word and the DAWG node that follows it.
struct ReversedPrefix {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static constexpr int EndsWordBit = 40;

    bool operator<(const ReversedPrefix& other) const
    {
        return high != other.high ? high < other.high : low < other.low;
    }
    void setLetter(int at, int letter)
    {
        const auto code = static_cast<std::uint64_t>(letter + 1);
        if (at < 12)
            high |= code << (59 - 5 * at);
        else
            low |= code << (59 - 5 * (at - 12));
    }
    int letterAt(int at) const
    {
        const std::uint64_t bits = at < 12 ? high >> (59 - 5 * at) : low >> (59 - 5 * (at - 12));
        return static_cast<int>(bits & 31) - 1;
    }
    bool endsWord() const { return (low >> EndsWordBit) & 1; }
    WordGraph::Node next() const { return static_cast<WordGraph::Node>(low); }
};

}  // namespace

// Builds minimal graphs from strings given in increasing order (incremental
// minimisation): the nodes of the path left behind by each new string are
// final and are stored once, shared with every equal node already stored.
class GraphBuilder {
public:
    explicit GraphBuilder(std::vector<std::uint32_t>& cells) : cells(cells)
    {
        cells.assign(2, 0);  // the leaf
        table.assign(1 << 16, 0);
    }

    // `letters` is greater than every string added since the last root. The
    // edge of its last letter ends a word or not; its last node may take a
    // separator edge to `turn`.
    void add(const std::uint8_t* letters, int length, bool endsWord, WordGraph::Node turn)
    {
        int shared = 0;
        while (shared < depth && shared < length && path[shared].letter == letters[shared]) ++shared;
        closeDownTo(shared);
        for (int at = shared; at < length; ++at) {
            path[at].letter = letters[at];
            path[at].node.childMask |= bitOf(letters[at]);
            path[at + 1].node = {};
        }
        depth = length;
        if (endsWord) path[length - 1].node.endMask |= bitOf(letters[length - 1]);
        if (turn != WordGraph::Leaf) {
            path[length].node.childMask |= bitOf(Separator);
            path[length].node.child[Separator] = turn;
        }
    }

    // Stores the rest of the path and its root, and starts a new graph.
    WordGraph::Node finishRoot()
    {
        closeDownTo(0);
        const WordGraph::Node root = store(path[0].node);
        path[0].node = {};
        return root;
    }

private:
    struct PendingNode {
        LetterSet childMask = 0;
        LetterSet endMask = 0;
        std::array<WordGraph::Node, Separator + 1> child{};
    };
    struct Step {
        PendingNode node;
        // The letter of the edge from this node along the path.
        std::uint8_t letter = 0;
    };

    void closeDownTo(int shared)
    {
        for (; depth > shared; --depth) {
            Step& parent = path[depth - 1];
            parent.node.child[parent.letter] = store(path[depth].node);
        }
    }

    static std::uint64_t hashOf(const std::uint32_t* cells)
    {
        std::uint64_t hash = (cells[0] * 0x9E3779B97F4A7C15ull) ^ cells[1];
        const int children = std::popcount(cells[0]);
        for (int i = 0; i < children; ++i) hash = (hash ^ cells[2 + i]) * 0xFF51AFD7ED558CCDull;
        return hash ^ (hash >> 29);
    }

    WordGraph::Node store(const PendingNode& node)
    {
        if (node.childMask == 0 && node.endMask == 0) return WordGraph::Leaf;
        const std::size_t at = cells.size();
        cells.push_back(node.childMask);
        cells.push_back(node.endMask);
        for (LetterSet rest = node.childMask; rest; rest &= rest - 1)
            cells.push_back(node.child[std::countr_zero(rest)]);
        const std::size_t size = cells.size() - at;
        const std::size_t mask = table.size() - 1;
        for (std::size_t slot = hashOf(&cells[at]) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t held = table[slot];
            if (held == 0) {
                table[slot] = static_cast<std::uint32_t>(at);
                if (++used * 2 > table.size()) grow();
                return static_cast<WordGraph::Node>(at);
            }
            if (std::equal(&cells[at], &cells[at] + size, &cells[held])) {
                cells.resize(at);
                return held;
            }
        }
    }

    void grow()
    {
        std::vector<std::uint32_t> old(table.size() * 2, 0);
        old.swap(table);
        const std::size_t mask = table.size() - 1;
        for (const std::uint32_t held : old) {
            if (held == 0) continue;
            std::size_t slot = hashOf(&cells[held]) & mask;
            while (table[slot] != 0) slot = (slot + 1) & mask;
            table[slot] = held;
        }
    }

    std::vector<std::uint32_t>& cells;
    std::array<Step, LongestWord + 1> path{};
    int depth = 0;
    // Open addressing over the stored nodes, by their offset (the leaf is never stored).
    std::vector<std::uint32_t> table;
    std::size_t used = 0;
};

namespace {

// The reversed prefixes of the words with what follows each in the DAWG:
// a GADDAG node is equal to another exactly when their reversed prefixes
// lead to the same DAWG nodes, so these keys are all the GADDAG needs.
std::vector<ReversedPrefix> reversedPrefixes(const WordGraph& graph, const std::vector<std::string_view>& words)
{
    std::vector<ReversedPrefix> keys;
    std::string_view previous;
    for (const std::string_view word : words) {
        const std::size_t known = sharedPrefix(previous, word);
        previous = word;
        WordGraph::Node node = graph.dawgRoot();
        for (std::size_t length = 1; length <= word.size(); ++length) {
            const int letter = letterCode(word[length - 1]);
            const bool endsWord = graph.ends(node) & bitOf(letter);
            node = graph.child(node, letter);
            if (length <= known) continue;
            ReversedPrefix key;
            for (std::size_t at = 0; at < length; ++at)
                key.setLetter(static_cast<int>(at), letterCode(word[length - 1 - at]));
            key.low |= std::uint64_t{endsWord} << ReversedPrefix::EndsWordBit | node;
            keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void addWords(GraphBuilder& builder, const std::vector<std::string_view>& words)
{
    std::array<std::uint8_t, LongestWord> letters{};
    for (const std::string_view word : words) {
        for (std::size_t at = 0; at < word.size(); ++at) letters[at] = static_cast<std::uint8_t>(letterCode(word[at]));
        builder.add(letters.data(), static_cast<int>(word.size()), true, WordGraph::Leaf);
    }
}

// Each reversed prefix ends in a separator edge to the DAWG node that reads the rest of its words.
void addReversedPrefixes(GraphBuilder& builder, const WordGraph& graph, const std::vector<ReversedPrefix>& keys)
{
    std::array<std::uint8_t, LongestWord> letters{};
    for (const ReversedPrefix& key : keys) {
        int length = 0;
        for (; length < LongestWord && key.letterAt(length) >= 0; ++length)
            letters[length] = static_cast<std::uint8_t>(key.letterAt(length));
        const WordGraph::Node next = graph.children(key.next()) != 0 ? key.next() : WordGraph::Leaf;
        builder.add(letters.data(), length, key.endsWord(), next);
    }
}

}  // namespace

// The nodes in the order a search meets them, level by level from the roots,
// so that the nodes most searches read lie close together.
void WordGraph::storeByLevels()
{
    constexpr Node Unplaced = ~Node{0};
    std::vector<Node> placed(cells.size(), Unplaced);
    std::vector<Node> order{Leaf};
    placed[Leaf] = Leaf;
    Node next = 2;
    const auto place = [&](Node node) {
        if (placed[node] != Unplaced) return;
        placed[node] = next;
        next += 2 + static_cast<Node>(std::popcount(cells[node]));
        order.push_back(node);
    };
    place(gaddag);
    place(dawg);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Node node = order[i];
        const int children = std::popcount(cells[node]);
        for (int c = 0; c < children; ++c) place(cells[node + 2 + static_cast<Node>(c)]);
    }
    std::vector<std::uint32_t> stored;
    stored.reserve(next);
    for (const Node node : order) {
        const int children = std::popcount(cells[node]);
        stored.push_back(cells[node]);
        stored.push_back(cells[node + 1]);
        for (int c = 0; c < children; ++c) stored.push_back(placed[cells[node + 2 + static_cast<Node>(c)]]);
    }
    gaddag = placed[gaddag];
    dawg = placed[dawg];
    cells = std::move(stored);
}

WordGraph WordGraph::fromWordList(const WordList& list)
{
    static std::atomic<std::uint64_t> builds{0};
    WordGraph graph;
    graph.serialNumber = ++builds;
    const std::vector<std::string_view> words = playableWords(list);
    graph.words = static_cast<int>(words.size());
    {
        GraphBuilder builder(graph.cells);
        addWords(builder, words);
        graph.dawg = builder.finishRoot();
        addReversedPrefixes(builder, graph, reversedPrefixes(graph, words));
        graph.gaddag = builder.finishRoot();
    }
    // Once the builder's memory is given back.
    graph.storeByLevels();
#if defined(__GLIBC__)
    // The build's scratch memory (several times the graph) would otherwise stay with the process.
    malloc_trim(0);
#endif
    return graph;
}

}  // namespace vorbix::engine
