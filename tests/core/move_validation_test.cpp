/*
 * Drives point counting in a training game through scripted turns and checks how a play is
 * refused. Each row of RefusalCases sets player 1's rack, commits any earlier words, lays this
 * turn's tiles, queues one Ok and counts. expectRefused then compares the last box and the info
 * line with a Refusal and checks that no turn was taken. The other tests follow a valid first word
 * to the confirmation dialog, a distant seven-tile play through its bonus box to the R4 refusal,
 * and a dialog that throws, whose failure is reported under location 108 with the marks and turn
 * clock restored.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/turns/move_validation.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

const QString MoveYourWord = QStringLiteral("Move your word.");
const QString OnCentre = QStringLiteral("Move the letters of the word so that one letter is on the central square.");

// Everything a refusal must show: the box's text, icon and title, plus what the display's info
// line must read afterwards.
struct Refusal {
    QString text;
    MessageIcon icon;
    QString title;
    QString infoLine;
};

// Refusal for a first word that misses the centre; its text ends with the same sentence the info
// line shows.
const Refusal R1{QStringLiteral("Warning, one of the letters of the first word of the game must be put on the central "
                                "square of the board. \r\n \r\n Please move the letters of the word so that one letter "
                                "is on the central square.      \r\n \r\n ") +
                     OnCentre,
                 MessageIcon::Warning, QStringLiteral("Vorbix"), OnCentre};
// R2 and R4 share their icon, title and info line and differ only in their text, so each row must
// name the right one.
const Refusal R2{QStringLiteral("One of the letters of the word suggestion is not aligned.      \r\nMove your word."),
                 MessageIcon::Error, QStringLiteral("ATTENTION"), MoveYourWord};
const Refusal R3{
    QStringLiteral("Impossible to count the points. No valid suggestion."), MessageIcon::Information,
    QStringLiteral("Vorbix"),
    QStringLiteral("You must make a two-letters-or-more word that can be read horizontally or vertically.")};
const Refusal R4{QStringLiteral("Wrong proposition, the word suggestion is not aligned.      \r\nMove your word."),
                 MessageIcon::Error, QStringLiteral("ATTENTION"), MoveYourWord};

// One refusal scenario. Squares in the descriptions are numbered from 1, row by row, on a board 15
// squares wide: D5 is (4 − 1) × 15 + 5 = 50, E5 is 65, and H7 is 7 × 15 + 7 = 112, which makes H8
// 113.
struct RefusalCase {
    const char* shows;
    // Committed before the turn; none for the first word of the game.
    std::vector<WordAt> committed;
    // Laid this turn, from the rack.
    const char* rack;
    // An empty list makes the row press Count with nothing laid.
    std::vector<WordAt> laid;
    Refusal refusal;
};

const RefusalCase RefusalCases[] = {
    {"R1: the first word ON beside the centre", {}, "ON", {{"ON", "H5", Way::Across}}, R1},
    {"R1: Count with no tile laid on the first turn", {}, "ON", {}, R1},
    {"R2: squares 50 and 51, and 65 below them",
     {{"CAT", "H7", Way::Across}},
     "ABC",
     {{"AB", "D5", Way::Across}, {"C", "E5", Way::Across}},
     R2},
    {"R2: the first word C, A on 112-113 and T on 115 leaves a gap",
     {},
     "CAT",
     {{"CA", "H7", Way::Across}, {"T", "H10", Way::Across}},
     R2},
    {"R2: tiles in one column with an empty square between them",
     {{"CAT", "H7", Way::Across}},
     "AN",
     {{"A", "I8", Way::Down}, {"N", "K8", Way::Down}},
     R2},
    {"R2: squares 50 and 52 with 51 empty between them",
     {{"CAT", "H7", Way::Across}},
     "AB",
     {{"A", "D5", Way::Across}, {"B", "D7", Way::Across}},
     R2},
    {"R3: a single tile on the centre as the first word", {}, "O", {{"O", "H8", Way::Across}}, R3},
    {"R3: a first word of the two blanks is worth nothing", {}, "??", {{"os", "H8", Way::Across}}, R3},
    {"R3: Count with no tile laid after the first word", {{"CAT", "H7", Way::Across}}, "ON", {}, R3},
    {"R4: a word laid away from every tile", {{"CAT", "H7", Way::Across}}, "ON", {{"ON", "B2", Way::Across}}, R4},
};

// After comparing the box and the info line, checks that the game did not move on. The marks must
// be at rest, Count must be disabled, the platform must not be busy, the turn must still be 1 with
// no history line, and every queued answer must be used, so a refusal box that never appeared
// fails here.
void expectRefused(GameFixture& f, const Refusal& refusal)
{
    EXPECT_EQ(lastBox(f).text, refusal.text);
    EXPECT_EQ(lastBox(f).icon, refusal.icon);
    EXPECT_EQ(lastBox(f).title, refusal.title);
    EXPECT_EQ(f.program.display.infoLine, refusal.infoLine);
    EXPECT_TRUE(marksAtRest(f.game()));
    EXPECT_FALSE(f.program.display.isEnabled(GameCommand::CountPoints));
    EXPECT_FALSE(f.platform.busy);
    EXPECT_EQ(f.game().turnNumber, 1);
    EXPECT_EQ(f.game().historyCount, 0);
    EXPECT_TRUE(f.platform.allAnswersUsed());
}

}  // namespace

TEST(MoveValidation, RefusalsLeaveTheTilesOnTheBoardUnlockedAndTheMarksAtRest)
{
    for (const RefusalCase& row : RefusalCases) {
        SCOPED_TRACE(row.shows);
        GameFixture f;
        f.start(GameMode::Training);
        f.setRack(1, row.rack);
        for (const WordAt& word : row.committed) commitWord(f, word.letters, word.start, word.way);
        for (const WordAt& word : row.laid) lay(f, word.letters, word.start, word.way);
        // Taken before counting: locked tiles are skipped, so only this turn's tiles are listed.
        // After the refusal each of these squares must still hold a tile.
        const std::vector<int> laidSquares = [&] {
            std::vector<int> squares;
            for (int s = 1; s <= SquareCount; ++s)
                if (tileOnSquare(f.game(), s) != NoTile && !f.game().tiles[tileOnSquare(f.game(), s)].locked)
                    squares.push_back(s);
            return squares;
        }();
        // One Ok for the single refusal box; expectRefused checks that it was used.
        f.platform.queueAnswer(MessageAnswer::Ok);
        countPoints(f.program);
        expectRefused(f, row.refusal);
        for (int square : laidSquares) EXPECT_NE(tileOnSquare(f.game(), square), NoTile);
        EXPECT_EQ(f.game().player1.score, 0);
    }
}

TEST(MoveValidation, TheFirstWordThroughTheCentreGoesOnToTheConfirmation)
{
    GameFixture f;
    f.start(GameMode::Training);
    // 2 is the value the options tests store when word checking is cancelled, so the count goes on
    // to the confirmation.
    f.program.settings.wordChecking = 2;
    f.setRack(1, "ON");
    lay(f, "ON", "H7");
    // The second choice is Cancel in the choice list checked below, so the word is not confirmed
    // and the marks must come back to rest.
    f.platform.queueChoice(DialogChoice::Second);
    countPoints(f.program);
    EXPECT_EQ(lastBox(f).kind, ShownBox::Kind::GameDialog);
    EXPECT_EQ(lastBox(f).text, QStringLiteral("This word makes you earn     \r\n4\r\npoints.\r\n  Do you confirm ?"));
    EXPECT_EQ(lastBox(f).choices, (QStringList{QStringLiteral("YES"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(marksAtRest(f.game()));
}

// A play joined to the board passes the connection rule, even beside a bonus.
TEST(MoveValidation, SevenTilesAwayFromTheBoardShowTheBonusAndAreThenRefused)
{
    GameFixture f;
    f.start(GameMode::Training);
    f.setRack(1, "RETAINS");
    commitWord(f, "CAT", "H7");
    lay(f, "RETAINS", "B2");
    f.platform.queueAnswer(MessageAnswer::Ok);
    f.platform.queueAnswer(MessageAnswer::Ok);
    countPoints(f.program);
    // Two Ok answers were queued: the first closes the bonus box, which opens with the word, and
    // the second closes the R4 refusal that follows it. The bonus box is therefore the one before
    // last.
    EXPECT_TRUE(f.platform.shown[f.platform.shown.size() - 2].text.startsWith(QStringLiteral("RETAINS\r\n")));
    expectRefused(f, R4);
}

namespace {

// A desktop whose confirmation dialog fails unexpectedly.
class FailingDialogPlatform : public ScriptedPlatform {
public:
    // Throws at the confirmation, after the play has passed every validation rule.
    DialogChoice askGameDialog(const GameDialog&) override { throw std::runtime_error("dialog failed"); }
};

}  // namespace

TEST(MoveValidation, AnUnexpectedFailureIsReportedWith108AndCleansUp)
{
    QTemporaryDir folder;
    FailingDialogPlatform platform;
    Program program{platform, folder.path()};
    // Word checking is cancelled here too, so the count reaches the throwing dialog.
    program.settings.wordChecking = 2;
    loadGame(program, {GameMode::Training, QStringLiteral("Anne"), QString(), 1});
    platform.advance(600);
    // O and N laid on the centre and beside it.
    GameState& game = *program.game;
    moveToSquare(game, 62, CentreSquare);
    moveToSquare(game, 56, CentreSquare + 1);

    // The test expects countPoints to catch the exception rather than let it escape, to record
    // location 108 and to undo the counting state.
    countPoints(program);
    EXPECT_EQ(program.errorReport.location, QStringLiteral("108"));
    EXPECT_TRUE(marksAtRest(game));
    EXPECT_FALSE(program.display.isEnabled(GameCommand::CountPoints));
    EXPECT_FALSE(platform.busy);
    // The turn clock stops at once and runs again only after the scripted platform has advanced by
    // 1100.
    EXPECT_FALSE(game.turnClockRunning);
    platform.advance(1100);
    EXPECT_TRUE(game.turnClockRunning) << "the turn clock was restarted";
}
