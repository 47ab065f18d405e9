#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/position.h"
#include "game/computer_turn.h"
#include "game/game_opening.h"
#include "game/game_start.h"
#include "game/game_view.h"
#include "game/program.h"
#include "platform/scripted_platform.h"

// Classic games that the computer plays on both sides through the core
// alone, as its turns run in a game against a person: timers, "Count the
// points", the refill and the end of the game.
namespace vorbix::testing {

// Answers the boxes such a game shows: the leader's announcement, the
// seven-tile messages, the end-of-game report (OK) and the question whether
// to enter the score (No). Any other box fails the game.
class MatchPlatform : public ScriptedPlatform {
public:
    MessageAnswer showMessage(const MessageBox& box) override
    {
        messages.push_back(box.text);
        return box.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }

    std::vector<QString> messages;
};

// One computer turn as the view saw it.
struct MatchTurn {
    enum class Kind { Play, Skip, Trade };
    Kind kind = Kind::Skip;
    int player = 0;
    ComputerLevel level = ComputerLevel::Club;
    // The player's rack and the committed tiles as the turn began, and the tiles in the bag.
    engine::Position position;
    int bag = 0;
    // A play: the tiles laid, as the board held them when the computer counted.
    std::vector<engine::Placement> laid;
    // The player's score before the turn, and both players' after it (index 0 unused).
    int scoreBefore = 0;
    std::array<int, 3> scoresAfter{};
};

struct MatchGame {
    std::vector<MatchTurn> turns;
    // The game as it ended, the letters left settled.
    GameState end;
    bool ended = false;
};

// Watches the computer's turns: what each began with, laid and scored.
class MatchView : public GameView {
public:
    explicit MatchView(Program& program) : program(program) {}

    void displayChanged() override {}
    void showWindow() override {}
    void moveFocusToSink() override {}
    void closeWindow() override {}

    void computerStep(const ComputerStep& step) override
    {
        const GameState& game = *program.game;
        switch (step.kind) {
        case ComputerStep::Kind::Begins:
            turns.push_back({MatchTurn::Kind::Skip, game.currentPlayer, *game.computer[game.currentPlayer],
                             engine::positionOf(game, rackOfCurrentPlayer(game)), bagCount(game), {},
                             playerOf(game, game.currentPlayer).score, {}});
            return;
        case ComputerStep::Kind::Counts:
            turns.back().kind = MatchTurn::Kind::Play;
            turns.back().laid = laidTiles(game);
            return;
        case ComputerStep::Kind::Trades: turns.back().kind = MatchTurn::Kind::Trade; return;
        case ComputerStep::Kind::Ends: turns.back().scoresAfter = {0, game.player1.score, game.player2.score}; return;
        case ComputerStep::Kind::Lays:
        case ComputerStep::Kind::Skips: return;
        }
    }

    std::vector<MatchTurn> turns;

private:
    static std::vector<engine::Placement> laidTiles(const GameState& game)
    {
        std::vector<engine::Placement> laid;
        for (int square = 1; square <= SquareCount; ++square)
            if (const int tile = tileOnSquare(game, square); tile != NoTile && !game.tiles[tile].locked)
                laid.push_back({square, letterOf(game, tile), isBlank(tile)});
        return laid;
    }

    Program& program;
};

// Turns in a row without a play after which a game is taken as blocked:
// neither player can lay a tile nor trade, and passes never end a game.
constexpr int BlockedAfterTurns = 8;

// Plays one Classic game, player 1 at `first` and player 2 at `second`, the
// leader drawn as the start dialog draws it.
inline MatchGame playMatchGame(Program& program, MatchPlatform& platform, ComputerLevel first, ComputerLevel second)
{
    MatchView view(program);
    program.view = &view;
    const int leader = static_cast<int>(2 * platform.random() + 1);
    loadGame(program, GameStart{GameMode::Classic, QStringLiteral("One"), QStringLiteral("Two"), leader, second});
    program.game->computer[1] = first;
    const auto turnsWithoutPlay = [&view] {
        int count = 0;
        for (auto turn = view.turns.rbegin(); turn != view.turns.rend() && turn->kind != MatchTurn::Kind::Play; ++turn)
            ++count;
        return count;
    };
    while (!program.game->gameOver && turnsWithoutPlay() < BlockedAfterTurns) platform.advance(1000);
    MatchGame game;
    game.turns = view.turns;
    game.ended = program.game->gameOver;
    game.end = *program.game;
    closeGame(program);
    program.view = nullptr;
    return game;
}

}  // namespace vorbix::testing
