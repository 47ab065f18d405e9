/*
 * Builds the record of one turn from the game state and appends it to program.playedTurns.
 * turnBeingPlayed joins the mover's rack with the tiles laid this turn, sorts the letters and
 * works out the play those tiles make. recordPlayedTurn then stamps the kind and the points on
 * that record, dropping the play for kinds that lay nothing.
 */
#include "game/files/played_turns.h"

#include <algorithm>

#include "engine/position.h"
#include "game/program/program.h"
#include "game/turns/play_made.h"
#include "model/game_state.h"

namespace vorbix {

PlayedTurn turnBeingPlayed(const GameState& game)
{
    const int rack = rackOfCurrentPlayer(game);
    const std::vector<engine::Placement> laid = tilesLaidThisTurn(game);
    QString letters = rackText(game, rack);
    // A laid blank counts as the blank letter, not the letter it stands for, so the text is the
    // rack as the turn began.
    for (const engine::Placement& tile : laid) letters += tile.blank ? QChar(BlankLetter) : QChar(tile.letter);
    // Blanks sort after every other letter; the rest sort by character, so "?BA" becomes "AB?".
    std::sort(letters.begin(), letters.end(), [](QChar a, QChar b) {
        return (a == QChar(BlankLetter)) != (b == QChar(BlankLetter)) ? b == QChar(BlankLetter) : a < b;
    });
    PlayedTurn turn{game.turnNumber, game.currentPlayer, letters, TurnKind::Play, std::nullopt, QString(), 0};
    // With no tile laid, play stays empty.
    if (!laid.empty()) turn.play = playMade(engine::positionOf(game, rack), laid);
    return turn;
}

void recordPlayedTurn(Program& program, PlayedTurn turn, TurnKind kind, int points)
{
    // Only a play or a challenged play keeps its play; for every other kind it is cleared.
    if (kind != TurnKind::Play && kind != TurnKind::Challenged) turn.play.reset();
    turn.kind = kind;
    turn.points = points;
    program.playedTurns.push_back(std::move(turn));
}

}  // namespace vorbix
