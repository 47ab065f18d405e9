#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/position.h"
#include "game/program/game_opening.h"
#include "game/program/game_start.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/views/game_view.h"
#include "game/words/word_list_loading.h"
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

// A program on a list of the delivered files (English unless told), with its
// leave values, in a folder of its own: the games it ends are recorded there,
// never in the source tree.
struct ListedProgram {
    QTemporaryDir folder;
    MatchPlatform platform;
    Program program{platform, folder.path()};
    explicit ListedProgram(int list = 1)
    {
        for (const char* extension : {".ret", ".lev"}) {
            const QString name = QStringLiteral("vorbix%1").arg(list) + QLatin1String(extension);
            QFile::copy(QStringLiteral(VORBIX_DATA "/") + name, folder.filePath(name));
        }
        program.settings.wordListChoice = list;
        loadWordList(program);
    }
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

// Turns in a row without a play after which a game is stopped as it stands:
// six end it by the rules, so a game stopped so is a fault.
constexpr int StoppedAfterTurns = 8;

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
    while (!program.game->gameOver && turnsWithoutPlay() < StoppedAfterTurns) platform.advance(1000);
    MatchGame game;
    game.turns = view.turns;
    game.ended = program.game->gameOver;
    game.end = *program.game;
    closeGame(program);
    program.view = nullptr;
    return game;
}

constexpr int GamesPerPairing = 50;

// Two levels that meet, and the seed of their games.
struct Pairing {
    const char* name;
    ComputerLevel stronger;
    ComputerLevel weaker;
    unsigned seed;
};

constexpr Pairing Pairings[] = {{"expert_beginner", ComputerLevel::Expert, ComputerLevel::Beginner, 11},
                                {"expert_club", ComputerLevel::Expert, ComputerLevel::Club, 12},
                                {"club_beginner", ComputerLevel::Club, ComputerLevel::Beginner, 13},
                                {"champion_expert", ComputerLevel::Champion, ComputerLevel::Expert, 14}};

// What a pairing's games came to, a game stopped unended counted as it stands.
struct PairingTally {
    double strongerAverage = 0;
    double weakerAverage = 0;
    int strongerWins = 0;
    int weakerWins = 0;
    int unended = 0;
};

// Plays the pairing's games, the stronger level leading every other game, and
// hands each game to `eachGame` before it is counted.
inline PairingTally playPairing(Program& program, MatchPlatform& platform, const Pairing& pairing,
                                const std::function<void(const MatchGame&)>& eachGame)
{
    platform.seedRandom(pairing.seed);
    PairingTally tally;
    long strongerPoints = 0;
    long weakerPoints = 0;
    for (int i = 0; i < GamesPerPairing; ++i) {
        const int stronger = i % 2 == 0 ? 1 : 2;
        const MatchGame game = stronger == 1 ? playMatchGame(program, platform, pairing.stronger, pairing.weaker)
                                             : playMatchGame(program, platform, pairing.weaker, pairing.stronger);
        eachGame(game);
        const int strongerScore = playerOf(game.end, stronger).score;
        const int weakerScore = playerOf(game.end, 3 - stronger).score;
        strongerPoints += strongerScore;
        weakerPoints += weakerScore;
        tally.strongerWins += strongerScore > weakerScore;
        tally.weakerWins += weakerScore > strongerScore;
        tally.unended += !game.ended;
    }
    tally.strongerAverage = static_cast<double>(strongerPoints) / GamesPerPairing;
    tally.weakerAverage = static_cast<double>(weakerPoints) / GamesPerPairing;
    return tally;
}

}  // namespace vorbix::testing
