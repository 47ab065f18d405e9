#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include "computer_fixture.h"
#include "dictionary/word_finder.h"
#include "game/advice/best_plays.h"
#include "game/advice/best_plays_panel.h"
#include "game/advice/best_plays_view.h"
#include "game/files/saved_games.h"
#include "game/program/main_window_closing.h"
#include "game/program/new_game.h"
#include "game/program/options.h"
#include "game/turns/move_validation.h"
#include "game/turns/placement.h"
#include "game/words/word_graphs.h"
#include "model/line_break.h"
#include "storage/saved_game_file.h"
#include "storage/text_file.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

using Kind = ComputerStep::Kind;

const std::array<GameCommand, 4> TurnCommands{GameCommand::CountPoints, GameCommand::ReturnTiles, GameCommand::SkipTurn,
                                              GameCommand::TradeLetters};

}  // namespace

// Its tiles come one by one, then a pause, then "Count the points" commits
// them as a person's play, with no box to answer; meanwhile the person can
// neither pick a tile up nor use the commands of a turn, and sees no letter of its rack.
TEST(ComputerTurn, ItLaysItsPlayTileByTileThenCountsIt)
{
    ComputerFixture f;
    f.setRacks("EEEEEEE", "CATSVVW");
    f.passToTheComputer();
    const std::size_t boxes = f.platform.shown.size();
    const GameState& game = f.game();

    EXPECT_TRUE(rackHidden(game, 2));
    EXPECT_FALSE(rackHidden(game, 1));
    EXPECT_EQ(rackLetters(game), QString()) << "the word finder gets no letter of its rack";
    EXPECT_EQ(positionToMove(game).rackSize(), 0) << "nor do the best plays";
    for (const GameCommand command : TurnCommands) EXPECT_FALSE(commandEnabled(f.program, command));
    EXPECT_TRUE(commandEnabled(f.program, GameCommand::RemainingLetters));
    EXPECT_FALSE(canPickUp(game, tileInSlot(game, 2, 1), false));

    for (std::size_t laid = 1; laid <= CatsDown.size(); ++laid) {
        f.platform.advance(150);
        EXPECT_EQ(f.laidTiles(), std::vector<int>(CatsDown.begin(), CatsDown.begin() + static_cast<long>(laid)));
        EXPECT_FALSE(canPickUp(game, tileOnSquare(game, CatsDown.front()), false));
    }
    f.platform.advance(999);
    EXPECT_EQ(f.laidTiles().size(), CatsDown.size()) << "the play stays in view for a moment";
    f.platform.advance(1);

    EXPECT_TRUE(f.laidTiles().empty());
    EXPECT_TRUE(game.tiles[tileOnSquare(game, CentreSquare)].locked);
    EXPECT_EQ(game.player2.score, 12);
    ASSERT_EQ(game.history.size(), 2);
    EXPECT_TRUE(game.history[1].startsWith(QStringLiteral(" 01  Computer    CATS ")));
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.turnNumber, 2);
    EXPECT_EQ(f.platform.shown.size(), boxes) << "the computer answered the confirmation itself";
    EXPECT_EQ(f.view.steps, (std::vector<Kind>{Kind::Begins, Kind::Lays, Kind::Lays, Kind::Lays, Kind::Lays,
                                               Kind::Counts, Kind::Ends}));
    EXPECT_TRUE(commandEnabled(f.program, GameCommand::SkipTurn));
    f.platform.advance(100);
    EXPECT_EQ(rackCount(game, 2), 7);
    EXPECT_TRUE(f.program.display.rackShown[1]);
}

