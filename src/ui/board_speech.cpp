/*
 * Builds the spoken names of squares, rack slots and racks from the program's game. With no game
 * loaded, each square reads as empty, each slot as empty and each rack as plain "Rack". Each name
 * is joined from parts, and tiles are named through tileName. tileName tells lettered tiles,
 * blanks that have a letter and blanks without one apart.
 */
#include "ui/board_speech.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/program/program.h"
#include "game/views/spoken_names.h"
#include "model/game_state.h"
#include "model/square_name.h"

namespace vorbix {

namespace {

// "Q, 10 points" or "blank standing for E"; a blank not yet given its letter is only a blank.
QString tileName(const GameState& game, int tile)
{
    // Lettered tiles take their letter and value from the fixed TileTable; only blanks read the
    // letter given to them in this game.
    if (!isBlank(tile))
        return QChar::fromLatin1(TileTable[tile].letter) + QStringLiteral(", ") + pointsName(TileTable[tile].value);
    const char letter = game.tiles[tile].assignedLetter;
    if (letter == BlankLetter) return QCoreApplication::translate("BoardSpeech", "blank");
    return QCoreApplication::translate("BoardSpeech", "blank standing for %1").arg(QChar::fromLatin1(letter));
}

}  // namespace

QString cellName(const Program& program, int square)
{
    QStringList parts{squareName(square)};
    // Without a game no tile is looked up, so only the square's name, its premium and "empty"
    // follow.
    const int tile = program.game ? tileOnSquare(*program.game, square) : NoTile;
    if (tile == NoTile) {
        // A plain square gives an empty premium name, so no part is added for it.
        if (const QString premium = premiumName(kindOf(square)); !premium.isEmpty()) parts << premium;
        parts << QCoreApplication::translate("BoardSpeech", "empty");
    } else {
        parts << tileName(*program.game, tile);
        // Locked tiles add nothing after the tile's name.
        if (!program.game->tiles[tile].locked)
            parts << QCoreApplication::translate("BoardSpeech", "laid this turn");
    }
    return parts.join(QStringLiteral(", "));
}

QString slotName(const Program& program, int rack, int slot)
{
    const QString place =
        QCoreApplication::translate("BoardSpeech", "Rack %1 of %2:").arg(slot).arg(RackSize) + QLatin1Char(' ');
    const int tile = program.game ? tileInSlot(*program.game, rack, slot) : NoTile;
    if (tile == NoTile) return place + QCoreApplication::translate("BoardSpeech", "empty");
    // Emptiness is checked before hiding, so an empty slot of a hidden rack still reads "empty",
    // while a tile in it is never named.
    if (rackHidden(*program.game, rack)) return place + QCoreApplication::translate("BoardSpeech", "hidden tile");
    return place + tileName(*program.game, tile);
}

QString rackName(const Program& program, int rack)
{
    // Duplicate games share one rack, so no player's name is looked up.
    if (!program.game || program.game->mode == GameMode::Duplicate)
        return QCoreApplication::translate("BoardSpeech", "Rack");
    return QCoreApplication::translate("BoardSpeech", "Rack of %1").arg(playerOf(*program.game, rack).name);
}

}  // namespace vorbix
