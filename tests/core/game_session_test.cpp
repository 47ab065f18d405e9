/*
 * GameSession is exercised with no windows. act(player, action) returns a TurnOutcome, which is
 * either a TurnResult or a TurnRefusal. One test lets the engine's best play drive whole games and
 * checks scoring, tile conservation and the end settlement. Another checks that every refused
 * action leaves the GameState equal to its copy taken before. The last covers trades, the bag
 * limit for trading and the end after scoreless turns. SessionFixture binds the session to its
 * game, the listed word list and draws from a seeded generator.
 */
#include <gtest/gtest.h>

#include <random>

#include "computer_match.h"
#include "engine/move_generator.h"
#include "engine/word_graph.h"
#include "session/game_end.h"
#include "session/game_session.h"

// The rules of a turn without windows: what the server and every front end drive. The engine's plays are the honest
// player; the refusals are what a broken or cheating one would send.
namespace vorbix::testing {
namespace {

struct SessionFixture {
    // session is declared after listed, random and game, so all three are constructed before the
    // session receives them. The body then replaces game with a fresh Classic state led by Anne.
    SessionFixture() : session(game, listed.program.wordList, SessionRules{}, [this] { return draws(); })
    {
        game = newGameState(GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Bert"), 1);
        game.leaderName = QStringLiteral("Anne");
    }

    // Each draw is a uniform double in [0, 1) from the seeded mt19937_64, so a given seed repeats
    // the same game.
    double draws() { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }

    // Tiles on the board, on both racks and in the bag are added up. The engine test requires
    // TileCount after every action, so no tile is lost or doubled.
    int tilesEverywhere() const
    {
        int board = 0;
        for (int square = 1; square <= SquareCount; ++square) board += tileOnSquare(game, square) != NoTile;
        return board + rackCount(game, 1) + rackCount(game, 2) + bagCount(game);
    }

    // Puts tiles of these letters from the bag on the rack; "?" for a blank.
    void giveRack(int rack, const char* letters)
    {
        // For each letter, the lowest-numbered tile of that letter still in the bag is taken.
        // break stops at one tile per letter, and a letter with no tile left is skipped silently.
        for (const char* letter = letters; *letter; ++letter)
            for (int tile = 1; tile <= TileCount; ++tile)
                if (inBag(game, tile) && TileTable[tile].letter == *letter) {
                    moveToSlot(game, tile, rack, firstFreeSlot(game, rack));
                    break;
                }
    }

    ListedProgram listed;
    std::mt19937_64 random{7};
    GameState game;
    GameSession session;
};

// The tiles are laid on consecutive square numbers, for example across(113, "CAT") gives 113, 114
// and 115. None of them is marked as a blank.
PlayAction across(int square, const char* letters)
{
    PlayAction action;
    for (const char* letter = letters; *letter; ++letter, ++square) action.tiles.push_back({square, *letter, false});
    return action;
}

TEST(GameSession, EngineGamesAreScoredAsTheEngineCountsThemAndEndByTheRules)
{
    SessionFixture f;
    const engine::WordGraph graph = engine::WordGraph::fromWordList(f.listed.program.wordList);
    const engine::MoveGenerator generator(graph);
    // Each seed replays from a fresh state and fresh racks, with the same fixture reused.
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        f.random.seed(seed);
        f.game = newGameState(GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Bert"), 1);
        f.game.leaderName = QStringLiteral("Anne");
        f.session.dealFirstRacks();
        // The array is indexed by player number 1 or 2, and slot 0 stays unused.
        std::array<int, 3> points{};
        int actions = 0;
        // The limit of 200 actions guards against a game that never ends. Short-circuiting means
        // actions is not bumped once gameOver is set, so it equals the number of act calls.
        while (!f.game.gameOver && actions++ < 200) {
            const int mover = f.game.currentPlayer;
            const std::optional<engine::Play> best =
                generator.bestPlay(engine::positionOf(f.game, rackOfCurrentPlayer(f.game)));
            PlayerAction action = PassAction{};
            if (best) {
                PlayAction play;
                for (const engine::Placement& laid : engine::placementsOf(*best))
                    play.tiles.push_back({laid.square, laid.letter, laid.blank});
                action = play;
            }
            const TurnOutcome outcome = f.session.act(mover, action);
            ASSERT_TRUE(std::holds_alternative<TurnResult>(outcome)) << "seed " << seed << ", action " << actions;
            const TurnResult& result = std::get<TurnResult>(outcome);
            // The session must score each play exactly as the engine did, and a pass scores 0.
            EXPECT_EQ(result.points, best ? best->points : 0);
            points[static_cast<std::size_t>(mover)] += result.points;
            ASSERT_EQ(f.tilesEverywhere(), TileCount);
        }
        ASSERT_TRUE(f.game.gameOver) << "seed " << seed;
        EXPECT_EQ(f.game.history.size(), actions);
        // The final scores minus the sums of turn points leave only the end-of-game adjustments.
        const int settled = f.game.player1.score - points[1] + f.game.player2.score - points[2];
        // At a scoreless end both players may lose points. Any other end must move points from one
        // player to the other, with a net sum of 0.
        if (f.game.endReason == ScorelessEndReason)
            EXPECT_LE(settled, 0);
        else
            EXPECT_EQ(settled, 0) << "what one gains the other loses";
    }
}

TEST(GameSession, RefusedActionsChangeNothing)
{
    SessionFixture f;
    // Rack 1 holds a single C and T and a blank, which the cases below rely on. An example is
    // "CATT", which asks for a second T.
    f.giveRack(1, "CATQZX?");
    f.giveRack(2, "DOGSEEN");
    const struct {
        const char* name;
        int player;
        PlayerAction action;
        TurnRefusal refusal;
    } cases[] = {
        {"out of turn", 2, across(113, "DOG"), TurnRefusal::NotYourTurn},
        {"no tile", 1, PlayAction{}, TurnRefusal::NoTile},
        {"off the board", 1, PlayAction{{{0, 'C', false}}}, TurnRefusal::SquareOffBoard},
        {"beyond the board", 1, PlayAction{{{226, 'C', false}}}, TurnRefusal::SquareOffBoard},
        {"one square twice", 1, PlayAction{{{113, 'C', false}, {113, 'A', false}}}, TurnRefusal::SameSquareTwice},
        {"small letter", 1, PlayAction{{{113, 'c', false}}}, TurnRefusal::BadLetter},
        {"a tile not held", 1, across(113, "DOG"), TurnRefusal::TileNotHeld},
        {"a letter twice held once", 1,
         across(113,
                "CAT"
                "T"),
         TurnRefusal::TileNotHeld},
        {"off the centre", 1, across(1, "CAT"), TurnRefusal::NotOnCentre},
        {"not in a line", 1, PlayAction{{{113, 'C', false}, {129, 'A', false}}}, TurnRefusal::NotAligned},
        {"one letter", 1, PlayAction{{{113, 'C', false}}}, TurnRefusal::NoWord},
        {"a word off the list", 1, across(113, "QZX"), TurnRefusal::UnknownWord},
        {"a blank's letter not a capital", 1, PlayAction{{{113, 'C', false}, {114, '?', true}}},
         TurnRefusal::BadLetter},
        {"a trade of nothing", 1, TradeAction{}, TurnRefusal::NothingToTrade},
        {"a trade of eight", 1, TradeAction{QStringLiteral("CATQZX?C")}, TurnRefusal::TooManyLetters},
        {"a trade in small letters", 1, TradeAction{QStringLiteral("c")}, TurnRefusal::BadLetter},
        {"a trade of a tile not held", 1, TradeAction{QStringLiteral("CC")}, TurnRefusal::TileNotHeld},
        {"a pass out of turn", 2, PassAction{}, TurnRefusal::NotYourTurn},
    };
    for (const auto& c : cases) {
        // A full copy is kept, so operator== on GameState can prove that a refusal touched
        // nothing.
        const GameState before = f.game;
        const TurnOutcome outcome = f.session.act(c.player, c.action);
        ASSERT_TRUE(std::holds_alternative<TurnRefusal>(outcome)) << c.name;
        EXPECT_EQ(std::get<TurnRefusal>(outcome), c.refusal) << c.name;
        EXPECT_TRUE(f.game == before) << c.name;
    }

    // CAT on the centre's double word; then a play that does not join it.
    const TurnOutcome played = f.session.act(1, across(113, "CAT"));
    ASSERT_TRUE(std::holds_alternative<TurnResult>(played));
    // A successful play scores, refills rack 1 to RackSize and hands the turn to player 2.
    EXPECT_EQ(std::get<TurnResult>(played).points, 10);
    EXPECT_EQ(f.game.player1.score, 10);
    EXPECT_EQ(f.game.currentPlayer, 2);
    EXPECT_EQ(rackCount(f.game, 1), RackSize);
    // DOGS from square 1 touches nothing already laid, while square 113 already holds the C of
    // CAT.
    EXPECT_EQ(std::get<TurnRefusal>(f.session.act(2, across(1, "DOGS"))), TurnRefusal::NotConnected);
    EXPECT_EQ(std::get<TurnRefusal>(f.session.act(2, across(113, "DOG"))), TurnRefusal::SquareTaken);
    EXPECT_EQ(std::get<TurnRefusal>(f.session.act(1, PassAction{})), TurnRefusal::NotYourTurn);
}

TEST(GameSession, ATradeNeedsABagOfSevenAndSixScorelessTurnsEndTheGame)
{
    SessionFixture f;
    f.giveRack(1, "AEIOUQZ");
    f.giveRack(2, "DOGSEEN");
    // The trade of two letters succeeds while the bag is still full, and the rack is refilled
    // afterwards.
    const TurnOutcome traded = f.session.act(1, TradeAction{QStringLiteral("QZ")});
    ASSERT_TRUE(std::holds_alternative<TurnResult>(traded));
    EXPECT_EQ(std::get<TurnResult>(traded).tradedCount, 2);
    EXPECT_EQ(rackCount(f.game, 1), RackSize);

    // The bag brought down to six tiles, laid where no play reaches them.
    for (int tile = 1, square = 1; tile <= TileCount && bagCount(f.game) > 6; ++tile)
        if (inBag(f.game, tile)) moveToSquare(f.game, tile, square++);
    // With six tiles in the bag a trade is refused. A refusal changes nothing, so it does not
    // count as a turn.
    EXPECT_EQ(std::get<TurnRefusal>(f.session.act(2, TradeAction{QStringLiteral("D")})), TurnRefusal::BagTooLow);

    std::array<int, 3> before{0, f.game.player1.score, f.game.player2.score};
    // The count starts at 2 because the trade already counted as the first scoreless turn. Passes
    // then make up ScorelessTurnsToEnd.
    for (int turn = 2; turn <= ScorelessTurnsToEnd; ++turn)
        ASSERT_TRUE(std::holds_alternative<TurnResult>(f.session.act(f.game.currentPlayer, PassAction{})));
    EXPECT_TRUE(f.game.gameOver);
    EXPECT_EQ(f.game.endReason, ScorelessEndReason);
    // After a scoreless end, player 1 must finish below the score held before the passes.
    EXPECT_LT(f.game.player1.score, before[1]);
    // Once the game is over, every act is refused, even one from the current player.
    EXPECT_EQ(std::get<TurnRefusal>(f.session.act(f.game.currentPlayer, PassAction{})), TurnRefusal::GameOver);
}

}  // namespace
}  // namespace vorbix::testing
