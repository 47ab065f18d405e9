#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "computer_fixture.h"
#include "game/files/saved_games.h"
#include "game/program/game_start.h"
#include "game/turns/end_game.h"
#include "storage/high_scores.h"
#include "storage/own_settings.h"
#include "storage/settings.h"
#include "storage/text_file.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

ChosenFile fileIn(const GameFixture& f, const QString& name) { return {QDir(f.folder.path()).filePath(name), name}; }

void save(GameFixture& f, const QString& name)
{
    f.platform.queueFile(fileIn(f, name));
    ASSERT_TRUE(saveGame(f.program));
}

// Opens the file over the game in progress and answers its summary.
void open(GameFixture& f, const QString& name)
{
    f.platform.queueFile(fileIn(f, name));
    f.platform.queueAnswer(MessageAnswer::Ok);
    openGame(f.program);
}

// Anne has skipped and the computer has laid a word: Anne is to move.
void playOneRound(ComputerFixture& f)
{
    f.setRacks("EEEEEEE", "CATSVVW");
    f.passToTheComputer();
    f.platform.advance(2000);
    ASSERT_GT(f.game().player2.score, 0);
}

}  // namespace

// The file of a game against the computer is a two-person game's, line for
// line; the program's own settings know it by its bytes, so a copy keeps the
// computer and an edited file, like any other, opens as a game of two persons.
TEST(ComputerRecords, ASavedGameKnowsTheComputerByItsBytes)
{
    ComputerFixture f(ComputerLevel::Beginner);
    playOneRound(f);
    save(f, QStringLiteral("Against.par"));
    const GameState played = f.game();
    f.game().computer = {};
    save(f, QStringLiteral("Two.par"));
    const QByteArray bytes = *readFileBytes(fileIn(f, QStringLiteral("Against.par")).path);
    EXPECT_EQ(bytes, *readFileBytes(fileIn(f, QStringLiteral("Two.par")).path))
        << "the file holds no trace of the computer";

    QFile::copy(fileIn(f, QStringLiteral("Against.par")).path, fileIn(f, QStringLiteral("Copy.par")).path);
    const QByteArray edited = bytes + " 02  Anne : skip the turn.\r\n";
    replaceFile(fileIn(f, QStringLiteral("Edited.par")).path, edited);
    QFile::copy(QStringLiteral(VORBIX_TEST_DATA "/saved_games/classic.par"), fileIn(f, QStringLiteral("Old.par")).path);

    struct Case {
        const char* file;
        std::optional<ComputerLevel> computer;
    };
    const Case cases[] = {
        {"Against.par", ComputerLevel::Beginner},
        {"Copy.par", ComputerLevel::Beginner},
        {"Edited.par", std::nullopt},
        {"Old.par", std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        open(f, QString::fromLatin1(row.file));
        EXPECT_EQ(f.game().computer[ComputerPlayer], row.computer);
        EXPECT_FALSE(f.game().computer[1].has_value());
        EXPECT_EQ(rackHidden(f.game(), 2), row.computer.has_value());
    }
    open(f, QStringLiteral("Against.par"));
    EXPECT_EQ(f.game().player2, played.player2);
    EXPECT_EQ(f.game().history, played.history);
}

// A helped game stays helped when reopened, its file as any other; a game
// saved unhelped opens unhelped over a helped one.
TEST(ComputerRecords, AReopenedGameKeepsItsHelp)
{
    ComputerFixture f(ComputerLevel::Club);
    playOneRound(f);
    save(f, QStringLiteral("Alone.par"));
    const QByteArray alone = *readFileBytes(fileIn(f, QStringLiteral("Alone.par")).path);
    f.game().helped = true;
    f.game().turnNumber = 3;
    save(f, QStringLiteral("Helped.par"));
    open(f, QStringLiteral("Alone.par"));
    EXPECT_FALSE(f.game().helped);
    open(f, QStringLiteral("Helped.par"));
    EXPECT_TRUE(f.game().helped);
    EXPECT_EQ(f.game().computer[ComputerPlayer], ComputerLevel::Club);
    open(f, QStringLiteral("Alone.par"));
    EXPECT_FALSE(f.game().helped);
    EXPECT_EQ(*readFileBytes(fileIn(f, QStringLiteral("Alone.par")).path), alone);
}

// The record lives in the game's own folder whatever folder a game is saved
// in: a game saved among the player's documents, then moved there, still
// opens against the computer, and nothing is written beside it.
TEST(ComputerRecords, AGameSavedOutsideTheGamesFolderKeepsTheComputer)
{
    ComputerFixture f(ComputerLevel::Club);
    playOneRound(f);
    const QTemporaryDir documents;
    const QDir elsewhere(documents.path());
    f.platform.queueFile(ChosenFile{elsewhere.filePath(QStringLiteral("Against.par")), QStringLiteral("Against.par")});
    ASSERT_TRUE(saveGame(f.program));
    ASSERT_TRUE(elsewhere.mkdir(QStringLiteral("Kept")));
    const QString moved = elsewhere.filePath(QStringLiteral("Kept/Against.par"));
    ASSERT_TRUE(QFile::rename(elsewhere.filePath(QStringLiteral("Against.par")), moved));

    f.game().computer = {};
    f.platform.queueFile(ChosenFile{moved, QStringLiteral("Against.par")});
    f.platform.queueAnswer(MessageAnswer::Ok);
    openGame(f.program);
    EXPECT_EQ(f.game().computer[ComputerPlayer], ComputerLevel::Club);
    EXPECT_TRUE(rackHidden(f.game(), 2));
    EXPECT_EQ(QDir(elsewhere.filePath(QStringLiteral("Kept"))).entryList(QDir::Files), QStringList{QStringLiteral("Against.par")});
    EXPECT_TRUE(QFileInfo::exists(QDir(f.folder.path()).filePath(OwnSettingsFileName)));
}

// A game saved while the computer was to move opens to its turn, which it plays.
TEST(ComputerRecords, AGameOpenedOnTheComputersTurnGoesOn)
{
    ComputerFixture f;
    f.setRacks("EEEEEEE", "CATSVVW");
    f.passToTheComputer();
    save(f, QStringLiteral("Its turn.par"));

    GameFixture other;
    QFile::copy(fileIn(f, QStringLiteral("Its turn.par")).path, fileIn(other, QStringLiteral("Its turn.par")).path);
    QFile::copy(dataFilePath(f.folder.path(), OwnSettingsFileName),
                dataFilePath(other.folder.path(), OwnSettingsFileName));
    other.program.wordList = f.program.wordList;
    other.program.waitForWordGraph = true;
    other.start(GameMode::Classic);
    open(other, QStringLiteral("Its turn.par"));
    EXPECT_EQ(other.game().currentPlayer, 2);
    other.platform.advance(2000);
    EXPECT_EQ(other.game().player2.score, 12);
    EXPECT_EQ(other.game().currentPlayer, 1);
}

// Whoever wins, the Classic table takes the person's name and score only.
TEST(ComputerRecords, OnlyThePersonsScoreEntersTheHighScores)
{
    struct Case {
        const char* shows;
        int person;
        int computer;
        const char* entered;
    };
    const Case cases[] = {
        {"the person wins", 120, 80, " Anne         120  "},
        {"the computer wins", 80, 120, " Anne         80   "},
        {"a draw", 100, 100, " Anne         100  "},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        ComputerFixture f;
        f.game().player1.score = row.person;
        f.game().player2.score = row.computer;
        f.game().endReason = 22;
        EXPECT_FALSE(rackHidden(f.game(), 2)) << "the boxes of the result stand over its rack";
        f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueAnswer(MessageAnswer::Yes);
        endGame(f.program);
        QFile table(highScorePath(f.folder.path(), GameMode::Classic));
        ASSERT_TRUE(table.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(table.readAll()).mid(22, 19), QString::fromLatin1(row.entered));
    }
}

// Ticked, the Classic panel starts a game against the computer under the
// second box's name; the person's second name stays the default one, and
// the tick and the level are remembered in the program's own file, not in option.ret.
TEST(ComputerRecords, TheStartDialogsTickStartsAGameAgainstTheComputer)
{
    GameFixture f;
    NameBoxes boxes{QStringLiteral("Paul"), QStringLiteral("Nina"), QStringLiteral("Peter"), QStringLiteral("Danny"),
                    QStringLiteral("Mathilda")};
    const ComputerBox ticked{true, ComputerLevel::Expert, QStringLiteral("Computer")};

    auto played = playFromStartDialog(GameMode::Classic, boxes, f.program.settings, f.platform, ticked);
    ASSERT_TRUE(std::holds_alternative<GameStart>(played));
    EXPECT_EQ(std::get<GameStart>(played).name2, QStringLiteral("Computer"));
    EXPECT_EQ(std::get<GameStart>(played).computer, ComputerLevel::Expert);
    EXPECT_EQ(f.program.settings.classicName2, QStringLiteral("Peter"));

    played = playFromStartDialog(GameMode::Classic, boxes, f.program.settings, f.platform, {});
    EXPECT_EQ(std::get<GameStart>(played).name2, QStringLiteral("Peter"));
    EXPECT_FALSE(std::get<GameStart>(played).computer.has_value());
    played = playFromStartDialog(GameMode::Duplicate, boxes, f.program.settings, f.platform, ticked);
    EXPECT_FALSE(std::get<GameStart>(played).computer.has_value()) << "only Classic has the tick";
    played = playFromStartDialog(GameMode::Classic, boxes, f.program.settings, f.platform,
                                 {true, ComputerLevel::Club, QString()});
    ASSERT_TRUE(std::holds_alternative<EmptyNameBox>(played));
    EXPECT_EQ(std::get<EmptyNameBox>(played).box, 2);

    EXPECT_EQ(computerBoxFrom(f.folder.path()).ticked, false);
    rememberComputerBox(f.folder.path(), {true, ComputerLevel::Beginner, QString()});
    const ComputerBox remembered = computerBoxFrom(f.folder.path());
    EXPECT_TRUE(remembered.ticked);
    EXPECT_EQ(remembered.level, ComputerLevel::Beginner);
    EXPECT_FALSE(QFile::exists(f.program.settingsPath()));
    ASSERT_TRUE(writeSettings(f.program.settings, f.program.settingsPath()));
    EXPECT_EQ(readTextLines(f.program.settingsPath())->size(), 13);
}

// The program's own file damaged: the start dialog opens unticked at Club. A
// folder in its place: a game against the computer is saved all the same, and
// the error window tells that later runs will open it as a game of two persons.
TEST(ComputerRecords, AnOwnSettingsFileThatCannotBeReadOrWrittenDoesNoHarm)
{
    ComputerFixture f(ComputerLevel::Expert);
    const QString own = dataFilePath(f.folder.path(), OwnSettingsFileName);
    replaceFile(own, QByteArray("\xff[startDialog\nplayAgainstComputer=maybe\ncomputerLevel=Master\n"));
    EXPECT_FALSE(computerBoxFrom(f.folder.path()).ticked);
    EXPECT_EQ(computerBoxFrom(f.folder.path()).level, ComputerLevel::Club);

    QFile::remove(own);
    ASSERT_TRUE(QDir(f.folder.path()).mkdir(OwnSettingsFileName));
    playOneRound(f);
    save(f, QStringLiteral("Against.par"));
    EXPECT_TRUE(QFile::exists(fileIn(f, QStringLiteral("Against.par")).path));
    EXPECT_EQ(f.program.errorReport.location, QStringLiteral("114"));
    EXPECT_TRUE(f.program.errorReport.reason.contains(OwnSettingsFileName));
    EXPECT_TRUE(QFileInfo(own).isDir()) << "the folder stays";
}
