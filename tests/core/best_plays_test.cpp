#include <gtest/gtest.h>

#include <QStringList>

#include "dictionary/word_list.h"
#include "game/advice/best_plays.h"
#include "game/advice/best_plays_panel.h"
#include "game/advice/best_plays_view.h"
#include "game/advice/play_comparison.h"
#include "game/turns/move_validation.h"
#include "game/turns/play_laying.h"
#include "game/views/shell_view.h"
#include "game/words/word_graphs.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

WordList listOf(const QStringList& words)
{
    const QByteArray text = words.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    return *WordList::fromText(text, static_cast<int>(words.size()), {});
}

// Seven tiles spell two words of the list, each laid anew from its own squares; AT and TA are worth little.
const QStringList SevenLetterList{QStringLiteral("RETAINS"), QStringLiteral("STAINER"), QStringLiteral("AT"),
                                  QStringLiteral("TA")};

struct RecordedView : BestPlaysView {
    int changes = 0;
    void bestPlaysChanged() override { ++changes; }
};

struct RecordedShell : ShellView {
    int bestPlaysOpened = 0;
    void showStartDialog() override {}
    void showErrorWindow() override {}
    void openBestPlays() override { ++bestPlaysOpened; }
};

// A game of the mode whose player to move holds `rack`, with the list in use and its graph built.
struct BestPlaysGame : GameFixture {
    explicit BestPlaysGame(const char* rack, GameMode mode = GameMode::Training,
                           const QStringList& words = SevenLetterList)
    {
        start(mode);
        program.wordList = listOf(words);
        program.settings.wordChecking = 2;
        setRack(rackOfCurrentPlayer(game()), rack);
        wordGraph(program);
    }

    // The window opens; its graph is ready at once, or after one more question.
    void openPanel()
    {
        attachBestPlays(program, view);
        platform.advance(100);
        ASSERT_TRUE(program.bestPlays->plays.has_value());
    }

    QStringList topLines(std::size_t most)
    {
        QStringList lines;
        const std::optional<PlayList> list = lookForBestPlays(program, most);
        for (const engine::Play& play : list->best)
            lines << QString::number(play.points) + QLatin1Char(' ') + playText(play);
        return lines;
    }

    RecordedView view;
};

int pointsConfirmed(const GameFixture& f) { return lastBox(f).text.split(QStringLiteral("\r\n"))[1].toInt(); }

}  // namespace

// Points descending, then the word by code point, then the start square's
// number, then across before down: H8 across and H8 down share a start.
TEST(BestPlays, AreListedBestFirstInTheEnginesOrder)
{
    BestPlaysGame f("RETAINS");
    const QStringList retains{
        "66 RETAINS B8 down", "66 RETAINS C8 down", "66 RETAINS D8 down",   "66 RETAINS F8 down",
        "66 RETAINS G8 down", "66 RETAINS H2 across", "66 RETAINS H3 across", "66 RETAINS H4 across",
        "66 RETAINS H6 across", "66 RETAINS H7 across", "66 RETAINS H8 across", "66 RETAINS H8 down",
    };
    EXPECT_EQ(f.topLines(12), retains);
    EXPECT_EQ(f.topLines(13).back(), QStringLiteral("66 STAINER B8 down"));

    // Twelve RETAINS and twelve STAINER worth 66, two of each worth 64 (no
    // double letter under them), AT and TA across from H7 and H8 and down from G8 and H8.
    const std::optional<PlayList> all = lookForBestPlays(f.program, 1000);
    EXPECT_EQ(all->total, 36u);
    EXPECT_EQ(all->best.size(), 36u);
    EXPECT_EQ(f.topLines(1000).mid(24, 4),
              (QStringList{"64 RETAINS E8 down", "64 RETAINS H5 across", "64 STAINER E8 down",
                           "64 STAINER H5 across"}));
    EXPECT_EQ(f.topLines(1000).back(), QStringLiteral("4 TA H8 down"));
}

