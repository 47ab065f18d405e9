#pragma once

#include <QString>

#include <array>

namespace vorbix {

struct GameState;
struct Program;
class WordList;

// The letters that unlock the test commands of the main window, typed in
// lower case on its focus sink, in any order and with anything in between.
inline constexpr std::array<char, 3> UnlockCode{'k', 'w', 'z'};

// One mark per letter of the code; a mark once set stays set for the life
// of the main window.
struct UnlockMarks {
    std::array<bool, UnlockCode.size()> marks{};
};

// Notes the typed text; true once every mark is set.
bool noteUnlockKey(UnlockMarks& marks, const QString& typed);
bool isUnlocked(const UnlockMarks& marks);

// "Toutes lettres": all tiles shown, most of them laid on the squares of
// their own numbers, then the points counted.
void layAllTiles(Program& program);
// "Placer reste": tiles 47 to 90, but for 61 and 76, on their own squares, then the points counted.
void layRemainingTiles(Program& program);
// "Jetons visibles": every tile shown, the bag's too, and both racks' slots.
void showAllTiles(Program& program);
// "Lettres ds booites": the tiles of both racks with their numbers.
QString rackTilesText(const GameState& game);
void showRackTiles(Program& program);
// "Couleurs cases": every tile lying on a coloured square wears that square's mark.
void markTilesBySquareColour(Program& program);
// "Controle des mots chargés": pairs of words at fixed places of the French
// list; a place past the end of a shorter list shows as an empty text.
QString loadedWordsText(const WordList& list);
void showLoadedWords(Program& program);
// A label of the grid of square marks, clicked: its square's number.
void showSquareNumber(Program& program, int square);
// The "COMPTEUR" label: the counting step of the clock tick, a second more while the clocks are active.
void countClockStep(Program& program);

}  // namespace vorbix
