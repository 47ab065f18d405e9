#pragma once

#include <array>

namespace vorbix {

constexpr int TileCount = 102;
constexpr int FirstBlank = 101;
constexpr char BlankLetter = '?';

struct LetterRow {
    char letter;
    int count;
    int value;
};

// The tiles are numbered in alphabetical order of their letter, blanks last.
constexpr std::array<LetterRow, 27> LetterRows{{
    {'A', 9, 1}, {'B', 2, 3}, {'C', 2, 3}, {'D', 3, 2},  {'E', 15, 1}, {'F', 2, 4},  {'G', 2, 2},
    {'H', 2, 4}, {'I', 8, 1}, {'J', 1, 8}, {'K', 1, 10}, {'L', 5, 1},  {'M', 3, 2},  {'N', 6, 1},
    {'O', 6, 1}, {'P', 2, 3}, {'Q', 1, 8}, {'R', 6, 1},  {'S', 6, 1},  {'T', 6, 1},  {'U', 6, 1},
    {'V', 2, 4}, {'W', 1, 10}, {'X', 1, 10}, {'Y', 1, 10}, {'Z', 1, 10}, {BlankLetter, 2, 0},
}};

struct TileFace {
    char letter = BlankLetter;
    int value = 0;
};

// Index 0 is unused so that the table is read by tile number.
constexpr std::array<TileFace, TileCount + 1> makeTileTable()
{
    std::array<TileFace, TileCount + 1> table{};
    int tile = 1;
    for (const LetterRow& row : LetterRows)
        for (int i = 0; i < row.count; ++i) table[tile++] = {row.letter, row.value};
    return table;
}

constexpr auto TileTable = makeTileTable();

constexpr bool isTile(int tile) { return tile >= 1 && tile <= TileCount; }
constexpr bool isBlank(int tile) { return tile >= FirstBlank; }

}  // namespace vorbix
