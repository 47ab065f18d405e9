#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "dictionary/word_list.h"

namespace vorbix {

// One of the three lists delivered beside the program. Its count and ranges
// are fixed here and not read from the file, which must match them line for line.
struct WordListFile {
    const char* fileName;
    int count;
    LengthRanges ranges;
};

inline constexpr std::array<WordListFile, 3> WordListFiles{{
    {"vorbix1.ret", 37021,
     {{{}, {}, {1, 41}, {42, 561}, {562, 2307}, {2308, 5072}, {5073, 9332}, {9333, 14524}, {14525, 19955},
       {19956, 25247}}}},
    {"vorbix2.ret", 364370,
     {{{}, {}, {1, 75}, {76, 635}, {636, 2954}, {2955, 10138}, {10139, 26534}, {26535, 56145}, {56146, 100254},
       {100255, 154874}}}},
    {"vorbix3.ret", 13230,
     {{{}, {}, {1, 33}, {34, 144}, {145, 709}, {710, 1967}, {1968, 3720}, {3721, 5889}, {5890, 8096},
       {8097, 9932}}}},
}};

// The list of the setting's choice: 1 English, 2 French, 3 Spanish; nothing otherwise.
constexpr const WordListFile* wordListFile(std::uint8_t choice)
{
    return choice >= 1 && choice <= WordListFiles.size() ? &WordListFiles[choice - 1] : nullptr;
}

}  // namespace vorbix