TEST(BestPlays, HintsTellTheBestPointsAndWhetherSevenTilesCanBeLaid)
{
    struct Case {
        const char* shows;
        const char* rack;
        QStringList words;
        QStringList hints;
    };
    const Case cases[] = {
        {"a seven-tile play", "RETAINS", SevenLetterList,
         {"The best play scores 66 points.", "A play using all seven tiles exists."}},
        {"short words only", "RETAINS", {"AT", "TA", "RAT"},
         {"The best play scores 6 points.", "No play uses all seven tiles."}},
        {"no word of the rack in the list", "RETAINS", {"QI"}, {"No play is possible with these tiles."}},
        {"a rack of six tiles cannot lay seven", "ETAINS", {"ETAINS", "AT"},
         {"The best play scores 14 points.", "No play uses all seven tiles."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        BestPlaysGame f(c.rack, GameMode::Training, c.words);
        f.openPanel();
        EXPECT_EQ(hintLines(*f.program.bestPlays), c.hints);
        EXPECT_EQ(canShowThePlays(*f.program.bestPlays), c.hints.size() == 2);
        EXPECT_TRUE(listedRows(*f.program.bestPlays).empty()) << "the plays wait for \"Show the plays\"";
    }
}

// The tiles laid this turn are the rack's: the plays are those of the whole
// rack, and a blank laid as S still counts as a blank.
TEST(BestPlays, TilesLaidThisTurnCountAsTheRacks)
{
    BestPlaysGame f("RETAIN?");
    const engine::Position position = positionToMove(f.game());
    const QStringList before = f.topLines(5);
    EXPECT_EQ(before.front(), QStringLiteral("64 RETAINs B8 down"));
    lay(f, "REs", "A1");
    lay(f, "T", "O15");
    EXPECT_EQ(positionToMove(f.game()), position);
    EXPECT_EQ(f.topLines(5), before);
}

// A play laid as if dragged is counted by "Count the points" with the
// engine's points, no warning and no question for the blank; tiles already
// on the board are taken back first.
TEST(BestPlays, ALaidPlayCountsTheEnginesPoints)
{
    struct Case {
        const char* rack;
        std::size_t line;
        const char* play;
        int points;
        // The bonus is announced before the confirmation.
        bool sevenTiles;
    };
    const Case cases[] = {
        {"RETAINS", 0, "RETAINS B8 down", 66, true},
        {"RETAIN?", 4, "RETAINs H2 across", 64, true},
        {"RETAINS", 35, "TA H8 down", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        BestPlaysGame f(c.rack);
        f.program.settings.wordChecking = 1;
        lay(f, "E", "A1");
        const engine::Play play = lookForBestPlays(f.program, 1000)->best[c.line];
        ASSERT_EQ(playText(play), QString::fromLatin1(c.play));
        const std::size_t boxes = f.platform.shown.size();
        ASSERT_TRUE(layPlay(f.program, play));
        EXPECT_EQ(f.platform.shown.size(), boxes) << "nothing is asked while laying";
        EXPECT_EQ(tileOnSquare(f.game(), squareNamed("A1")), NoTile);
        EXPECT_TRUE(f.program.display.isEnabled(GameCommand::CountPoints));

        if (c.sevenTiles) f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueChoice(DialogChoice::First);
        countPoints(f.program);
        EXPECT_TRUE(f.platform.allAnswersUsed());
        EXPECT_EQ(f.platform.shown.size(), boxes + (c.sevenTiles ? 2 : 1)) << "no warning, no refusal";
        EXPECT_EQ(pointsConfirmed(f), c.points);
        EXPECT_EQ(f.game().player1.score, c.points);
    }
}

// A play the rack no longer holds, or whose square a committed tile took, moves nothing.
TEST(BestPlays, APlayTheRackCannotLayMovesNothing)
{
    BestPlaysGame f("RETAINS");
    const engine::Play play = lookForBestPlays(f.program, 1)->best.front();
    lay(f, "E", "A1");
    const GameState before = f.game();
    f.setRack(1, "RETAIN");
    const GameState shorter = f.game();
    EXPECT_FALSE(layPlay(f.program, play));
    EXPECT_EQ(f.game(), shorter);

    f.game() = before;
    commitWord(f, "Q", "B8", Way::Down);
    const GameState covered = f.game();
    EXPECT_FALSE(layPlay(f.program, play));
    EXPECT_EQ(f.game(), covered);
}

TEST(BestPlays, ASelectedLineOutlinesItsSquaresUntilTheBoardChanges)
{
    BestPlaysGame f("RETAINS");
    f.openPanel();
    selectBestPlay(f.program, 0);
    EXPECT_TRUE(f.program.display.outlinedSquares.empty()) << "no line is listed before \"Show the plays\"";

    showThePlays(f.program);
    EXPECT_FALSE(canShowThePlays(*f.program.bestPlays));
    ASSERT_EQ(listedRows(*f.program.bestPlays).size(), ListedPlays);
    selectBestPlay(f.program, 5);
    EXPECT_EQ(f.program.display.outlinedSquares, (std::vector<int>{107, 108, 109, 110, 111, 112, 113}));
    EXPECT_EQ(rackCount(f.game(), 1), 7) << "no tile moves";

    selectBestPlay(f.program, std::nullopt);
    EXPECT_TRUE(f.program.display.outlinedSquares.empty());

    selectBestPlay(f.program, 0);
    const int changes = f.view.changes;
    lay(f, "R", "A1");
    EXPECT_TRUE(f.program.display.outlinedSquares.empty());
    EXPECT_FALSE(f.program.bestPlays->selected.has_value());
    EXPECT_GT(f.view.changes, changes);
    EXPECT_EQ(listedRows(*f.program.bestPlays).size(), ListedPlays) << "the position is the same";

    detachBestPlays(f.program);
    EXPECT_EQ(f.program.bestPlays, nullptr);
}

// A new rack is a new position: its hints alone, until asked again.
TEST(BestPlays, ANewPositionShowsItsHintsAlone)
{
    BestPlaysGame f("RETAINS");
    f.openPanel();
    showThePlays(f.program);
    selectBestPlay(f.program, 0);
    f.setRack(1, "ATQJKZX");
    followBestPlays(f.program);
    EXPECT_TRUE(listedRows(*f.program.bestPlays).empty());
    EXPECT_TRUE(f.program.display.outlinedSquares.empty());
    EXPECT_EQ(hintLines(*f.program.bestPlays),
              (QStringList{"The best play scores 4 points.", "No play uses all seven tiles."}));
}

// While the computer plays, and once the game is over, the window says why
// it has no play to give rather than that none is possible.
TEST(BestPlays, TheWindowSaysWhyNoRackIsLookedInto)
{
    BestPlaysGame f("RETAINS", GameMode::Classic);
    f.openPanel();
    f.game().computer[rackOfCurrentPlayer(f.game())] = ComputerLevel::Club;
    followBestPlays(f.program);
    EXPECT_EQ(hintLines(*f.program.bestPlays), QStringList{"The computer is playing."});
    EXPECT_FALSE(canShowThePlays(*f.program.bestPlays));

    f.game().gameOver = true;
    followBestPlays(f.program);
    EXPECT_EQ(hintLines(*f.program.bestPlays), QStringList{"The game is over."});
    EXPECT_FALSE(canShowThePlays(*f.program.bestPlays));
}

// Training and Duplicate tell how the committed play compared with the best
// of the rack it came from; Classic does not.
TEST(BestPlays, TheCommittedPlayIsComparedWithTheBest)
{
    struct Case {
        GameMode mode;
        const char* comparison;
    };
    const Case cases[] = {
        {GameMode::Training, "Your play: 4 points. The best: 66 points, RETAINS B8 down."},
        {GameMode::Duplicate, "Your play: 4 points. The best: 66 points, RETAINS B8 down."},
        {GameMode::Classic, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BestPlaysGame f("RETAINS", c.mode);
        f.openPanel();
        lay(f, "AT", "H7");
        f.platform.queueChoice(DialogChoice::First);
        if (c.mode == GameMode::Duplicate) f.platform.queueChoice(DialogChoice::First);
        countPoints(f.program);
        ASSERT_TRUE(f.platform.allAnswersUsed());
        EXPECT_EQ(f.program.bestPlays->comparison, QString::fromLatin1(c.comparison));
        // Kept over the refill and the new position, until the next commit.
        f.platform.advance(1200);
        followBestPlays(f.program);
        EXPECT_EQ(f.program.bestPlays->comparison, QString::fromLatin1(c.comparison));
    }
}

TEST(BestPlays, TheComparisonTellsWhenTheListAllowedNoPlay)
{
    BestPlaysGame f("QJKZXVW", GameMode::Training, {"AT"});
    f.openPanel();
    f.setRack(1, "QZ");
    lay(f, "QZ", "H8");
    f.platform.queueChoice(DialogChoice::First);
    countPoints(f.program);
    EXPECT_EQ(f.program.bestPlays->comparison,
              QStringLiteral("Your play: 36 points. No play of the word list was possible."));
}

// Nothing is looked for while the window is closed.
TEST(BestPlays, NoComparisonWithoutTheWindow)
{
    BestPlaysGame f("RETAINS");
    EXPECT_EQ(bestPlayBeforeCommit(f.program), std::nullopt);
}

// In Classic the plays are those of the player to move, whichever rack that is.
TEST(BestPlays, ClassicLooksAtTheRackOfThePlayerToMove)
{
    BestPlaysGame f("AT", GameMode::Classic);
    f.game().currentPlayer = 2;
    f.setRack(2, "RETAINS");
    EXPECT_EQ(f.topLines(1), (QStringList{"66 RETAINS B8 down"}));
    f.game().currentPlayer = 1;
    EXPECT_EQ(f.topLines(1), (QStringList{"4 AT G8 down"}));
}

TEST(BestPlays, AreRefusedWithoutAWordList)
{
    BestPlaysGame f("RETAINS");
    RecordedShell shell;
    f.program.shell = &shell;
    f.program.wordListMissing = true;
    f.platform.queueAnswer(MessageAnswer::Ok);
    openBestPlaysWindow(f.program);
    EXPECT_EQ(shell.bestPlaysOpened, 0);
    const ShownBox& box = lastBox(f);
    EXPECT_EQ(box.text, QStringLiteral("The best plays cannot be looked for. No dictionary has been loaded."));
    EXPECT_EQ(box.title, QStringLiteral("Vorbix"));
    EXPECT_EQ(box.icon, MessageIcon::Error);

    f.platform.queueAnswer(MessageAnswer::Ok);
    EXPECT_EQ(lookForBestPlays(f.program, 5), std::nullopt);
    EXPECT_TRUE(f.platform.allAnswersUsed());

    f.program.wordListMissing = false;
    openBestPlaysWindow(f.program);
    EXPECT_EQ(shell.bestPlaysOpened, 1);
    f.program.shell = nullptr;
}

// After the last turn no rack is played from, and "Lay it" lays nothing.
TEST(BestPlays, NoPlayOnceTheGameIsOver)
{
    BestPlaysGame f("RETAINS");
    f.game().gameOver = true;
    EXPECT_EQ(lookForBestPlays(f.program, 5)->total, 0u);
}

// Whatever tells the player what his rack can play, the window's hint or the
// text front end's look-up, makes the game a helped one; nothing is told, and
// nothing marked, while the computer is to move or once the game is over.
TEST(BestPlays, TellingWhatTheRackCanPlayMarksTheGameHelped)
{
    struct Case {
        const char* what;
        bool computerToMove;
        bool gameOver;
        bool window;
        bool helped;
    };
    const Case cases[] = {
        {"the window's hint", false, false, true, true},
        {"a look-up", false, false, false, true},
        {"the window while the computer plays", true, false, true, false},
        {"a look-up once the game is over", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BestPlaysGame f("RETAINS", GameMode::Classic);
        EXPECT_FALSE(f.game().helped);
        if (c.computerToMove) f.game().computer[rackOfCurrentPlayer(f.game())] = ComputerLevel::Club;
        f.game().gameOver = c.gameOver;
        if (c.window) {
            attachBestPlays(f.program, f.view);
            f.platform.advance(100);
        } else {
            lookForBestPlays(f.program, 5);
        }
        EXPECT_EQ(f.game().helped, c.helped);
    }
}
