#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "computer_match.h"
#include "engine/move_generator.h"
#include "engine/word_graph.h"
#include "game/turns/scoreless_end.h"
#include "game/words/word_graphs.h"
#include "game/words/word_list_loading.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

std::string describe(const std::vector<engine::Placement>& laid)
{
    std::string text;
    for (const engine::Placement& tile : laid)
        text += std::to_string(tile.square) + (tile.blank ? "=" : ":") + tile.letter + " ";
    return text;
}

// The play is one of the engine's legal plays of the position, of the kind its
// level chooses, and "Count the points" credited exactly its points.
// A turn that ends the game may settle the racks before its end is seen.
void expectLegalAndCounted(const MatchTurn& turn, const engine::WordGraph& graph, bool settles)
{
    std::vector<engine::Play> plays = engine::MoveGenerator(graph).allPlays(turn.position);
    engine::sortPlays(plays);
    if (turn.kind != MatchTurn::Kind::Play) {
        // Champion trades when keeping its best tiles is worth more than any play.
        if (turn.level != ComputerLevel::Champion || turn.kind != MatchTurn::Kind::Trade) {
            EXPECT_TRUE(plays.empty()) << "a turn without a play had " << plays.size();
        }
        if (!settles) {
            EXPECT_EQ(turn.scoresAfter[turn.player], turn.scoreBefore);
        }
        // A trade needs seven tiles in the bag.
        if (turn.kind == MatchTurn::Kind::Trade)
            EXPECT_GE(turn.bag, 7);
        else
            EXPECT_LT(turn.bag, 7);
        return;
    }
    const auto played = std::find_if(plays.begin(), plays.end(),
                                     [&](const engine::Play& play) { return engine::placementsOf(play) == turn.laid; });
    ASSERT_NE(played, plays.end()) << "not a legal play: " << describe(turn.laid);
    EXPECT_EQ(turn.scoresAfter[turn.player] - turn.scoreBefore, played->points) << describe(turn.laid);
    const int best = plays.front().points;
    switch (turn.level) {
    case ComputerLevel::Expert: EXPECT_EQ(played - plays.begin(), 0); break;
    case ComputerLevel::Club: EXPECT_GE(played->points * 10, best * 6); break;
    case ComputerLevel::Beginner:
        EXPECT_TRUE((played->tileCount() <= 5 && played->points * 2 <= best) || played == plays.end() - 1);
        break;
    // Any legal play may be worth the most with the tiles it keeps.
    case ComputerLevel::Champion: break;
    }
}

int rackValue(const GameState& game, int rack)
{
    int value = 0;
    for (int slot = 1; slot <= RackSize; ++slot)
        if (const int tile = tileInSlot(game, rack, slot); tile != NoTile) value += TileTable[tile].value;
    return value;
}

// The game ended because a player laid his last tile with the bag empty, and
// took the value of the letters left to the other; or after six turns in a
// row without points, each player losing the value of his own letters.
void expectEndedByTheRules(const MatchGame& game)
{
    ASSERT_TRUE(game.ended) << "a game left unended after " << game.turns.size() << " turns";
    const GameState& end = game.end;
    if (end.endReason == ScorelessEndReason) {
        ASSERT_GE(game.turns.size(), static_cast<std::size_t>(ScorelessTurnsToEnd));
        for (auto turn = game.turns.end() - ScorelessTurnsToEnd; turn != game.turns.end(); ++turn)
            EXPECT_NE(turn->kind, MatchTurn::Kind::Play);
        // Each player's score as his last turn began: no turn since has scored.
        for (auto turn = game.turns.end() - 2; turn != game.turns.end(); ++turn)
            EXPECT_EQ(playerOf(end, turn->player).score, turn->scoreBefore - rackValue(end, turn->player));
        return;
    }
    ASSERT_TRUE(end.endReason == 21 || end.endReason == 22);
    const int out = end.endReason == 21 ? 1 : 2;
    const int other = 3 - out;
    EXPECT_EQ(rackCount(end, out), 0);
    EXPECT_EQ(bagCount(end), 0);
    EXPECT_EQ(game.turns.back().player, out);
    const int left = rackValue(end, other);
    EXPECT_EQ(end.endRackValue, left);
    EXPECT_EQ(playerOf(end, out).score, game.turns.back().scoresAfter[out] + left);
    EXPECT_EQ(playerOf(end, other).score, game.turns.back().scoresAfter[other] - left);
}

}  // namespace

// Fifty games of each pairing, the stronger level player 1 in every other
// game, on the English list: every play legal and counted as the engine
// counts it, every game ended by the rules, and Expert ahead of Club ahead of
// Beginner on average.
TEST(ComputerGames, LevelsPlayLegallyAndInOrderOfStrength)
{
    ListedProgram listed;
    MatchPlatform& platform = listed.platform;
    Program& program = listed.program;
    program.waitForWordGraph = true;
    const auto graph = wordGraph(program);

    for (const Pairing& pairing : Pairings) {
        const PairingTally tally = playPairing(program, platform, pairing, [&graph](const MatchGame& game) {
            for (const MatchTurn& turn : game.turns)
                expectLegalAndCounted(turn, *graph, &turn == &game.turns.back());
            expectEndedByTheRules(game);
        });
        std::printf("%s %.1f (%d wins) - %s %.1f (%d wins), %d drawn, %d unended\n",
                    qPrintable(levelName(pairing.stronger)), tally.strongerAverage, tally.strongerWins,
                    qPrintable(levelName(pairing.weaker)), tally.weakerAverage, tally.weakerWins,
                    GamesPerPairing - tally.strongerWins - tally.weakerWins, tally.unended);
        EXPECT_GT(tally.strongerAverage, tally.weakerAverage);
        EXPECT_EQ(tally.unended, 0);
    }
    for (const QString& message : platform.messages)
        EXPECT_TRUE(message.contains(QStringLiteral("leads.")) || message.contains(QStringLiteral("worvane")) ||
                    message.contains(QStringLiteral("End of the game.")) ||
                    message.contains(QStringLiteral("With a score of")))
            << "unexpected box: " << message.toStdString();
}
