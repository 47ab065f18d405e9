#pragma once

#include <QTemporaryDir>

#include "game/program/game_opening.h"
#include "game/program/game_start.h"
#include "game/program/program.h"
#include "platform/scripted_platform.h"

namespace vorbix::testing {

// A program with a scripted desktop in a folder of its own, and helpers to
// lay out the tiles of a position by hand.
struct GameFixture {
    QTemporaryDir folder;
    ScriptedPlatform platform;
    Program program{platform, folder.path()};

    GameState& game() { return *program.game; }

    // Loads a game and runs its start; a Classic start answers the leader's message.
    void start(GameMode mode, int leader = 1)
    {
        const GameStart start{mode, QStringLiteral("Anne"), hasSecondPlayer(mode) ? QStringLiteral("Bob") : QString(),
                              leader};
        loadGame(program, start);
        if (mode == GameMode::Classic) platform.queueAnswer(MessageAnswer::Ok);
        platform.advance(600);
    }

    // The first tile of that letter still in the bag.
    int tileOf(char letter) const
    {
        for (int tile = 1; tile <= TileCount; ++tile)
            if (TileTable[tile].letter == letter && inBag(*program.game, tile)) return tile;
        return NoTile;
    }

    // Empties both racks back into the bag and puts these letters on a rack.
    void setRack(int rack, const char* letters)
    {
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(game(), rack, slot)) returnToBag(game(), tile);
        int slot = 1;
        for (const char* letter = letters; *letter; ++letter) moveToSlot(game(), tileOf(*letter), rack, slot++);
    }

    // Leaves exactly this many tiles in the bag by moving the rest onto the board's last squares.
    void leaveInBag(int count)
    {
        int square = SquareCount;
        for (int tile = 1; tile <= TileCount && bagCount(game()) > count; ++tile)
            if (inBag(game(), tile)) {
                moveToSquare(game(), tile, square--);
                game().tiles[tile].locked = true;
            }
    }
};

}  // namespace vorbix::testing
