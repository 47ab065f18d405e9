#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "computer_fixture.h"
#include "game/advice/game_review.h"
#include "game/files/saved_games.h"
#include "game/turns/move_validation.h"
#include "game/words/word_graphs.h"
#include "storage/own_settings.h"
#include "storage/review_file.h"
#include "storage/text_file.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

QString pathIn(const GameFixture& f, const QString& name) { return QDir(f.folder.path()).filePath(name); }

void save(GameFixture& f, const QString& name)
{
    f.platform.queueFile(ChosenFile{pathIn(f, name), name});
    ASSERT_TRUE(saveGame(f.program));
}

// Opens the file over the game in progress and answers its summary.
void open(GameFixture& f, const QString& name)
{
    f.platform.queueFile(ChosenFile{pathIn(f, name), name});
    f.platform.queueAnswer(MessageAnswer::Ok);
    openGame(f.program);
}

// Anne lays CAT across the centre and the computer hooks an S to it: her
// turn kept, the computer's play framed on the board.
void playOneRound(ComputerFixture& f)
{
    f.setRacks("CATEEEE", "SIIIIVV");
    lay(f, "CAT", "H7");
    f.platform.queueChoice(DialogChoice::First);
    countPoints(f.program);
    f.platform.advance(3000);
    ASSERT_GT(f.game().player2.score, 0) << "the computer played";
    ASSERT_EQ(f.program.turnsToReview.size(), 1u);
    ASSERT_EQ(f.program.display.lastPlay.size(), 1u);
}

void copyFile(const GameFixture& from, const GameFixture& to, const QString& name)
{
    ASSERT_TRUE(QFile::copy(pathIn(from, name), pathIn(to, name)));
}

const QString NoneKept = QStringLiteral("no turn before it was kept for this file");

}  // namespace

// Saved, the program started again, the game opened: the review knows every
// turn from the first and the board frames the last play again, from the
// program's own file beside the settings. Without that file, or with a file
// that does not hold the game, the review starts at the opening and says why.
TEST(ReviewKeeping, AReopenedGameIsReviewedFromItsFirstTurn)
{
    ComputerFixture played;
    playOneRound(played);
    save(played, QStringLiteral("Against.par"));
    const QByteArray savedGame = *readFileBytes(pathIn(played, QStringLiteral("Against.par")));

    struct Case {
        const char* what;
        bool reviewsCopied;
        QByteArray reviewFile;
        std::optional<QString> reason;
    };
    const Case cases[] = {
        {"its turns kept beside the settings", true, {}, std::nullopt},
        {"moved to a folder without them", false, {}, NoneKept},
        {"a file of reviews of other games", false, R"({"games":[]})", NoneKept},
        {"a damaged file of reviews", false, "{\"games\":", QStringLiteral("vorbix-reviews.json is not a file of reviews")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ComputerFixture again;
        copyFile(played, again, QStringLiteral("Against.par"));
        copyFile(played, again, OwnSettingsFileName);
        if (row.reviewsCopied) copyFile(played, again, ReviewFileName);
        if (!row.reviewFile.isEmpty()) {
            ASSERT_TRUE(replaceFile(pathIn(again, ReviewFileName), row.reviewFile));
        }
        open(again, QStringLiteral("Against.par"));
        ASSERT_EQ(again.game().computer[ComputerPlayer], ComputerLevel::Expert);

        if (!row.reason) {
            EXPECT_EQ(again.program.turnsToReview, played.program.turnsToReview);
            EXPECT_EQ(again.program.display.lastPlay, played.program.display.lastPlay);
            EXPECT_FALSE(again.program.reviewOpening);
        } else {
            EXPECT_TRUE(again.program.turnsToReview.empty());
            EXPECT_TRUE(again.program.display.lastPlay.empty());
            ASSERT_TRUE(again.program.reviewOpening);
            EXPECT_EQ(again.program.reviewOpening->turn, 2);
            EXPECT_EQ(again.program.reviewOpening->reason, *row.reason);
        }

        // Her next turn joins the ones before the save.
        again.passToTheComputer();
        const GameReview review =
            reviewTurns(*wordGraph(again.program), 50, nullptr, again.program.turnsToReview);
        std::vector<int> turns;
        for (const ReviewLine& line : review.lines) turns.push_back(line.turn);
        EXPECT_EQ(turns, row.reason ? std::vector<int>{2} : (std::vector<int>{1, 2}));
    }
    EXPECT_EQ(*readFileBytes(pathIn(played, QStringLiteral("Against.par"))), savedGame) << "the saved file is as it was";
}

// A game opened without its turns and saved again still says where its review starts;
// turns kept that are no position of a game are refused whole.
TEST(ReviewKeeping, WhereTheReviewStartsTravelsWithTheGameAndDamagedTurnsAreRefused)
{
    ComputerFixture played;
    playOneRound(played);
    save(played, QStringLiteral("Against.par"));

    ComputerFixture moved;
    copyFile(played, moved, QStringLiteral("Against.par"));
    open(moved, QStringLiteral("Against.par"));
    moved.passToTheComputer();
    moved.platform.advance(3000);
    save(moved, QStringLiteral("Later.par"));
    open(moved, QStringLiteral("Later.par"));
    ASSERT_TRUE(moved.program.reviewOpening);
    EXPECT_EQ(moved.program.reviewOpening->turn, 2);
    EXPECT_EQ(moved.program.reviewOpening->reason,
              QStringLiteral("no turn before it was kept for the file it was opened from"));
    ASSERT_EQ(moved.program.turnsToReview.size(), 1u);
    EXPECT_EQ(moved.program.turnsToReview.front().turn, 2);

    // CAT laid over a square its board holds already.
    const QByteArray savedGame = *readFileBytes(pathIn(played, QStringLiteral("Against.par")));
    KeptReview damaged = std::get<KeptReview>(readKeptReview(pathIn(played, ReviewFileName), savedGame));
    damaged.turns.front().board[7 * 16 + 6] = 'Q';
    ASSERT_TRUE(keepReview(pathIn(played, ReviewFileName), savedGame, damaged));
    open(played, QStringLiteral("Against.par"));
    EXPECT_TRUE(played.program.turnsToReview.empty());
    ASSERT_TRUE(played.program.reviewOpening);
    EXPECT_EQ(played.program.reviewOpening->reason, QStringLiteral("the turns kept for this file are damaged"));
}

// A game written by another program opens with its review starting there;
// one opened before its first turn misses nothing.
TEST(ReviewKeeping, AGameWrittenElsewhereIsReviewedFromItsOpening)
{
    ComputerFixture f;
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORBIX_TEST_DATA "/saved_games/classic.par"),
                            pathIn(f, QStringLiteral("Old.par"))));
    open(f, QStringLiteral("Old.par"));
    ASSERT_TRUE(f.program.reviewOpening);
    EXPECT_EQ(f.program.reviewOpening->turn, f.game().turnNumber);
    EXPECT_EQ(f.program.reviewOpening->reason, NoneKept);

    ComputerFixture fresh;
    save(fresh, QStringLiteral("Fresh.par"));
    QFile::remove(pathIn(fresh, ReviewFileName));
    open(fresh, QStringLiteral("Fresh.par"));
    EXPECT_FALSE(fresh.program.reviewOpening);
}