// Without a play, the computer trades its whole rack while the bag holds
// seven tiles, and skips its turn once it holds fewer.
TEST(ComputerTurn, WithoutAPlayItTradesItsRackOrSkips)
{
    struct Case {
        const char* shows;
        int bagLeft;
        const char* historyLine;
        int tilesBackInBag;
    };
    const Case cases[] = {
        {"a full bag: the whole rack is traded", 88, " 01  Computer : trade letters off.", 7},
        {"six tiles left: the turn is skipped", 6, " 01  Computer : skip the turn.", 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        ComputerFixture f;
        f.setRacks("EEEEEEE", "VVWXKQJ");
        if (row.bagLeft < 7) {
            f.leaveInBag(row.bagLeft);
            f.program.display.setEnabled(GameCommand::TradeLetters, false);
        }
        const int bagBefore = bagCount(f.game());
        f.passToTheComputer();
        f.platform.advance(150);

        const GameState& game = f.game();
        EXPECT_EQ(game.history.last(), QString::fromLatin1(row.historyLine));
        EXPECT_EQ(bagCount(game), bagBefore + row.tilesBackInBag);
        EXPECT_EQ(game.currentPlayer, 1);
        EXPECT_EQ(game.player2.score, 0);
        f.platform.advance(100);
        EXPECT_EQ(rackCount(game, 2), 7) << "a trade is refilled, a skipped rack stays whole";
    }
}

// "Save game", "New game", closing and opening during its turn take its laid
// tiles back to the slots they came from before anything else; after a save,
// a kept window or a cancelled open its turn starts again and ends.
TEST(ComputerTurn, CommandsDuringItsTurnTakeItsTilesBackFirst)
{
    struct Case {
        const char* command;
        std::function<void(ComputerFixture&)> run;
        bool gameGoesOn;
    };
    const Case cases[] = {
        {"save",
         [](ComputerFixture& f) {
             const QString name = QStringLiteral("Turn.par");
             f.platform.queueFile(ChosenFile{QDir(f.folder.path()).filePath(name), name});
             saveGame(f.program);
         },
         true},
        {"closing kept by Cancel",
         [](ComputerFixture& f) {
             f.platform.queueAnswer(MessageAnswer::Cancel);
             EXPECT_EQ(closeMainWindow(f.program), CloseOutcome::KeepWindow);
         },
         true},
        {"open cancelled",
         [](ComputerFixture& f) {
             f.platform.queueFile(std::nullopt);
             openGame(f.program);
         },
         true},
        {"new game", [](ComputerFixture& f) { newGame(f.program); }, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.command);
        ComputerFixture f;
        f.setRacks("EEEEEEE", "CATSVVW");
        const auto rackBefore = f.game().slotTile[2];
        f.passToTheComputer();
        f.platform.advance(300);
        ASSERT_EQ(f.laidTiles().size(), 2u);

        bool checkedInside = false;
        f.platform.afterNextAnswer = [&] {
            EXPECT_TRUE(f.laidTiles().empty()) << "the tiles are back before the box is answered";
            checkedInside = true;
        };
        row.run(f);
        EXPECT_TRUE(checkedInside || !row.gameGoesOn);
        if (!row.gameGoesOn) {
            EXPECT_FALSE(f.program.game.has_value());
            f.platform.advance(3000);
            continue;
        }
        EXPECT_TRUE(f.laidTiles().empty());
        EXPECT_EQ(f.game().slotTile[2], rackBefore);
        f.platform.advance(150 + 450 + 1000);
        EXPECT_EQ(f.game().player2.score, 12) << "its turn started again";
        EXPECT_EQ(f.game().currentPlayer, 1);
    }
}

// What a save during its turn writes: its tiles on its rack, none on the board.
TEST(ComputerTurn, ASaveDuringItsTurnWritesNoHalfLaidPlay)
{
    ComputerFixture f;
    f.setRacks("EEEEEEE", "CATSVVW");
    f.passToTheComputer();
    f.platform.advance(450);
    const QString path = QDir(f.folder.path()).filePath(QStringLiteral("Turn.par"));
    f.platform.queueFile(ChosenFile{path, QStringLiteral("Turn.par")});
    saveGame(f.program);

    const auto saved = parseSavedGame(*readTextLines(path));
    ASSERT_TRUE(std::holds_alternative<SavedGame>(saved));
    const SavedGame& game = std::get<SavedGame>(saved);
    int onRack2 = 0;
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TilePosition at = game.positions[tile];
        EXPECT_GE(at.x(), 7860) << "tile " << tile << " on the board";
        onRack2 += at.y() == 1800 && at.x() >= 8010 && (at.x() - 8010) % 510 == 0;
    }
    EXPECT_EQ(onRack2, 7);
    EXPECT_EQ(game.currentPlayerAgain, 2);
}

// When the person plays out, the best plays say at once that the game is
// over: no hint for the computer's last rack while the result's boxes are up.
TEST(ComputerTurn, TheBestPlaysSayTheGameIsOverWhileItsResultIsTold)
{
    struct SilentView : BestPlaysView {
        void bestPlaysChanged() override {}
    } view;
    ComputerFixture f;
    f.program.settings.wordChecking = 2;
    f.setRacks("CAT", "VVWKQJX");
    f.leaveInBag(0);
    for (int square = 1; square <= SquareCount; ++square)
        if (tileOnSquare(f.game(), square) != NoTile) f.game().squareMark[square] = MarkPlayed;
    wordGraph(f.program);
    attachBestPlays(f.program, view);
    lay(f, "CAT", "I11");
    f.platform.queueChoice(DialogChoice::First);
    countPoints(f.program);

    QStringList hintsAtTheBoxes;
    std::function<void()> readHints = [&] {
        hintsAtTheBoxes << hintLines(*f.program.bestPlays).join(QLatin1Char(' '));
        f.platform.afterNextAnswer = readHints;
    };
    f.platform.afterNextAnswer = readHints;
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueAnswer(MessageAnswer::No);
    f.platform.advance(100);

    EXPECT_TRUE(f.game().gameOver);
    EXPECT_EQ(hintsAtTheBoxes, (QStringList{"The game is over.", "The game is over."}));
    EXPECT_EQ(hintLines(*f.program.bestPlays), QStringList{"The game is over."});
    detachBestPlays(f.program);
}

