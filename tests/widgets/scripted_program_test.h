#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "game/program/game_start.h"
#include "game/program/program.h"
#include "model/game_state.h"
#include "model/tiles.h"
#include "platform/scripted_platform.h"
#include "ui/main_window.h"

namespace vorbix::testing {

// What most window tests start from: a program on a scripted desktop, in a
// folder of its own, made anew for each test function by makeProgram().
class ScriptedProgramTest : public QObject {
protected:
    void makeProgram()
    {
        folder = std::make_unique<QTemporaryDir>();
        platform = std::make_unique<ScriptedPlatform>();
        program = std::make_unique<Program>(*platform, folder->path());
    }

    // The main window of a game of Anne and Bob in this mode, shown and begun
    // (the Classic leader's box answered).
    MainWindow* openGameWindow(GameMode mode)
    {
        auto* window = new MainWindow(*program, GameStart{mode, QStringLiteral("Anne"), QStringLiteral("Bob"), 1});
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) qWarning("main window not exposed");
        if (mode == GameMode::Classic) platform->queueAnswer(MessageAnswer::Ok);
        platform->advance(600);
        return window;
    }

    // The rack of the player to move holds these letters, in slot order ('?' a
    // blank): its tiles go back to the bag, then the first of each letter there.
    void setRackOfPlayerToMove(const char* letters)
    {
        GameState& game = *program->game;
        const int rack = rackOfCurrentPlayer(game);
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(game, rack, slot)) returnToBag(game, tile);
        int slot = 1;
        for (const char* letter = letters; *letter; ++letter) {
            int tile = 1;
            while (!(inBag(game, tile) && TileTable[tile].letter == *letter)) ++tile;
            moveToSlot(game, tile, rack, slot++);
        }
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ScriptedPlatform> platform;
    std::unique_ptr<Program> program;
};

}  // namespace vorbix::testing
