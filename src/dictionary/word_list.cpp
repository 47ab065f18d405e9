#include "dictionary/word_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace vorbix {

namespace {

// Eight bytes at a time: the lookups and the load hash hundreds of thousands of short words.
std::uint64_t hashOf(std::string_view text)
{
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, text.data() + at, 8);
        hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, text.data() + at, text.size() - at);
    // Every input bit reaches the low bits that pick the slot.
    hash ^= tail;
    hash = (hash ^ (hash >> 33)) * 0xFF51AFD7ED558CCDull;
    hash = (hash ^ (hash >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 33);
}

int lastRangedEntry(const LengthRanges& ranges)
{
    int last = 0;
    for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length)
        last = std::max(last, ranges[length].last);
    return last;
}

// The order of the delivered lists: by length, then byte by byte.
bool inListOrder(std::string_view before, std::string_view after)
{
    return before.size() != after.size() ? before.size() < after.size() : before <= after;
}

// The ranges as far as the entries read reach.
LengthRanges rangesWithin(const LengthRanges& ranges, int count)
{
    LengthRanges within{};
    for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length)
        if (ranges[length].first >= 1 && ranges[length].first <= count)
            within[length] = {ranges[length].first, std::min(ranges[length].last, count)};
    return within;
}

}  // namespace

std::optional<WordList> WordList::fromText(QByteArray text, int count, const LengthRanges& ranges)
{
    WordList list = fromLinesHeld(std::move(text), count, ranges);
    if (list.count() < count) return std::nullopt;
    return list;
}

WordList WordList::fromLinesHeld(QByteArray text, int count, const LengthRanges& ranges)
{
    WordList list;
    list.starts.reserve(static_cast<std::size_t>(count) + 1);
    const int blocked = std::min(count, lastRangedEntry(ranges));
    list.blocks.resize(static_cast<std::size_t>(blocked / EntriesPerBlock + 1));

    // The words are moved down over the line ends, in place.
    char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* line = begin;
    char* out = begin;
    std::string_view previous;
    bool ordered = true;
    for (int index = 1; index <= count && line != end; ++index) {
        const auto* newline = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        const char* lineEnd = newline ? newline : end;
        const char* wordEnd = lineEnd != line && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
        const auto length = static_cast<std::size_t>(wordEnd - line);
        std::memmove(out, line, length);
        const std::string_view word(out, length);
        if (index <= blocked) list.noteLetters(index, word);
        ordered = ordered && inListOrder(previous, word);
        previous = word;
        out += length;
        list.starts.push_back(static_cast<std::uint32_t>(out - begin));
        line = newline ? newline + 1 : end;
    }
    text.truncate(out - begin);
    text.squeeze();
    list.characters = std::move(text);
    list.lengthRanges = rangesWithin(ranges, list.count());
    // A list in order is searched by halves; only one out of order needs the hash index.
    list.inOrder = ordered;
    if (!ordered) list.buildIndex();
    return list;
}

void WordList::noteLetters(int index, std::string_view word)
{
    LetterBlock& block = blocks[static_cast<std::size_t>(index / EntriesPerBlock)];
    const std::uint64_t bit = std::uint64_t{1} << (index % EntriesPerBlock);
    for (const char c : word) {
        const unsigned letter = static_cast<unsigned char>(c) - 'A';
        if (letter < 26)
            block.letters[letter] |= bit;
        else
            block.other |= bit;
    }
}

void WordList::buildIndex()
{
    const auto entries = static_cast<std::size_t>(count());
    // At most three slots in four taken, so that a probe ends soon.
    table.assign(std::bit_ceil(entries * 4 / 3 + 1), 0);
    entryBits = std::bit_width(entries);
    // Hashes are taken a few words ahead and their slots fetched early, so
    // that the waits for memory of successive inserts overlap.
    constexpr std::size_t Ahead = 16;
    std::array<std::uint64_t, Ahead> hashes{};
    const auto hashAhead = [&](std::size_t index) {
        if (index > entries) return;
        hashes[index % Ahead] = hashOf(word(static_cast<int>(index)));
        __builtin_prefetch(&table[hashes[index % Ahead] & (table.size() - 1)]);
    };
    for (std::size_t index = 1; index <= Ahead; ++index) hashAhead(index);
    for (std::size_t index = 1; index <= entries; ++index) {
        const std::uint64_t hash = hashes[index % Ahead];
        hashAhead(index + Ahead);
        const Probe probe = probeFor(word(static_cast<int>(index)), hash);
        // A repeated word keeps its first entry.
        if (!probe.found) table[probe.slot] = static_cast<std::uint32_t>(index) | tagOf(hash);
    }
}

std::uint32_t WordList::tagOf(std::uint64_t hash) const { return static_cast<std::uint32_t>(hash >> 32) << entryBits; }

// The slot that holds the text, or the free slot where it would go. A slot
// whose tag differs is passed over without reading its word.
WordList::Probe WordList::probeFor(std::string_view text, std::uint64_t hash) const
{
    const std::size_t mask = table.size() - 1;
    const std::uint32_t tag = tagOf(hash);
    const std::uint32_t entryMask = (1u << entryBits) - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = table[slot];
        if (held == 0) return {slot, false};
        if ((held ^ tag) >> entryBits == 0 && word(static_cast<int>(held & entryMask)) == text) return {slot, true};
    }
}

bool WordList::contains(std::string_view text) const
{
    if (!inOrder) return !table.empty() && probeFor(text, hashOf(text)).found;
    int low = 1;
    int high = count() + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (inListOrder(text, word(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low <= count() && word(low) == text;
}

}  // namespace vorbix