// Its seven-tile play is told on the info line, above the line that hands the
// turn on; the congratulation box is the person's, and its turn waits on no box.
TEST(ComputerTurn, ItsWorvaneIsToldOnTheInfoLineWithoutABox)
{
    ComputerFixture f;
    const QByteArray words = "RETAINS\n";
    f.program.wordList = *WordList::fromText(words, 1, LengthRanges{});
    rebuildWordGraph(f.program);
    f.setRacks("EEEEEEE", "RETAINS");
    f.passToTheComputer();
    const std::size_t boxes = f.platform.shown.size();
    f.platform.advance(150 + 6 * 150 + 1000);

    const GameState& game = f.game();
    ASSERT_EQ(game.history.size(), 2);
    EXPECT_TRUE(game.history[1].startsWith(QStringLiteral(" 01  Computer    RETAINS "))) << game.history[1].toStdString();
    EXPECT_GT(game.player2.score, f.program.settings.sevenTileBonus);
    EXPECT_EQ(f.platform.shown.size(), boxes);
    EXPECT_EQ(f.program.display.infoLine,
              QStringLiteral("Computer made a worvane: RETAINS.") + LineBreak + QStringLiteral("Anne play."));
    EXPECT_EQ(game.currentPlayer, 1);
}

// The options window stops its turn as save and open do: its tiles go back,
// and it plays again once the window is closed and a new list is loaded,
// on that list, whichever comes last.
TEST(ComputerTurn, OptionsStopItsTurnAndItPlaysOnTheListThenInUse)
{
    struct Case {
        const char* shows;
        bool closedBeforeTheLoad;
    };
    const Case cases[] = {{"closed after the list is loaded", false}, {"closed before the list is loaded", true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        ComputerFixture f;
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORBIX_DATA "/vorbix3.ret"), f.folder.filePath(QStringLiteral("vorbix3.ret"))));
        f.setRacks("EEEEEEE", "CATSVVW");
        const auto rackBefore = f.game().slotTile[2];
        f.passToTheComputer();
        f.platform.advance(300);
        ASSERT_EQ(f.laidTiles().size(), 2u);

        OptionsForm form = openOptions(f.program);
        EXPECT_TRUE(f.laidTiles().empty());
        EXPECT_EQ(f.game().slotTile[2], rackBefore);
        f.platform.queueAnswer(MessageAnswer::Yes);
        switchWordList(f.program, form, 3);
        if (row.closedBeforeTheLoad) closeOptions(f.program, form);
        f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.advance(3000);
        if (!row.closedBeforeTheLoad) {
            EXPECT_TRUE(f.laidTiles().empty()) << "it waits while the window is open";
            EXPECT_EQ(f.game().currentPlayer, 2);
            closeOptions(f.program, form);
            f.platform.advance(3000);
        }

        EXPECT_TRUE(f.platform.allAnswersUsed());
        EXPECT_EQ(f.program.wordList.count(), 13230);
        EXPECT_EQ(f.game().currentPlayer, 1) << "its turn started again and ended";
        EXPECT_FALSE(f.game().history.last().contains(QStringLiteral("CATS")));
        EXPECT_EQ(f.program.errorReport, ErrorReport{}) << f.program.errorReport.reason.toStdString();
    }
}

// A play of the computer that the list does not hold is a fault of the game:
// reported in the error window, never committed, and no box for the person.
TEST(ComputerTurn, APlayMissingFromTheListIsReportedAndNotCommitted)
{
    ComputerFixture f;
    f.setRacks("EEEEEEE", "CATSVVW");
    f.passToTheComputer();
    const std::size_t boxes = f.platform.shown.size();
    f.platform.advance(300);
    // The list changes under the laid tiles, its graph not built anew.
    const QByteArray words = "AT\nTA\n";
    f.program.wordList = *WordList::fromText(words, 2, LengthRanges{});
    f.platform.advance(2000);

    const GameState& game = f.game();
    EXPECT_EQ(f.program.errorReport.location, QStringLiteral("108"));
    EXPECT_TRUE(f.program.errorReport.reason.contains(QStringLiteral("CATS"))) << f.program.errorReport.reason.toStdString();
    EXPECT_EQ(game.player2.score, 0);
    EXPECT_EQ(rackCount(game, 2), 7);
    EXPECT_TRUE(f.laidTiles().empty());
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(f.platform.shown.size(), boxes);
}
