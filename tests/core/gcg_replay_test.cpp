/*
 * Tests for replaying a parsed GCG game under the program's rules: replayGcg takes a Program and a
 * GcgGame and yields either a ReplayedGame or a GcgFailure carrying the line of the first turn it
 * refuses. replayText chains parseGcg into replayGcg, so a single table of texts covers both
 * steps. One test plays whole games of the computer against itself, exports them with gcgOfGame,
 * reparses the written text and compares the replay with the game as played. Other tests replay a
 * hand-written file from the test data folder and a one-turn file whose word is missing from the
 * list.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>

#include "computer_match.h"
#include "game/files/gcg_export.h"
#include "game/files/gcg_replay.h"
#include "game/words/word_graphs.h"
#include "game/words/word_list_loading.h"
#include "storage/gcg_file.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

std::variant<ReplayedGame, GcgFailure> replayText(const Program& program, const char* text)
{
    const auto read = parseGcg(text);
    // A parse failure is passed on unchanged, so its line number still points into the same text.
    if (const GcgFailure* failure = std::get_if<GcgFailure>(&read)) return *failure;
    return replayGcg(program, std::get<GcgGame>(read));
}

struct BadTurn {
    const char* what;
    const char* text;
    int line;
};

// AT through the centre scores 4: the star doubles the word.
const BadTurn BadTurns[] = {
    {"first word off the centre", "#player1 A\n>A: AT 1A AT +2 2\n", 2},
    {"overlapping tiles", "#player1 A\n>A: AT 8H AT +4 4\n>A: IS 8H IS +4 8\n", 3},
    {"a word the rack cannot make", "#player1 A\n>A: ABC 8H CAT +10 10\n", 2},
    {"a rack the bag cannot give", "#player1 A\n>A: KKA 8H KA +22 22\n", 2},
    {"a wrong score", "#player1 A\n>A: AT 8H AT +5 5\n", 2},
    {"a \".\" on an empty square", "#player1 A\n>A: AT 8H AT +4 4\n>A: S 9H .S +2 6\n", 3},
    {"a word away from the others", "#player1 A\n>A: AT 8H AT +4 4\n>A: IS 1A IS +2 6\n", 3},
    {"the same player twice in Classic", "#player1 A\n#player2 B\n>A: AT 8H AT +4 4\n>A: IS 9H IS +4 8\n", 4},
    {"a pass in Training", "#player1 A\n>A: AT - +0 0\n", 2},
    {"a final total that the end rule does not give", "#player1 A\n#player2 B\n>A: AT 8H AT +4 4\n>B: (IS) +4 4\n", 4},
    {"another list of the game's", "#player1 A\n#lexicon vorbix2\n>A: AT 8H AT +4 4\n", 2},
};

TEST(GcgReplay, RefusesEachTurnThatIsNotLegalHereAtItsLine)
{
    ListedProgram listed;
    for (const BadTurn& bad : BadTurns) {
        const auto replayed = replayText(listed.program, bad.text);
        ASSERT_TRUE(std::holds_alternative<GcgFailure>(replayed)) << bad.what;
        const GcgFailure& failure = std::get<GcgFailure>(replayed);
        EXPECT_EQ(failure.line, bad.line) << bad.what << ": " << failure.reason.toStdString();
        EXPECT_FALSE(failure.reason.isEmpty()) << bad.what;
    }
    // The replay works on a GameState of its own, so program.game stays empty even after all these
    // refused files.
    EXPECT_FALSE(listed.program.game) << "the program's own game is never touched";
}

// The board as letters, a blank's in lower case.
QString boardOf(const GameState& game)
{
    QString board;
    for (int square = 1; square <= SquareCount; ++square) {
        // Empty squares become '.', so the string always holds SquareCount characters and two
        // boards compare square by square.
        const int tile = tileOnSquare(game, square);
        const QChar letter = tile == NoTile ? QChar(u'.') : QChar::fromLatin1(letterOf(game, tile));
        // A blank is lower-cased, so a blank and a real tile with the same letter do not compare
        // equal.
        board += isBlank(tile) ? letter.toLower() : letter;
    }
    return board;
}

// The history without the game clock, which a file does not keep.
QStringList historyWithoutClock(const GameState& game)
{
    QStringList lines;
    // The pattern strips one or more spaces and a final two-digit:two-digit clock at the end of a
    // line, so " 03  Paul        CAT             12    14,00  05:07" loses "  05:07".
    for (QString line : game.history) lines << line.remove(QRegularExpression(QStringLiteral(" +[0-9]{2}:[0-9]{2}$")));
    return lines;
}

// The comparison is limited to what a GCG file can carry: the board, both scores, the turn number,
// the end flag and the history text.
void expectSameGame(const GameState& replayed, const GameState& played)
{
    EXPECT_EQ(boardOf(replayed), boardOf(played));
    EXPECT_EQ(replayed.player1.score, played.player1.score);
    EXPECT_EQ(replayed.player2.score, played.player2.score);
    EXPECT_EQ(replayed.turnNumber, played.turnNumber);
    EXPECT_EQ(replayed.gameOver, played.gameOver);
    EXPECT_EQ(historyWithoutClock(replayed), historyWithoutClock(played));
}

// Whole games of the computer against itself, to their end: the file written
// reads back and replays to the same board, scores and history.
TEST(GcgReplay, GamesOfTheComputerGoRoundTheFileUnchanged)
{
    ListedProgram listed;
    // Seeds 3 and 4 give two different games; the seed is set before loadGame so that each game is
    // fixed from its first draw.
    for (const unsigned seed : {3u, 4u}) {
        SCOPED_TRACE(seed);
        listed.platform.seedRandom(seed);
        Program& program = listed.program;
        MatchView view(program);
        program.view = &view;
        loadGame(program, GameStart{GameMode::Classic, QStringLiteral("One"), QStringLiteral("Two"), 1,
                                    ComputerLevel::Beginner});
        // Entry 1 of computer is overridden after loadGame has built the game.
        program.game->computer[1] = ComputerLevel::Club;
        // Bound by the clock, not by steps: the computer thinks off the main thread, slower under the sanitizers.
        const QDeadlineTimer deadline(std::chrono::minutes(3));
        while (!program.game->gameOver && !deadline.hasExpired()) listed.platform.advance(1000);
        ASSERT_TRUE(program.game->gameOver);
        // The played state is copied and the GCG is built before closeGame is called.
        const GameState played = *program.game;
        const std::optional<GcgGame> gcg = gcgOfGame(program);
        closeGame(program);
        // view is local to this loop iteration, so program.view is cleared before the view goes
        // out of scope.
        program.view = nullptr;
        ASSERT_TRUE(gcg);
        // The game goes through gcgText and UTF-8 bytes, the same path a saved file takes, before
        // it is replayed.
        const auto read = parseGcg(gcgText(*gcg).toUtf8());
        ASSERT_TRUE(std::holds_alternative<GcgGame>(read));
        const auto replayed = replayGcg(program, std::get<GcgGame>(read));
        ASSERT_TRUE(std::holds_alternative<ReplayedGame>(replayed))
            << std::get<GcgFailure>(replayed).reason.toStdString();
        expectSameGame(std::get<ReplayedGame>(replayed).game, played);
    }
}

// A game of Anne against the computer, written by hand from its transcript,
// the computer's racks left out: a trade, a pass, a play challenged off, the
// computer's blanks, and the end, where the computer went out.
TEST(GcgReplay, AFileWrittenByHandReplaysToTheScoresOfItsGame)
{
    ListedProgram listed;
    // VORBIX_TEST_DATA is the test data folder given at build time.
    const auto read = readGcg(QStringLiteral(VORBIX_TEST_DATA "/known_game.gcg"));
    ASSERT_TRUE(std::holds_alternative<GcgGame>(read)) << std::get<GcgFailure>(read).reason.toStdString();
    const auto replayed = replayGcg(listed.program, std::get<GcgGame>(read));
    ASSERT_TRUE(std::holds_alternative<ReplayedGame>(replayed))
        << std::get<GcgFailure>(replayed).line << ": " << std::get<GcgFailure>(replayed).reason.toStdString();
    const ReplayedGame& game = std::get<ReplayedGame>(replayed);
    // These totals and the end flag are the values the hand-written file must reproduce.
    EXPECT_EQ(game.game.player1.score, 359);
    EXPECT_EQ(game.game.player2.score, 282);
    EXPECT_TRUE(game.game.gameOver);
    EXPECT_EQ(game.game.endReason, 22) << "the computer went out";
    ASSERT_GE(game.game.history.size(), 7);
    // History entries 2, 4 and 6 are Anne's trade, pass and challenged play, with the computer's
    // turns between them.
    EXPECT_EQ(game.game.history[2], QStringLiteral(" 02  Anne : trade letters off."));
    EXPECT_EQ(game.game.history[4], QStringLiteral(" 03  Anne : skip the turn."));
    EXPECT_EQ(game.game.history[6], QStringLiteral(" 04  Anne : word challenged, turn lost."));
    EXPECT_EQ(game.played.size(), 34u);
    // Exactly one turn in the review is marked challenged.
    EXPECT_EQ(std::count_if(game.review.begin(), game.review.end(), [](const TurnToReview& t) { return t.challenged; }),
              1);
}

// A word the list lacks is played, and the review marks it.
TEST(GcgReplay, AWordMissingFromTheListIsPlayedAndMarked)
{
    ListedProgram listed;
    // reviewTurns below dereferences wordGraph, so the program is told to wait for the graph.
    listed.program.waitForWordGraph = true;
    // TTCA from 8G runs across G to J on row 8 and passes through the centre. The replay accepts
    // the claimed 12 even though the word is absent from the list.
    const auto replayed = replayText(listed.program, "#player1 A\n>A: ACTT 8G TTCA +12 12\n");
    ASSERT_TRUE(std::holds_alternative<ReplayedGame>(replayed)) << std::get<GcgFailure>(replayed).reason.toStdString();
    const ReplayedGame& game = std::get<ReplayedGame>(replayed);
    EXPECT_EQ(game.game.player1.score, 12);
    const GameReview review = reviewTurns(*wordGraph(listed.program), 50, nullptr, game.review);
    ASSERT_EQ(review.lines.size(), 1u);
    EXPECT_TRUE(review.lines[0].unlisted);
}

}  // namespace
