// The word-list reader: any bytes give a whole list of exactly the lines
// asked for, or a refusal; a list answers lookups as a plain scan of its
// entries would.
#include <QByteArray>
#include <QList>

#include <string_view>

#include "dictionary/word_list.h"
#include "dictionary/word_lookup.h"
#include "fuzz_check.h"

using namespace vorbix;

namespace {

bool scanFinds(const WordList& list, std::string_view word)
{
    for (int index = 1; index <= list.count(); ++index)
        if (list.word(index) == word) return true;
    return false;
}

// Ranges that follow each other from entry 1, as the built-in tables do.
LengthRanges rangesFor(int count, std::uint8_t seed)
{
    LengthRanges ranges{};
    int next = 1;
    for (int length = ShortestRangedLength; length <= LongestRangedLength && next <= count; ++length) {
        const int size = std::min(count - next + 1, 1 + (seed + length) % 4);
        ranges[length] = {next, next + size - 1};
        next += size;
    }
    return ranges;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const int count = data[0] % 64;
    const QByteArray text(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    const std::optional<WordList> list = WordList::fromText(text, count, rangesFor(count, data[1]));
    if (!list) {
        const qsizetype lines = text.count('\n') + (!text.isEmpty() && !text.endsWith('\n'));
        FUZZ_CHECK(lines < count);
        return 0;
    }
    FUZZ_CHECK(list->count() == count);
    for (int index = 1; index <= count; ++index) FUZZ_CHECK(list->contains(list->word(index)));
    // Probes: every line of the input, whole and without its first character.
    for (const QByteArray& probe : text.split('\n')) {
        const std::string_view word(probe.constData(), static_cast<std::size_t>(probe.size()));
        FUZZ_CHECK(list->contains(word) == scanFinds(*list, word));
        if (!word.empty()) FUZZ_CHECK(list->contains(word.substr(1)) == scanFinds(*list, word.substr(1)));
    }
    return 0;
}
