#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorbix {

constexpr int ShortestRangedLength = 2;
constexpr int LongestRangedLength = 9;

// Where the words of one length stand in a list: entries first to last.
struct LengthRange {
    int first = 0;
    int last = 0;

    bool operator==(const LengthRange&) const = default;
};

// Indexed by word length; only the lengths 2 to 9 have a range.
using LengthRanges = std::array<LengthRange, LongestRangedLength + 1>;

constexpr int EntriesPerBlock = 64;

// Which letters the entries 64·k to 64·k + 63 of a list hold: bit i of
// letters[n] is set when entry 64·k + i holds the letter A + n, bit i of
// other when it holds any other character. The word finder tests 64 words at
// once with them.
struct LetterBlock {
    std::array<std::uint64_t, 26> letters{};
    std::uint64_t other = 0;
};

// The words of one list in file order, numbered from 1. Their characters
// (UTF-8) stand one after another in a single buffer with the offset of each
// word beside it, so that a list of hundreds of thousands of words takes a
// few allocations rather than one per word. Lookups search a list in order
// by halves; a list out of order gets a hash index.
class WordList {
public:
    // The first `count` lines of a list file, each taken whole as one word,
    // ended by LF or CR LF; nothing when the text holds fewer lines.
    static std::optional<WordList> fromText(QByteArray text, int count, const LengthRanges& ranges);
    // As many of the first `count` lines as the text holds, the ranges cut
    // back to the entries read: what a list one line short still offers.
    static WordList fromLinesHeld(QByteArray text, int count, const LengthRanges& ranges);

    int count() const { return static_cast<int>(starts.size()) - 1; }
    const LengthRanges& ranges() const { return lengthRanges; }
    // Entry 1 to count.
    std::string_view word(int index) const
    {
        const std::uint32_t from = starts[static_cast<std::size_t>(index) - 1];
        return {characters.constData() + from, starts[static_cast<std::size_t>(index)] - from};
    }
    bool contains(std::string_view text) const;
    // Block k covers the entries 64·k to 64·k + 63, up to the last entry that a range reaches.
    const std::vector<LetterBlock>& letterBlocks() const { return blocks; }

private:
    struct Probe {
        std::size_t slot;
        bool found;
    };

    void noteLetters(int index, std::string_view word);
    void buildIndex();
    std::uint32_t tagOf(std::uint64_t hash) const;
    Probe probeFor(std::string_view text, std::uint64_t hash) const;

    QByteArray characters;
    // Word i spans characters starts[i - 1] to starts[i]; one offset when empty.
    std::vector<std::uint32_t> starts{0};
    std::vector<LetterBlock> blocks;
    // Open addressing: an entry number in the low entryBits bits, more bits
    // of the word's hash above them; 0 for a free slot.
    std::vector<std::uint32_t> table;
    // The words stand by length, then byte by byte, as in the delivered
    // lists: lookups search by halves and the table stays empty.
    bool inOrder = false;
    int entryBits = 0;
    LengthRanges lengthRanges{};
};

}  // namespace vorbix
