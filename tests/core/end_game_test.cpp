/*
 * Tests the end of a game, which fillRacks starts when the bag is empty and a rack that must be
 * played from is empty. The cases cover the boxes shown for each mode, the info line, the
 * high-score line written on Yes, the notes kept for computer games and help, what No leaves on
 * disk, a table that cannot be written, and the turn clock. Each case sets up the position with
 * reachTheEnd and queues one answer per expected box, in the order shown, before calling
 * fillRacks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "game/turns/fill_racks.h"
#include "game_fixture.h"
#include "storage/high_scores.h"
#include "storage/own_settings.h"
#include "storage/statistics_file.h"

using namespace vorbix;
using vorbix::testing::GameFixture;

namespace {

// In Classic and Duplicate this question ends the result text; the Training question has its own
// wording.
const QString Add = QStringLiteral("\r\n\r\nDo you want to add this score to the high scores ?      ");

// The expected message box, compared field by field with the ShownBox the platform recorded.
struct Box {
    QString title;
    QString text;
    MessageIcon icon;
    MessageButtons buttons;
};

// The Yes/No warning that asks whether to enter the score; Yes writes the table line.
Box question(const QString& text)
{
    return {QStringLiteral("End of the game."), text, MessageIcon::Warning, MessageButtons::YesNo};
}

// The untitled Ok box shown in Classic before the question, telling how the leftover letters move
// points.
Box transfer(const QString& text) { return {QString(), text, MessageIcon::Information, MessageButtons::Ok}; }

// A position where the game ends at the next refill: the bag is empty and
// one rack that must be played from is empty too.
struct Ending {
    const char* what;
    GameMode mode;
    QString name1;
    QString name2;
    int score1;
    int score2;
    const char* rack1;
    const char* rack2;
};

// The averages, turn number and game time are fixed so that table entries have known contents.
// Rack 2 is set only in Classic, and leaveInBag(0) empties the bag so that the next fillRacks ends
// the game.
void reachTheEnd(GameFixture& f, const Ending& e)
{
    f.start(e.mode);
    f.game().player1 = {e.name1, e.score1, QStringLiteral("12,50"), 8};
    f.game().player2 = {e.name2, e.score2, QStringLiteral("11,25"), 8};
    f.game().turnNumber = 9;
    f.game().gameTime = QStringLiteral("01:05:42");
    f.setRack(1, e.rack1);
    if (e.mode == GameMode::Classic) f.setRack(2, e.rack2);
    f.leaveInBag(0);
}

// The one line of the mode's table.
QString tableLine(const GameFixture& f, GameMode mode)
{
    // Returns a marker text instead of failing so that a mismatch shows what was found. It accepts
    // only a file of exactly one newline-terminated line and drops that line's last character.
    QFile file(highScorePath(f.folder.path(), mode));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no table)");
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() != 2 || !lines[1].isEmpty()) return QStringLiteral("(not one line)");
    return QString::fromUtf8(lines[0]).chopped(1);
}

}  // namespace

TEST(EndOfGame, EachEndReasonTellsTheResultAndEntersTheScoreOnYes)
{
    struct Case {
        Ending ending;
        std::vector<Box> boxes;
        // In Classic this repeats the result; in Training and Duplicate it reads "End of the
        // game."
        QString infoLine;
        // The stored line from the player field to the points (columns 23 to 41).
        QString entered;
    };
    const QString anne = QStringLiteral("Anne");
    const QString bob = QStringLiteral("Bob");
    // Worked numbers: Bob's ETZ is worth 12, so 100 and 90 become 112 and 78, and in the mirror
    // case 100 and 95 become 88 and 107. In the draw, E moves 1 point, 99 and 101 become 100 each,
    // and both names enter cut to four letters. Duplicate moves no points and shows no transfer
    // box. With equal Duplicate scores, player 2 is named.
    const Case cases[] = {
        {{"Training, rack empty", GameMode::Training, QStringLiteral("Paul"), {}, 312, 0, "", ""},
         {question(QStringLiteral("\r\nThe game is finished with a score of 312 points.\r\n\r\nDo you want to add this "
                                  "score      \r\n          to the high scores ?"))},
         QStringLiteral("End of the game."),
         QStringLiteral(" Paul         312  ")},
        {{"Classic, player 1 plays out and wins", GameMode::Classic, anne, bob, 100, 90, "", "ETZ"},
         {transfer(QStringLiteral("\r\nEnd of the game.\r\n\r\nAnne adds points to his score 12 value of the letters in the "
                                  "strand ofBob. Bob substracts this total from his own score.")),
          question(QStringLiteral("With a score of 112 to 78, Anne wins the game.") + Add)},
         QStringLiteral("With a score of 112 to 78, Anne wins the game."),
         QStringLiteral(" Anne         112  ")},
        {{"Classic, player 2 plays out and wins", GameMode::Classic, anne, bob, 100, 95, "ETZ", ""},
         {transfer(QStringLiteral("\r\nEnd of the game.\r\n\r\nBob adds points to his score 12 value of the letters in the "
                                  "strand ofAnne. Anne substracts this total from his own score.")),
          question(QStringLiteral("With a score of 88 to 107, Bob wins the game.") + Add)},
         QStringLiteral("With a score of 88 to 107, Bob wins the game."),
         QStringLiteral(" Bob          107  ")},
        {{"Classic draw", GameMode::Classic, QStringLiteral("Annabelle"), QStringLiteral("Roberto"), 99, 101, "", "E"},
         {transfer(QStringLiteral("\r\nEnd of the game.\r\n\r\nAnnabelle adds points to his score 1 value of the letters in "
                                  "the strand ofRoberto. Roberto substracts this total from his own score.")),
          question(QStringLiteral("With a score of 100 to 100, no winner.") + Add)},
         QStringLiteral("With a score of 100 to 100, no winner."),
         QStringLiteral(" Anna Robe    100  ")},
        {{"Duplicate, player 1 ahead", GameMode::Duplicate, anne, bob, 150, 120, "", ""},
         {question(QStringLiteral("\r\nAnne wins this game that ended with a score of 150 to 120.") + Add)},
         QStringLiteral("End of the game."),
         QStringLiteral(" Anne         150  ")},
        {{"Duplicate, equal scores name player 2", GameMode::Duplicate, anne, bob, 130, 130, "", ""},
         {question(QStringLiteral("\r\nBob wins this game that ended with a score of 130 to 130.") + Add)},
         QStringLiteral("End of the game."),
         QStringLiteral(" Bob          130  ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending.what);
        GameFixture f;
        reachTheEnd(f, c.ending);
        const std::size_t before = f.platform.shown.size();
        // Classic shows the transfer box first, so its Ok must be queued before the Yes.
        if (c.boxes.size() == 2) f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueAnswer(MessageAnswer::Yes);
        fillRacks(f.program);

        // Only boxes shown by fillRacks are counted; those from starting the game come before the
        // index before.
        ASSERT_EQ(f.platform.shown.size() - before, c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            const ShownBox& shown = f.platform.shown[before + i];
            EXPECT_EQ(shown.title, c.boxes[i].title);
            EXPECT_EQ(shown.text, c.boxes[i].text);
            EXPECT_EQ(shown.icon, c.boxes[i].icon);
            EXPECT_EQ(shown.buttons, c.boxes[i].buttons);
        }
        EXPECT_EQ(f.program.display.infoLine, c.infoLine);
        // mid is zero-based, so offset 22 is the 23rd column.
        EXPECT_EQ(tableLine(f, c.ending.mode).mid(22, 19), c.entered);
        EXPECT_TRUE(f.game().gameOver);
        EXPECT_TRUE(f.game().unsavedChanges);
        // The remaining-letters command is disabled once the game is over.
        EXPECT_FALSE(f.program.display.isEnabled(GameCommand::RemainingLetters));
    }
}

TEST(EndOfGame, EntryCarriesTheDateTheAverageAndTheDurationOfTheGame)
{
    GameFixture f;
    reachTheEnd(f, {"Training", GameMode::Training, QStringLiteral("Paul"), {}, 312, 0, "", ""});
    // The comma in the average is stored as a dot, and the game time enters as 01:05, without its
    // seconds.
    f.game().player1.average = QStringLiteral("28,36");
    f.platform.queueAnswer(MessageAnswer::Yes);
    fillRacks(f.program);
    EXPECT_EQ(tableLine(f, GameMode::Training),
              QStringLiteral("312  01/01/26  12:00   Paul         312   28.36   01:05 Training."));
}

// The level of a game against the computer, and whether the player was
// helped, are noted beside the line the score entered.
TEST(EndOfGame, TheComputersLevelAndHelpAreNotedBesideTheEntry)
{
    // Notes are empty only for an unhelped game between two persons.
    struct Case {
        const char* what;
        GameMode mode;
        std::optional<ComputerLevel> computer;
        bool helped;
        HighScoreNotes notes;
    };
    const Case cases[] = {
        {"two persons, unhelped", GameMode::Classic, std::nullopt, false, {}},
        {"against Expert", GameMode::Classic, ComputerLevel::Expert, false, {ComputerLevel::Expert, false}},
        {"against Club, helped", GameMode::Classic, ComputerLevel::Club, true, {ComputerLevel::Club, true}},
        {"Training, helped", GameMode::Training, std::nullopt, true, {std::nullopt, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture f;
        reachTheEnd(f, {c.what, c.mode, QStringLiteral("Anne"), QStringLiteral("Bob"), 112, 78, "", "AB"});
        f.game().computer[ComputerPlayer] = c.computer;
        f.game().helped = c.helped;
        // Rack 2 holds AB, so Classic shows the transfer box, which needs its own Ok.
        if (c.mode == GameMode::Classic) f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueAnswer(MessageAnswer::Yes);
        fillRacks(f.program);
        const QString settings = QDir(f.folder.path()).filePath(OwnSettingsFileName);
        // The notes are read back from the settings file by the table line they belong to.
        EXPECT_EQ(highScoreNotes(settings, tableLine(f, c.mode)), c.notes);
        EXPECT_TRUE(f.program.errorReport.location.isEmpty());
    }
}

// The game is recorded in the statistics all the same, and no other file is touched.
TEST(EndOfGame, AnsweringNoTouchesNoFileAndTheGameIsOverAllTheSame)
{
    // With No, the statistics file must be the only file in the folder, so no table is created in
    // any mode.
    for (GameMode mode : {GameMode::Training, GameMode::Classic, GameMode::Duplicate}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameFixture f;
        reachTheEnd(f, {"", mode, QStringLiteral("Anne"), QStringLiteral("Bob"), 40, 30, "", "AB"});
        if (mode == GameMode::Classic) f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueAnswer(MessageAnswer::No);
        fillRacks(f.program);
        EXPECT_TRUE(f.platform.allAnswersUsed());
        EXPECT_EQ(QDir(f.folder.path()).entryList(QDir::Files), QStringList{StatisticsFileName});
        EXPECT_TRUE(f.game().gameOver);
        EXPECT_TRUE(f.game().unsavedChanges);
    }
}

TEST(EndOfGame, TableThatCannotBeWrittenIsReportedAndTheGameStillEnds)
{
    GameFixture f;
    reachTheEnd(f, {"", GameMode::Duplicate, QStringLiteral("Anne"), QStringLiteral("Bob"), 40, 30, "", ""});
    // A folder with this name stands where the file would be written, so writing the table fails,
    // and the failure is reported at location 107.
    ASSERT_TRUE(QDir(f.folder.path()).mkdir(QStringLiteral("vorbhi3.ret")));
    f.platform.queueAnswer(MessageAnswer::Yes);
    fillRacks(f.program);
    EXPECT_EQ(f.program.errorReport.location, QStringLiteral("107"));
    EXPECT_TRUE(f.game().gameOver);
}

TEST(EndOfGame, TheTurnCellShowsNoTimeOnceTheResultIsRead)
{
    GameFixture f;
    reachTheEnd(f, {"", GameMode::Training, QStringLiteral("Paul"), {}, 312, 0, "", ""});
    // The turn clock has run while the result waits; reading the result must reset it right away.
    f.platform.advance(10'000);
    ASSERT_EQ(f.program.display.turnClock, QStringLiteral("00:09"));
    f.platform.queueAnswer(MessageAnswer::No);
    fillRacks(f.program);
    EXPECT_EQ(f.program.display.turnClock, QStringLiteral("00:00")) << "at once, not at the next tick";
}
