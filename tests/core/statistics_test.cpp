/*
 * Checks the record kept of finished games. Games ended through fillRacks in each mode must leave
 * one stored record with the right result and scores. Hand-built records must group into the
 * statistics table with its averages and percentages, and records must come back from the store as
 * written. A damaged or unopenable store, and the question asked before a reset, must be handled
 * and said in boxes. storePath and storedGames read the store in the fixture's folder, endTheGame
 * sets up a game whose next refill ends it, and game builds a record without playing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "game/advice/statistics.h"
#include "game/turns/fill_racks.h"
#include "game/turns/move_validation.h"
#include "storage/statistics_file.h"
#include "storage/text_file.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// Every read and write in these tests goes through this path inside the fixture's folder.
QString storePath(const GameFixture& f) { return dataFilePath(f.folder.path(), StatisticsFileName); }

std::vector<FinishedGame> storedGames(const GameFixture& f)
{
    // The read gives either a failure or the games; a failure is reported as a non-fatal test
    // failure with its reason, and an empty list is returned so the caller's size checks fail as
    // well.
    auto read = readFinishedGames(storePath(f));
    if (auto* failure = std::get_if<StatisticsFailure>(&read)) ADD_FAILURE() << failure->reason.toStdString();
    auto* games = std::get_if<std::vector<FinishedGame>>(&read);
    return games ? *games : std::vector<FinishedGame>{};
}

// A game whose next refill ends it: the bag empty, and the rack that must be played from empty.
struct Ending {
    const char* what;
    GameMode mode;
    std::optional<ComputerLevel> level;
    int score1;
    int score2;
    // Letters left on each rack; rack2 is only set in Classic, and the letters of the rack not
    // played out move the final scores.
    const char* rack1;
    const char* rack2;
    // What the statistics keep.
    std::optional<GameResult> result;
    // Player 1's score after the end: from 100 to 90 with ETZ left on rack 2, Classic gives 112 to
    // 78, the 12 points of the unplayed rack passing from one player to the other; Duplicate and
    // Training keep the scores as set.
    int score;
    std::optional<int> otherScore;
};

// A box about the store, answered before the result's.
void endTheGame(GameFixture& f, const Ending& e, bool storeBox = false)
{
    f.start(e.mode);
    f.game().computer[ComputerPlayer] = e.level;
    // The record is expected to show 8 turns, the fourth field here, not the turnNumber of 9 set
    // below.
    f.game().player1 = {QStringLiteral("Anne"), e.score1, QStringLiteral("12,50"), 8};
    f.game().player2 = {QStringLiteral("Bob"), e.score2, QStringLiteral("11,25"), 8};
    f.game().turnNumber = 9;
    f.setRack(1, e.rack1);
    if (e.mode == GameMode::Classic) f.setRack(2, e.rack2);
    // An empty bag, together with the empty rack, is what lets the next fillRacks end the game.
    f.leaveInBag(0);
    // Only the result's boxes are answered: the record asks nothing.
    if (storeBox) f.platform.queueAnswer(MessageAnswer::Ok);
    // Classic shows one more box before the last, which is answered No; answers are taken in queue
    // order, so the store's box must be queued first.
    if (e.mode == GameMode::Classic) f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueAnswer(MessageAnswer::No);
    // Ending the game here is what writes the record the tests then read.
    fillRacks(f.program);
}

// The played time is fixed, otherScore is 300 except in Training where it stays empty, and
// bestFound and reviewed stay empty unless given.
FinishedGame game(GameMode mode, std::optional<ComputerLevel> level, std::optional<GameResult> result, int score,
                  int turns, int worvanes, std::optional<int> found = {}, std::optional<int> reviewed = {})
{
    FinishedGame finished;
    finished.played = QDateTime(QDate(2026, 3, 1), QTime(20, 15, 30));
    finished.mode = mode;
    finished.level = level;
    finished.player = QStringLiteral("Anne");
    finished.result = result;
    finished.score = score;
    if (mode != GameMode::Training) finished.otherScore = 300;
    finished.turns = turns;
    finished.worvanes = worvanes;
    finished.bestFound = found;
    finished.reviewed = reviewed;
    return finished;
}

}  // namespace

TEST(Statistics, EachEndIsRecordedWhereTheGameEnds)
{
    const Ending endings[] = {
        {"Training", GameMode::Training, {}, 312, 0, "", "", {}, 312, {}},
        {"Classic, player 1 plays out", GameMode::Classic, {}, 100, 90, "", "ETZ", GameResult::Win, 112, 78},
        {"Classic at Club, the computer plays out", GameMode::Classic, ComputerLevel::Club, 100, 95, "ETZ", "",
         GameResult::Loss, 88, 107},
        {"Classic at Expert, equal scores", GameMode::Classic, ComputerLevel::Expert, 99, 101, "", "E",
         GameResult::Draw, 100, 100},
        {"Duplicate, player 1 ahead", GameMode::Duplicate, {}, 150, 120, "", "", GameResult::Win, 150, 120},
        {"Duplicate, equal scores", GameMode::Duplicate, {}, 130, 130, "", "", GameResult::Draw, 130, 130},
    };
    // A new fixture per ending, so the store read below is expected to hold that one game only.
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        GameFixture f;
        endTheGame(f, e);
        ASSERT_TRUE(f.game().gameOver);
        EXPECT_TRUE(f.platform.allAnswersUsed());
        const std::vector<FinishedGame> games = storedGames(f);
        ASSERT_EQ(games.size(), 1u);
        const FinishedGame& stored = games.front();
        EXPECT_EQ(stored.played, f.platform.now());
        EXPECT_EQ(stored.mode, e.mode);
        EXPECT_EQ(stored.level, e.level);
        EXPECT_EQ(stored.player, QStringLiteral("Anne"));
        EXPECT_EQ(stored.result, e.result);
        EXPECT_EQ(stored.score, e.score);
        EXPECT_EQ(stored.otherScore, e.otherScore);
        EXPECT_EQ(stored.turns, 8);
        // No play was made, so no worvane is counted.
        EXPECT_EQ(stored.worvanes, 0);
        EXPECT_FALSE(stored.reviewed) << "no turn was known to the review";
    }
}

// A Training game on a list of two words: BEDRAMS, all seven tiles, then the
// game ends; the review made as it ends finds it the best play, B on the
// double letter.
TEST(Statistics, AWorvaneAndTheReviewsBestPlaysAreRecorded)
{
    GameFixture f;
    f.start(GameMode::Training);
    // Two lines, so 2 is passed to fromText as the word count.
    const QByteArray words = "AB\nBEDRAMS\n";
    f.program.wordList = *WordList::fromText(words, 2, LengthRanges{});
    f.program.waitForWordGraph = true;
    f.setRack(1, "BEDRAMS");
    lay(f, "BEDRAMS", "H4");
    // One message box is answered Ok, then First answers the count's dialog and commits the play.
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueChoice(DialogChoice::First);
    countPoints(f.program);
    ASSERT_EQ(f.program.turnsToReview.size(), 1u);
    // The bag and the rack emptied: the next refill ends the game.
    f.setRack(1, "");
    f.leaveInBag(0);
    f.platform.queueAnswer(MessageAnswer::No);
    fillRacks(f.program);
    ASSERT_TRUE(f.game().gameOver);

    const std::vector<FinishedGame> games = storedGames(f);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].turns, 1);
    // The seven-tile play counts one worvane, and the one reviewed turn counts as found best.
    EXPECT_EQ(games[0].worvanes, 1);
    EXPECT_EQ(games[0].score, f.game().player1.score);
    EXPECT_EQ(games[0].reviewed, 1);
    EXPECT_EQ(games[0].bestFound, 1);
}

TEST(Statistics, TheTableGroupsTheGamesByModeAndLevel)
{
    const std::vector<FinishedGame> games{
        game(GameMode::Training, {}, {}, 300, 10, 1, 6, 10),
        game(GameMode::Training, {}, {}, 401, 11, 2, 4, 10),
        game(GameMode::Classic, {}, GameResult::Win, 350, 12, 0),
        game(GameMode::Classic, ComputerLevel::Club, GameResult::Loss, 280, 14, 1, 7, 14),
        game(GameMode::Classic, ComputerLevel::Club, GameResult::Draw, 310, 13, 0, 5, 13),
        game(GameMode::Classic, ComputerLevel::Champion, GameResult::Win, 420, 12, 3, 9, 12),
        game(GameMode::Duplicate, {}, GameResult::Loss, 250, 10, 0),
    };
    std::vector<QStringList> rows;
    for (const StatisticsRow& row : statisticsTable(games)) rows.push_back(statisticsCells(row));
    // Training averages (300 + 401) / 2 = 350.5, best 401, 701 points over 21 turns = 33.4 a turn,
    // 3 worvanes, 10 best plays found in 20 reviewed = 50 %. Club: 590 / 27 turns = 21.9, 12 of 27
    // = 44 %. All games: 2311 / 7 = 330.1, 2311 / 82 = 28.2, 31 of 59 = 53 %. Rows without reviews
    // show -, a level with no game gets no row, and Training counts no win, loss or draw.
    const std::vector<QStringList> expected{
        {"Training", "2", "0", "0", "0", "350.5", "401", "33.4", "3", "50 %"},
        {"Classic, two players", "1", "1", "0", "0", "350.0", "350", "29.2", "0", "-"},
        {"Against the computer, Club", "2", "0", "1", "1", "295.0", "310", "21.9", "1", "44 %"},
        {"Against the computer, Champion", "1", "1", "0", "0", "420.0", "420", "35.0", "3", "75 %"},
        {"Duplicate", "1", "0", "1", "0", "250.0", "250", "25.0", "0", "-"},
        {"All games", "7", "2", "2", "1", "330.1", "420", "28.2", "7", "53 %"},
    };
    EXPECT_EQ(rows, expected);
    // With no games only the All games row is left, its averages 0.0 and its percentage -.
    EXPECT_EQ(statisticsCells(statisticsTable({}).front()),
              (QStringList{"All games", "0", "0", "0", "0", "0.0", "0", "0.0", "0", "-"}));
}

TEST(Statistics, TheStoreGivesBackWhatItWasGiven)
{
    GameFixture f;
    const std::vector<FinishedGame> games{
        game(GameMode::Training, {}, {}, 401, 11, 2, 4, 10),
        game(GameMode::Classic, ComputerLevel::Beginner, GameResult::Loss, 280, 14, 1),
        game(GameMode::Duplicate, {}, GameResult::Draw, 250, 10, 0, 0, 10)};
    // A false result means the write did not fail.
    for (const FinishedGame& each : games) ASSERT_FALSE(recordFinishedGame(storePath(f), each));
    // Read back equal and in the order written.
    EXPECT_EQ(storedGames(f), games);
    ASSERT_FALSE(clearFinishedGames(storePath(f)));
    EXPECT_TRUE(storedGames(f).empty());
    // Clearing empties the store but keeps its file.
    EXPECT_TRUE(QFile::exists(storePath(f)));
}

// A store that is no database is set aside, never deleted, and said in a box; the game is recorded anew.
TEST(Statistics, ADamagedStoreIsKeptAsideAndSaid)
{
    GameFixture f;
    // 3000 bytes of one repeated value: a file the read must report as damaged.
    const QByteArray damaged(3000, '\x5a');
    ASSERT_TRUE(replaceFile(storePath(f), damaged));
    const auto read = readFinishedGames(storePath(f));
    ASSERT_TRUE(std::holds_alternative<StatisticsFailure>(read));
    EXPECT_TRUE(std::get<StatisticsFailure>(read).damaged);

    // storeBox is true: the damaged store's box is answered before the result's.
    endTheGame(f, {"", GameMode::Training, {}, 200, 0, "", "", {}, 200, {}}, true);
    // The set-aside name carries the platform clock as yyyyMMdd-HHmmss, so it is known here
    // without searching the folder.
    const QString aside = QStringLiteral("vorbix-stats-damaged-%1.sqlite")
                              .arg(f.platform.now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The damaged bytes are moved aside unchanged.
    EXPECT_EQ(readFileBytes(QDir(f.folder.path()).filePath(aside)), damaged);
    const auto box = std::find_if(f.platform.shown.begin(), f.platform.shown.end(),
                                  [](const ShownBox& shown) { return shown.title == QStringLiteral("Statistics"); });
    ASSERT_NE(box, f.platform.shown.end());
    // Only the start and the end of the text are checked; what stands between them is left
    // unchecked.
    EXPECT_TRUE(box->text.startsWith(QStringLiteral("The statistics file vorbix-stats.sqlite is damaged (")));
    EXPECT_TRUE(box->text.endsWith(QStringLiteral("). It was kept as ") + aside +
                                   QStringLiteral(", and the statistics start anew.")));
    // The new store holds only the game just ended.
    ASSERT_EQ(storedGames(f).size(), 1u);
    EXPECT_EQ(storedGames(f).front().score, 200);
}

// A folder in the store's place cannot be set aside: said, and left as it is.
TEST(Statistics, AStoreThatCannotBeOpenedIsSaidAndLeftAlone)
{
    GameFixture f;
    f.start(GameMode::Training);
    ASSERT_TRUE(QDir(f.folder.path()).mkdir(StatisticsFileName));
    f.platform.queueAnswer(MessageAnswer::Ok);
    // readStatistics returns false when the store cannot be opened.
    EXPECT_FALSE(readStatistics(f.program));
    ASSERT_FALSE(f.platform.shown.empty());
    EXPECT_TRUE(f.platform.shown.back().text.startsWith(QStringLiteral("The statistics file ") + storePath(f) +
                                                        QStringLiteral(" cannot be used: ")));
    EXPECT_TRUE(QFileInfo(storePath(f)).isDir());
}

TEST(Statistics, ResetAsksFirst)
{
    GameFixture f;
    f.start(GameMode::Training);
    ASSERT_FALSE(recordFinishedGame(storePath(f), game(GameMode::Training, {}, {}, 300, 10, 1)));
    // No keeps the store: resetStatistics returns false and the one record stays; Yes below
    // returns true and empties it.
    f.platform.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(resetStatistics(f.program));
    EXPECT_EQ(f.platform.shown.back().title, QStringLiteral("Reset statistics"));
    EXPECT_EQ(f.platform.shown.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(storedGames(f).size(), 1u);
    f.platform.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(resetStatistics(f.program));
    EXPECT_TRUE(storedGames(f).empty());
}
