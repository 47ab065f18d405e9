#include "dictionary/word_list.h"

#include <algorithm>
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
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 29);
}

int lastRangedEntry(const LengthRanges& ranges)
{
    int last = 0;
    for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length)
        last = std::max(last, ranges[length].last);
    return last;
}

}  // namespace

std::uint32_t letterMaskOf(std::string_view word)
{
    std::uint32_t mask = 0;
    for (const char c : word) {
        const unsigned letter = static_cast<unsigned char>(c) - 'A';
        mask |= letter < 26 ? 1u << letter : OtherCharacter;
    }
    return mask;
}

std::optional<WordList> WordList::fromText(QByteArray text, int count, const LengthRanges& ranges)
{
    WordList list;
    list.lengthRanges = ranges;
    list.starts.reserve(static_cast<std::size_t>(count) + 1);
    const int masked = std::min(count, lastRangedEntry(ranges));
    list.masks.reserve(static_cast<std::size_t>(masked) + 1);
    list.masks.push_back(0);

    // The words are moved down over the line ends, in place.
    char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* line = begin;
    char* out = begin;
    for (int index = 1; index <= count; ++index) {
        if (line == end) return std::nullopt;
        const auto* newline = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        const char* lineEnd = newline ? newline : end;
        const char* wordEnd = lineEnd != line && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
        const auto length = static_cast<std::size_t>(wordEnd - line);
        std::memmove(out, line, length);
        if (index <= masked) list.masks.push_back(letterMaskOf({out, length}));
        out += length;
        list.starts.push_back(static_cast<std::uint32_t>(out - begin));
        line = newline ? newline + 1 : end;
    }
    text.truncate(out - begin);
    text.squeeze();
    list.characters = std::move(text);
    list.buildIndex();
    return list;
}

std::string_view WordList::word(int index) const
{
    const std::uint32_t from = starts[static_cast<std::size_t>(index) - 1];
    return {characters.constData() + from, starts[static_cast<std::size_t>(index)] - from};
}

void WordList::buildIndex()
{
    // At most three slots in four taken, so that a probe ends soon.
    const std::size_t wanted = std::bit_ceil(static_cast<std::size_t>(count()) * 4 / 3 + 1);
    table.assign(wanted, 0);
    for (int index = 1; index <= count(); ++index) {
        const std::size_t slot = slotOf(word(index));
        // A repeated word keeps its first entry.
        if (table[slot] == 0) table[slot] = static_cast<std::uint32_t>(index);
    }
}

// The slot that holds the text, or the free slot where it would go.
std::size_t WordList::slotOf(std::string_view text) const
{
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = hashOf(text) & mask;; slot = (slot + 1) & mask)
        if (table[slot] == 0 || word(static_cast<int>(table[slot])) == text) return slot;
}

bool WordList::contains(std::string_view text) const
{
    return !table.empty() && table[slotOf(text)] != 0;
}

}  // namespace vorbix
