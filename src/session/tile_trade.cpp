/*
 * Checks and carries out a trade by letter against the tiles of one rack.
 */
#include "session/tile_trade.h"

#include "model/game_state.h"

namespace vorbix {

bool rackHoldsLetters(const GameState& game, int rack, const QString& letters)
{
    QString left = slotOrderLetters(game, rack);
    for (const QChar letter : letters) {
        const qsizetype found = left.indexOf(letter);
        if (found < 0) return false;
        // Each found letter is removed, so "EE" needs two E tiles on the rack.
        left.remove(found, 1);
    }
    return true;
}

void returnChosenTiles(GameState& game, int rack, const QString& letters)
{
    QString unused = letters;
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile) continue;
        const qsizetype found = unused.indexOf(QChar::fromLatin1(letterOf(game, tile)));
        if (found < 0) continue;
        // The used letter is blanked out so it cannot match a second tile.
        unused[found] = QChar();
        returnToBag(game, tile, BagPlace::Exchanged);
    }
}

}  // namespace vorbix
