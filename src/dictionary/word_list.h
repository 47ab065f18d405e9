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

// A letter mask holds bit 0 to 25 for each letter A to Z of a word, and this
// bit when the word holds any other character.
constexpr std::uint32_t OtherCharacter = 1u << 31;

std::uint32_t letterMaskOf(std::string_view word);

// The words of one list in file order, numbered from 1. Their characters
// (UTF-8) stand one after another in a single buffer with the offset of each
// word beside it, so that a list of hundreds of thousands of words takes a
// few allocations rather than one per word. A hash index answers lookups.
class WordList {
public:
    // The first `count` lines of a list file, each taken whole as one word,
    // ended by LF or CR LF; nothing when the text holds fewer lines.
    static std::optional<WordList> fromText(QByteArray text, int count, const LengthRanges& ranges);

    int count() const { return static_cast<int>(starts.size()) - 1; }
    const LengthRanges& ranges() const { return lengthRanges; }
    // Entry 1 to count.
    std::string_view word(int index) const;
    bool contains(std::string_view text) const;
    // The letter mask of an entry that stands in one of the ranges.
    std::uint32_t letterMask(int index) const { return masks[static_cast<std::size_t>(index)]; }

private:
    void buildIndex();
    std::size_t slotOf(std::string_view text) const;

    QByteArray characters;
    // Word i spans characters starts[i - 1] to starts[i]; one offset when empty.
    std::vector<std::uint32_t> starts{0};
    // Index 0 unused; up to the last entry that a range reaches.
    std::vector<std::uint32_t> masks;
    // Open addressing: entry numbers, 0 for a free slot.
    std::vector<std::uint32_t> table;
    LengthRanges lengthRanges{};
};

}  // namespace vorbix
