#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorbix {
class WordList;
}

namespace vorbix::engine {

// Letters are coded 0 (A) to 25 (Z); a set of letters is a mask of 26 bits.
using LetterSet = std::uint32_t;
constexpr int LetterCount = 26;
constexpr LetterSet AllLetters = (LetterSet{1} << LetterCount) - 1;
// The set of one letter (or the separator).
constexpr LetterSet bitOf(int letter) { return LetterSet{1} << letter; }
// The edge of the reversed part of the GADDAG that turns from going left to going right.
constexpr int Separator = 26;
constexpr int ShortestWord = 2;
constexpr int LongestWord = 15;

// The words of a list that a play can form (A to Z only, 2 to 15 letters), as
// one array of minimal graphs sharing their nodes: a DAWG that reads words
// forwards, and a GADDAG that reads a word from any of its letters leftwards
// to its first letter, then past the separator rightwards to its end. The
// part of the GADDAG after the separator is the DAWG itself.
//
// A node is stored as its child mask (letters and separator), its end mask
// (letters whose edge completes a word) and its children in letter order,
// so that the letters a node allows are intersected with a rack or a cross
// check in one step and a child is found by counting bits. The nodes are
// stored level by level from the roots: those that most searches read lie
// close together.
class WordGraph {
public:
    using Node = std::uint32_t;
    // The node without children: where every edge that only ends a word leads.
    static constexpr Node Leaf = 0;

    static WordGraph fromWordList(const WordList& list);

    Node dawgRoot() const { return dawg; }
    Node gaddagRoot() const { return gaddag; }
    LetterSet children(Node node) const { return cells[node]; }
    LetterSet ends(Node node) const { return cells[node + 1]; }
    // The node reached along an edge that `children(node)` holds.
    Node child(Node node, int letter) const
    {
        return cells[node + 2 + std::popcount(cells[node] & ((LetterSet{1} << letter) - 1))];
    }

    // The words the graph holds, counted once each.
    int wordCount() const { return words; }
    // A number that no other graph built by this process has: what was
    // prepared for one graph is never taken for another's.
    std::uint64_t serial() const { return serialNumber; }
    std::size_t sizeInBytes() const { return cells.size() * sizeof(std::uint32_t); }

private:
    friend class GraphBuilder;
    void storeByLevels();

    std::vector<std::uint32_t> cells;
    Node dawg = Leaf;
    Node gaddag = Leaf;
    int words = 0;
    std::uint64_t serialNumber = 0;
};

// The code of a letter 'A' to 'Z', or -1 for any other character.
constexpr int letterCode(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' : -1; }

}  // namespace vorbix::engine
