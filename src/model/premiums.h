#pragma once

#include <array>

#include "model/square.h"

namespace vorbix {

enum class SquareKind { Plain, TripleWord, DoubleWord, CentreStar, TripleLetter, DoubleLetter };

// The three-letter tag kept with each square.
constexpr const char* tagOf(SquareKind kind)
{
    switch (kind) {
    case SquareKind::TripleWord: return "Rou";
    case SquareKind::DoubleWord: return "Ros";
    case SquareKind::CentreStar: return "Pou";
    case SquareKind::TripleLetter: return "Mar";
    case SquareKind::DoubleLetter: return "Ble";
    case SquareKind::Plain: break;
    }
    return "Jau";
}

namespace premium_squares {
constexpr std::array tripleWord{1, 8, 15, 106, 120, 211, 218, 225};
constexpr std::array doubleWord{17, 29, 33, 43, 49, 57, 65, 71, 155, 161, 169, 177, 183, 193, 197, 209};
constexpr std::array tripleLetter{21, 25, 77, 81, 85, 89, 137, 141, 145, 149, 201, 205};
constexpr std::array doubleLetter{4,   12,  37,  39,  46,  53,  60,  93,  97,  99,  103, 109,
                                  117, 123, 127, 129, 133, 166, 173, 180, 187, 189, 214, 222};
}  // namespace premium_squares

// Index 0 is unused so that the table is read by square number.
constexpr std::array<SquareKind, SquareCount + 1> makePremiumTable()
{
    std::array<SquareKind, SquareCount + 1> table{};
    table.fill(SquareKind::Plain);
    for (int s : premium_squares::tripleWord) table[s] = SquareKind::TripleWord;
    for (int s : premium_squares::doubleWord) table[s] = SquareKind::DoubleWord;
    for (int s : premium_squares::tripleLetter) table[s] = SquareKind::TripleLetter;
    for (int s : premium_squares::doubleLetter) table[s] = SquareKind::DoubleLetter;
    table[CentreSquare] = SquareKind::CentreStar;
    return table;
}

constexpr auto PremiumTable = makePremiumTable();

constexpr SquareKind kindOf(int square) { return PremiumTable[square]; }

// What a premium does to a new tile laid on it: its letter counts this many times...
constexpr int letterFactorOf(SquareKind kind)
{
    if (kind == SquareKind::DoubleLetter) return 2;
    if (kind == SquareKind::TripleLetter) return 3;
    return 1;
}

// ...and each word it stands in this many times.
constexpr int wordFactorOf(SquareKind kind)
{
    if (kind == SquareKind::DoubleWord || kind == SquareKind::CentreStar) return 2;
    if (kind == SquareKind::TripleWord) return 3;
    return 1;
}

}  // namespace vorbix
