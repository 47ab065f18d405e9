/*
 * Commits a turn to the game: it locks laid tiles, keeps the count of scoreless turns, credits a
 * play's points and averages, writes its history line and hands the turn on.
 */
#include "session/turn_credit.h"

#include "model/average.h"
#include "model/game_state.h"
#include "model/turn_record.h"

namespace vorbix {

std::vector<int> lockLaidTiles(GameState& game)
{
    std::vector<int> laid;
    for (int square = 1; square <= SquareCount; ++square) {
        const int tile = tileOnSquare(game, square);
        if (tile == NoTile) continue;
        // Every tile on the board ends locked and marked MarkPlayed; only the tiles that were
        // unlocked before are reported.
        if (!game.tiles[tile].locked) laid.push_back(square);
        game.tiles[tile].locked = true;
        game.squareMark[square] = MarkPlayed;
    }
    return laid;
}

void countTurnPoints(GameState& game, int points) { game.scorelessTurns = points == 0 ? game.scorelessTurns + 1 : 0; }

void creditClassicPlay(GameState& game, int points)
{
    game.firstTurnDone = true;
    Player& mover = playerOf(game, game.currentPlayer);
    mover.score += points;
    countTurnPoints(game, points);
    game.gameTotal = game.player1.score + game.player2.score;
    // The game average is per turn and per player: a total of 120 at turn 3 gives 20, before
    // formatting.
    game.gameAverage = formatAverage(static_cast<double>(game.gameTotal) / game.turnNumber / 2);
    mover.average = formatAverage(static_cast<double>(mover.score) / game.turnNumber);
}

QString moveLine(const GameState& game, const Player& player, const QString& word, int points)
{
    return TurnRecord::move(game.turnNumber, player.name, word, points, player.average, game.gameTime).line();
}

const QString& handOverTurn(GameState& game)
{
    game.currentPlayer = game.currentPlayer == 1 ? 2 : 1;
    const QString& next = playerOf(game, game.currentPlayer).name;
    // The turn number rises only when play comes back to the leader, so one number covers a move
    // by each player.
    if (next == game.leaderName) ++game.turnNumber;
    return next;
}

}  // namespace vorbix
