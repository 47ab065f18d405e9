/*
 * Tests that saveGame and openGame carry a game through the saved .par text file: its line layout,
 * every mode, hand-written and damaged files, proposed names, clocks and deletion. They also check
 * that tile positions convert to places and back. Each test builds a GameFixture whose platform
 * takes queued file choices and dialog answers and records what is shown. The helpers queue the
 * chosen file, and when opening also the answer to the summary, before calling into the program.
 * The SavedGames fixture sets a French default locale, so averages are held with a comma while the
 * file is expected to carry a dot.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "game/files/saved_games.h"
#include "game/program/error_report.h"
#include "game/turns/tile_positions.h"
#include "game_fixture.h"
#include "model/average.h"
#include "storage/saved_game_file.h"
#include "storage/text_file.h"

using namespace vorbix;
using vorbix::testing::GameFixture;

namespace {

// A game in progress with tiles on the board, on both racks and back in the bag.
void playSomeTurns(GameFixture& f, GameMode mode)
{
    // Player 2 leads, so leader and current player differ from a player-1 start.
    f.start(mode, 2);
    GameState& game = f.game();
    int square = 100;
    for (char letter : {'Q', 'U', 'I', 'Z'}) {
        const int tile = f.tileOf(letter);
        moveToSquare(game, tile, square++);
        game.tiles[tile].locked = true;
        game.squareMark[square - 1] = MarkPlayed;
    }
    // Tile 101 carries an assigned letter, S, which the file has to keep.
    game.tiles[101].assignedLetter = 'S';
    moveToSquare(game, 101, 150);
    game.tiles[101].locked = true;
    game.squareMark[150] = MarkPlayed;
    // Two tiles go back to the bag at different bag places, so the bag place must survive the save
    // as well as the location.
    returnToBag(game, f.tileOf('K'), BagPlace::Exchanged);
    returnToBag(game, f.tileOf('X'), BagPlace::AfterDuplicateTurn);
    game.turnNumber = 4;
    game.player1.score = 57;
    game.player2.score = 31;
    game.player1.turnsCounted = 3;
    game.player2.turnsCounted = 2;
    // Comma averages, as the French locale set by the fixture writes them.
    game.player1.average = QStringLiteral("19,00");
    game.player2.average = QStringLiteral("15,50");
    game.gameTotal = 88;
    game.gameAverage = QStringLiteral("11,00");
    game.gameTime = QStringLiteral("00:12:34");
    game.history = {QStringLiteral(" 01  Anne         QUIZ              44    14,00  03:07"),
                    QStringLiteral(" 02  Bob, Jr : skip the turn."), QStringLiteral(" 03  trade letters off.")};
    game.historyCount = 3;
    game.unsavedChanges = true;
    // Index 0 is empty so each rack's text sits at its own number.
    f.program.display.rackLetters = {QString(), rackText(game, 1), rackText(game, 2)};
}

ChosenFile fileIn(const GameFixture& f, const QString& name) { return {QDir(f.folder.path()).filePath(name), name}; }

void save(GameFixture& f, const QString& name)
{
    // The file is queued before saveGame asks for it.
    f.platform.queueFile(fileIn(f, name));
    saveGame(f.program);
}

void open(GameFixture& f, const QString& name)
{
    f.platform.queueFile(fileIn(f, name));
    // The file choice, then Ok to the summary shown once the game is read.
    f.platform.queueAnswer(MessageAnswer::Ok);
    openGame(f.program);
}

}  // namespace

class SavedGames : public ::testing::Test {
protected:
    // French formatting puts a comma in averages, so saving must convert it; TearDown restores the
    // C locale for the tests after.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(SavedGames, SavedAndReopenedGameIsTheSameInEveryMode)
{
    // The same save and reopen for each of the three modes.
    for (GameMode mode : {GameMode::Training, GameMode::Classic, GameMode::Duplicate}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameFixture f;
        playSomeTurns(f, mode);
        const GameState before = *f.program.game;
        save(f, QStringLiteral("Round.par"));
        ASSERT_FALSE(f.game().unsavedChanges);

        GameFixture other;
        // The second fixture starts in another mode, so a matching mode after opening shows the
        // file set it.
        other.start(mode == GameMode::Training ? GameMode::Classic : GameMode::Training, 1);
        // Opening happens in another fixture's folder, so only the file carries the game across.
        QFile::copy(fileIn(f, QStringLiteral("Round.par")).path, fileIn(other, QStringLiteral("Round.par")).path);
        open(other, QStringLiteral("Round.par"));
        const GameState& after = *other.program.game;

        for (int tile = 1; tile <= TileCount; ++tile) {
            SCOPED_TRACE(tile);
            EXPECT_EQ(after.tiles[tile].location, before.tiles[tile].location);
            EXPECT_EQ(after.tiles[tile].bagPlace, before.tiles[tile].bagPlace);
            EXPECT_EQ(after.tiles[tile].locked, before.tiles[tile].locked);
            EXPECT_EQ(after.tiles[tile].assignedLetter, before.tiles[tile].assignedLetter);
        }
        EXPECT_EQ(after.squareMark, before.squareMark);
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.currentPlayer, before.currentPlayer);
        EXPECT_EQ(after.leaderName, before.leaderName);
        EXPECT_EQ(after.turnNumber, before.turnNumber);
        EXPECT_EQ(after.player1, before.player1);
        EXPECT_EQ(after.player2, before.player2);
        EXPECT_EQ(after.gameTotal, before.gameTotal);
        EXPECT_EQ(after.gameAverage, before.gameAverage);
        EXPECT_EQ(after.gameTime, before.gameTime);
        EXPECT_EQ(after.history, before.history);
        EXPECT_EQ(after.historyCount, 3);
        EXPECT_EQ(other.program.display.rackLetters, f.program.display.rackLetters);
        EXPECT_EQ(other.program.display.caption, captionOf(mode) + QStringLiteral(" - Round"));
        // Saving is off right after opening, since nothing has changed yet.
        EXPECT_FALSE(other.program.display.isEnabled(GameCommand::SaveGame));
    }
}

TEST_F(SavedGames, FileFollowsTheLayoutLineByLine)
{
    GameFixture f;
    playSomeTurns(f, GameMode::Training);
    save(f, QStringLiteral("Layout.par"));
    const QStringList lines = *readTextLines(fileIn(f, QStringLiteral("Layout.par")).path);
    // 227 fixed lines, then the three history lines.
    ASSERT_EQ(lines.size(), 227 + 3);
    EXPECT_EQ(lines[0], QStringLiteral("0"));
    EXPECT_EQ(lines[205], QString(52, QLatin1Char('=')));
    EXPECT_EQ(lines[226], QString(52, QLatin1Char('=')));
    const int quiz = 70;  // the Q, laid on square 100: row 6, column 9
    // Of tile 70's two lines, the first holds 510 per row plus 300 and the second, which the
    // damaged-file test calls Left, 510 per column plus 240.
    EXPECT_EQ(lines[2 * quiz - 1], QString::number(510 * 6 + 300));
    EXPECT_EQ(lines[2 * quiz], QString::number(510 * 9 + 240));
    EXPECT_EQ(lines[206], QStringLiteral("4"));
    EXPECT_EQ(lines[210], QStringLiteral("Anne"));
    EXPECT_EQ(lines[214], QStringLiteral("00:12:34"));
    // Written with a dot though the game holds a comma.
    EXPECT_EQ(lines[221], QStringLiteral("19.00"));
    EXPECT_EQ(lines[224], QStringLiteral("S"));
    EXPECT_EQ(lines[227], QStringLiteral(" 01  Anne         QUIZ              44    14.00  03:07"));
    EXPECT_EQ(lines[228], QStringLiteral(" 02  Bob, Jr : skip the turn.")) << "only the average's comma becomes a dot";
    // A Training game stands nothing at rack 2's places.
    for (int tile = 1; tile <= TileCount; ++tile) EXPECT_NE(f.game().tiles[tile].location.rack, 2);
}

TEST_F(SavedGames, HandWrittenFileOpensToItsState)
{
    GameFixture f;
    f.start(GameMode::Training);
    // A file written by hand, not by saveGame.
    QFile::copy(QStringLiteral(VORBIX_TEST_DATA "/saved_games/classic.par"), fileIn(f, QStringLiteral("Hand.par")).path);
    // The file's time is set on the platform so the summary shows a known date and time.
    f.platform.fileTimes[fileIn(f, QStringLiteral("Hand.par")).path] = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    open(f, QStringLiteral("Hand.par"));
    const GameState& game = f.game();
    EXPECT_EQ(game.mode, GameMode::Classic);
    EXPECT_EQ(game.currentPlayer, 2);
    EXPECT_EQ(tileOnSquare(game, 113), 12);  // C
    EXPECT_EQ(tileOnSquare(game, 114), 1);   // A
    EXPECT_EQ(tileOnSquare(game, 115), 83);  // T
    // Slots and squares are checked by the tile number the file places there.
    EXPECT_EQ(tileInSlot(game, 2, 1), 47);   // K on player 2's rack
    EXPECT_EQ(tileInSlot(game, 1, 7), 100);  // Z on player 1's rack
    EXPECT_EQ(game.tiles[98].bagPlace, BagPlace::Exchanged);
    EXPECT_EQ(game.squareMark[113], MarkPlayed);
    EXPECT_TRUE(game.tiles[12].locked);
    EXPECT_FALSE(game.tiles[47].locked);
    // Player 2 is to play, so only rack 2 is shown and player 1's tiles are hidden.
    EXPECT_TRUE(f.program.display.rackShown[2]);
    EXPECT_FALSE(f.program.display.rackShown[1]);
    EXPECT_FALSE(game.tiles[100].visible);
    EXPECT_EQ(game.player1.average, QStringLiteral("10,00"));
    EXPECT_EQ(game.history, QStringList({QStringLiteral(" 01  Ada         CAT             10    10,00  00:41")}));
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("\r\nBob play."));
    // The summary joins caption, mode, the file's time as dd/MM/yyyy and hh:mm:ss, the players and
    // whose turn it is, with CRLF breaks.
    EXPECT_EQ(f.platform.shown.back().text,
              QStringLiteral("      HAND\r\n\r\nWorvane game, classic mode for two players.      \r\nSaved on the  "
                             "14/03/2026  at  09:26:53.\r\n\r\nPart begun by Ada and Bob.\r\n\r\nBob's turn."));
}

TEST_F(SavedGames, DamagedFileIsRefusedAndTheGameInProgressStays)
{
    const QStringList good = *readTextLines(QStringLiteral(VORBIX_TEST_DATA "/saved_games/classic.par"));
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    // Lines rejoined with CRLF and a closing CRLF, as a saved file ends.
    auto joined = [](QStringList lines) { return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); };
    QStringList letter = good;
    letter[206] = QStringLiteral("4x");
    QStringList bogus = good;
    bogus[2] = QStringLiteral("7000");  // tile 1's Left: no square, slot or bag place
    QStringList shared = good;
    // Copies tile 1's two lines onto tile 12's, so both lie on one square.
    shared[2 * 12 - 1] = good[2 * 1 - 1];
    shared[2 * 12] = good[2 * 1];  // tile 12 on tile 1's square
    const std::vector<Case> cases{
        {"empty file", QByteArray(), "the file ends at line 0, before its history"},
        {"cut inside the tiles", joined(good.mid(0, 100)), "the file ends at line 100, before its history"},
        {"cut before the second separator", joined(good.mid(0, 226)), "the file ends at line 226, before its history"},
        {"a letter in a number", joined(letter), "a value of lines 207 to 226 cannot be read"},
        {"a tile on no place", joined(bogus), "the position of tile 1 (lines 2 and 3) is no place of the game"},
        {"two tiles on one square", joined(shared), "tile 12 (lines 24 and 25) lies where another tile lies"},
        {"binary", QByteArray("\x00\x01\xff\xfe\x7f\x80", 6).repeated(200), "the file ends at line 1, before its history"},
    };
    // Each case starts from a game in progress that a failed open must leave untouched, caption
    // included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture f;
        playSomeTurns(f, GameMode::Classic);
        const GameState before = *f.program.game;
        const QString caption = f.program.display.caption;
        QFile file(fileIn(f, QStringLiteral("Bad.par")).path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        f.platform.queueAnswer(MessageAnswer::No);
        f.platform.queueFile(fileIn(f, QStringLiteral("Bad.par")));
        openGame(f.program);
        EXPECT_TRUE(*f.program.game == before);
        EXPECT_EQ(f.program.display.caption, caption);
        // Every refusal reports the same location and number; only the reason differs.
        EXPECT_EQ(f.program.errorReport.location, QStringLiteral("116"));
        EXPECT_EQ(f.program.errorReport.number, 13);
        EXPECT_EQ(f.program.errorReport.reason, QString::fromLatin1(c.reason)) << "the player sees what is wrong";
        // The reason closes the report text, after a CRLF.
        EXPECT_TRUE(errorReportText(f.program.errorReport).endsWith(QStringLiteral("\r\n") + QString::fromLatin1(c.reason)));
    }
}

TEST_F(SavedGames, FileEndingInsideItsHistoryIsWhole)
{
    GameFixture f;
    f.start(GameMode::Training);
    const QStringList lines = *readTextLines(QStringLiteral(VORBIX_TEST_DATA "/saved_games/classic.par"));
    // The first 227 lines end at the second separator: unlike a file cut at 226, this opens, with
    // an empty history.
    ASSERT_TRUE(writeTextLines(fileIn(f, QStringLiteral("Short.par")).path, lines.mid(0, 227)));
    open(f, QStringLiteral("Short.par"));
    EXPECT_EQ(f.game().mode, GameMode::Classic);
    EXPECT_TRUE(f.game().history.isEmpty());
}

TEST_F(SavedGames, ProposedNamesFollowTheCaption)
{
    GameFixture f;
    playSomeTurns(f, GameMode::Training);
    // Cancelling the dialog leaves the game unsaved and sets saveCancelled; the text shown is the
    // proposed name.
    f.platform.queueFile(std::nullopt);
    saveGame(f.program);
    EXPECT_TRUE(f.program.display.saveCancelled);
    EXPECT_EQ(f.platform.shown.back().text, QStringLiteral("Game  1"));
    EXPECT_EQ(f.platform.shown.back().title, QStringLiteral("Save as ..."));
    EXPECT_TRUE(f.game().unsavedChanges);

    f.platform.queueFile(std::nullopt);
    // The second proposal, made before any save, comes without the spaces.
    saveGame(f.program);
    EXPECT_EQ(f.platform.shown.back().text, QStringLiteral("Game1"));

    // Saving as "Game  1.par" sets the caption to the name without its extension, and the next
    // proposal follows that caption.
    save(f, QStringLiteral("Game  1.par"));
    EXPECT_FALSE(f.program.display.saveCancelled);
    EXPECT_EQ(f.program.display.caption, captionOf(GameMode::Training) + QStringLiteral(" - Game  1"));
    f.platform.queueFile(std::nullopt);
    saveGame(f.program);
    EXPECT_EQ(f.platform.shown.back().text, QStringLiteral("Game  1"));
}

TEST_F(SavedGames, AverageCommaComesBackInTheSystemSeparator)
{
    const QString move = QStringLiteral(" 05  Paul         ZOO               12    12,50  04:10");
    // Only the average's comma becomes a dot; reading back restores the comma under the French
    // locale.
    EXPECT_EQ(historyLineForFile(move), QStringLiteral(" 05  Paul         ZOO               12    12.50  04:10"));
    EXPECT_EQ(historyLineFromFile(historyLineForFile(move)), move);
    const QString pass = QStringLiteral(" 12  Nina : skip the turn.");
    EXPECT_EQ(historyLineFromFile(historyLineForFile(pass)), pass);
    // Under the C locale a dotted average reads back unchanged.
    QLocale::setDefault(QLocale::c());
    const QString dotted = QStringLiteral(" 05  Paul         ZOO               12    12.50  04:10");
    EXPECT_EQ(historyLineFromFile(historyLineForFile(dotted)), dotted);
}

TEST_F(SavedGames, FinishedGameOpensLockedWithItsDate)
{
    GameFixture f;
    playSomeTurns(f, GameMode::Classic);
    // Finished before saving, so opening must lock it.
    f.game().gameOver = true;
    save(f, QStringLiteral("Done.par"));
    f.platform.fileTimes[fileIn(f, QStringLiteral("Done.par")).path] = QDateTime(QDate(2026, 12, 1), QTime(20, 5, 9));
    open(f, QStringLiteral("Done.par"));
    // Every tile outside the bag comes back locked.
    for (int tile = 1; tile <= TileCount; ++tile) {
        if (!inBag(f.game(), tile)) {
            EXPECT_TRUE(f.game().tiles[tile].locked) << tile;
        }
    }
    // A finished game's info line gives the file's time instead of whose turn it is.
    EXPECT_EQ(f.program.display.infoLine, QStringLiteral("\r\nRegistered the\r\n01/12/2026  at  20:05:09"));
}

TEST_F(SavedGames, DuplicateOpensWithoutExchangeAndDeleteAsksFirst)
{
    GameFixture f;
    playSomeTurns(f, GameMode::Duplicate);
    save(f, QStringLiteral("Dup.par"));
    open(f, QStringLiteral("Dup.par"));
    // Reopened in Duplicate mode, exchange and skip stay off.
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::TradeLetters));
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::SkipTurn));

    f.platform.queueFile(fileIn(f, QStringLiteral("Dup.par")));
    // Declining the question keeps the file.
    f.platform.queueAnswer(MessageAnswer::No);
    deleteSavedGame(f.program);
    EXPECT_TRUE(QFile::exists(fileIn(f, QStringLiteral("Dup.par")).path));
    EXPECT_EQ(f.platform.shown.back().text, QStringLiteral("Delete ''Dup.par'' ?"));
    f.platform.queueFile(fileIn(f, QStringLiteral("Dup.par")));
    f.platform.queueAnswer(MessageAnswer::Yes);
    deleteSavedGame(f.program);
    EXPECT_FALSE(QFile::exists(fileIn(f, QStringLiteral("Dup.par")).path));
    // Deleting a file does not touch the game in progress.
    EXPECT_EQ(f.game().mode, GameMode::Duplicate) << "the game in progress is not touched";
}

TEST(TilePositions, EveryPlaceComesBackFromItsPosition)
{
    // Each place a tile can hold is turned into its saved position and back with placeAt, which
    // must give the same location.
    GameState game = newGameState(GameMode::Classic, QStringLiteral("A"), QStringLiteral("B"), 1);
    for (int square = 1; square <= SquareCount; ++square) {
        moveToSquare(game, 1, square);
        EXPECT_EQ(placeAt(positionOf(game, 1))->location, game.tiles[1].location);
    }
    for (int rack = 1; rack <= 2; ++rack)
        for (int slot = 1; slot <= RackSize; ++slot) {
            moveToSlot(game, 1, rack, slot);
            EXPECT_EQ(placeAt(positionOf(game, 1))->location, game.tiles[1].location);
        }
    // Tile 37 returns to the bag once for each bag place, and that place must come back with it.
    for (BagPlace place : {BagPlace::Home, BagPlace::AfterDuplicateTurn, BagPlace::Exchanged}) {
        returnToBag(game, 37, place);
        const auto back = placeAt(positionOf(game, 37));
        EXPECT_EQ(back->location.place, Place::InBag);
        EXPECT_EQ(back->bagPlace, place);
    }
    // Positions that are no place give an empty result.
    EXPECT_FALSE(placeAt({7000, 300}));
    EXPECT_FALSE(placeAt({241, 300}));
    EXPECT_FALSE(placeAt({7980, 1801}));
}

TEST_F(SavedGames, AnOpenedGameShowsItsClocksAtOnce)
{
    // Runs once for a game in progress and once for a finished one.
    for (const bool finished : {false, true}) {
        GameFixture f;
        playSomeTurns(f, GameMode::Training);
        f.game().gameOver = finished;
        save(f, QStringLiteral("Clock.par"));
        f.platform.advance(5000);
        // The game's time changes after the save, so the clocks shown after opening must come from
        // the file.
        f.game().gameTime = QStringLiteral("00:00:07");
        f.platform.advance(1000);
        open(f, QStringLiteral("Clock.par"));
        EXPECT_EQ(f.program.display.gameClock, QStringLiteral("00:12:34")) << finished;
        // The turn clock starts again at zero on opening.
        EXPECT_EQ(f.program.display.turnClock, QStringLiteral("00:00")) << finished;
        // Three more seconds pass; only the finished game's clock is checked to stand still.
        f.platform.advance(3000);
        if (finished) {
            EXPECT_EQ(f.program.display.gameClock, QStringLiteral("00:12:34")) << "a finished game's clock stands";
        }
    }
}

TEST_F(SavedGames, AveragesComeBackInEveryLocale)
{
    // Four default locales, each for a fresh game whose averages come from formatAverage.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        GameFixture f;
        playSomeTurns(f, GameMode::Classic);
        f.game().player1.average = formatAverage(19);
        f.game().player2.average = formatAverage(15.5);
        f.game().gameAverage = formatAverage(11);
        const GameState before = f.game();
        save(f, QStringLiteral("Local.par"));
        const QStringList lines = *readTextLines(fileIn(f, QStringLiteral("Local.par")).path);
        // Whatever the locale, the file holds dot averages with two decimals.
        EXPECT_TRUE(lines.contains(QStringLiteral("19.00")));
        EXPECT_TRUE(lines.contains(QStringLiteral("15.50")));
        open(f, QStringLiteral("Local.par"));
        // Reading back gives the strings exactly as formatAverage made them in that locale.
        EXPECT_EQ(f.game().player1.average, before.player1.average);
        EXPECT_EQ(f.game().player2.average, before.player2.average);
        EXPECT_EQ(f.game().gameAverage, before.gameAverage);
    }
}
