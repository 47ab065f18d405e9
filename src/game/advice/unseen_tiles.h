#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace vorbix {

struct GameState;

// The tiles the player at the board cannot see: the bag and the other
// player's rack together, never told apart. Against the computer the person
// is the one who looks; in Duplicate the shared rack is seen by both.
struct UnseenTiles {
    // Each letter with its count, A to Z, then "?" for the blanks; letters with none are left out.
    std::vector<std::pair<QChar, int>> letters;
    // A, E, I, O, U and Y are vowels, the other letters consonants; blanks are neither.
    int vowels = 0;
    int consonants = 0;
    int bag = 0;
};

UnseenTiles unseenTiles(const GameState& game);
// Each letter, `beforeCount` and its count, a comma and a blank between them ("A 3, B 1, ? 2"); `none` when
// empty. A window that wraps the line gives a no-break space, which keeps each letter beside its count.
QString letterCounts(const UnseenTiles& unseen, const QString& none, QChar beforeCount = QLatin1Char(' '));

}  // namespace vorbix
