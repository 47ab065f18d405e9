// Faults on the way out: whatever stops a write, the file the player had is
// still there byte for byte, nothing is left behind, the player is told, and
// the same write succeeds once the fault is gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

#include "file_faults.h"
#include "game/files/high_score_listing.h"
#include "game/files/history.h"
#include "game/files/saved_games.h"
#include "game/program/main_window_closing.h"
#include "game/program/new_game.h"
#include "game_fixture.h"
#include "storage/saved_game_file.h"
#include "storage/settings.h"
#include "storage/text_file.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// The score to add; its end time is also given to every line of the generated tables.
const HighScoreEntry Entry{QStringLiteral("Zoë"), QStringLiteral("120"), QStringLiteral("12,00"),
                           QStringLiteral("00:10:00"), QDateTime(QDate(2026, 12, 13), QTime(10, 0))};

QByteArray highScoreTable(int lines)
{
    // Lines P1 to Pn carry scores 1 to n in the format highScoreLine writes for training games,
    // each line ended by CR LF.
    QByteArray table;
    for (int line = 1; line <= lines; ++line)
        table += highScoreLine(GameMode::Training, {QStringLiteral("P%1").arg(line), QString::number(line),
                                                    QStringLiteral("1,00"), QStringLiteral("00:01:00"), Entry.ended})
                     .toUtf8() +
                 "\r\n";
    return table;
}

QString pathIn(const GameFixture& f, const QString& name) { return QDir(f.folder.path()).filePath(name); }

// Gives empty text when no box was shown, so a run with no boxes compares equal to an empty
// string.
QString lastMessage(const GameFixture& f) { return f.platform.shown.empty() ? QString() : f.platform.shown.back().text; }

// One way the program writes a file; `run` does it, answering the boxes a
// failure or a success brings, and checks what the player is told.
struct Writer {
    const char* what;
    QString fileName;
    // Bytes put in the file before each run; a failed write must leave them in place, and a good
    // write must change them.
    QByteArray before;
    std::function<void(GameFixture&, bool failing)> run;
};

const Writer Writers[] = {
    {"the settings when the main window closes", SettingsFileName, "old settings\r\n",
     [](GameFixture& f, bool failing) {
         // A failing close shows the write error box before the box that every close shows, so two
         // answers are queued then and one otherwise.
         if (failing) f.platform.queueAnswer(MessageAnswer::Ok);
         f.platform.queueAnswer(MessageAnswer::Ok);
         EXPECT_EQ(closeMainWindow(f.program), CloseOutcome::EndProgram);
         if (failing) {
             EXPECT_EQ(f.platform.shown.front().text, QStringLiteral("The file ''Option.ret'' can not be written."));
         }
     }},
    {"a saved game written over an older one", QStringLiteral("Game 1.par"), "an older game\r\n",
     [](GameFixture& f, bool failing) {
         f.game().unsavedChanges = true;
         f.platform.queueFile(ChosenFile{pathIn(f, QStringLiteral("Game 1.par")), QStringLiteral("Game 1.par")});
         // A failed save returns false, keeps the unsaved flag and records location "114"; a good
         // save clears the flag and records nothing.
         EXPECT_EQ(saveGame(f.program), !failing);
         EXPECT_EQ(f.game().unsavedChanges, failing);
         EXPECT_EQ(f.program.errorReport.location, failing ? QStringLiteral("114") : QString());
     }},
    {"a score added to the table", QStringLiteral("vorbhi1.ret"), highScoreTable(3),
     [](GameFixture& f, bool failing) { EXPECT_EQ(addHighScore(f.folder.path(), GameMode::Training, Entry), !failing); }},
    {"a table cut back to its best thirty", QStringLiteral("vorbhi1.ret"), highScoreTable(33),
     [](GameFixture& f, bool failing) {
         // The table holds 33 lines, so loading it writes it back cut to thirty, and the failing
         // write is recorded at location "127".
         loadHighScores(f.program, GameMode::Training);
         EXPECT_EQ(f.program.errorReport.location, failing ? QStringLiteral("127") : QString());
     }},
    {"the history printed", QStringLiteral("histori.txt"), "an older history\r\n",
     [](GameFixture& f, bool failing) {
         f.game().history = {QStringLiteral(" 01  trade letters off.")};
         // A failing print shows one box to answer; a good print shows none and opens the written
         // file once on the platform.
         if (failing) f.platform.queueAnswer(MessageAnswer::Ok);
         printHistory(f.program);
         EXPECT_EQ(lastMessage(f), failing ? QStringLiteral("The file ''histori.txt'' can not be written.") : QString());
         EXPECT_EQ(f.platform.opened.size(), failing ? 0u : 1u);
     }},
};

// A fault laid on the file of a writer; it lasts as long as the returned guard.
struct Fault {
    const char* what;
    // lay returns a guard, and the fault lasts until the guard is destroyed, so the test keeps the
    // guard in an inner scope.
    std::function<std::shared_ptr<void>(GameFixture&, const Writer&)> lay;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const Fault Faults[] = {
    {"a folder that cannot be written",
     [](GameFixture& f, const Writer&) -> std::shared_ptr<void> {
         // The folder stays unwritable while this guard lives.
         return std::make_shared<UnwritableFolder>(f.folder.path());
     }},
    {"a full disk", [](GameFixture&, const Writer&) -> std::shared_ptr<void> { return std::make_shared<FullDisk>(); }},
    {"a folder in place of the file",
     [](GameFixture& f, const Writer& writer) -> std::shared_ptr<void> {
         const QString path = pathIn(f, writer.fileName);
         // Swaps the writer's file for a folder that holds a file, so a write that replaced or
         // removed it would disturb kept.txt.
         QFile::remove(path);
         QDir().mkpath(path);
         writeFile(QDir(path).filePath(QStringLiteral("kept.txt")), "kept");
         // The guard owns a null pointer, but its deleter still runs when it is destroyed and
         // removes the folder.
         return std::shared_ptr<void>(nullptr, [path](void*) { QDir(path).removeRecursively(); });
     }},
};

}  // namespace

TEST(WriteFaults, TheOldFileStaysWholeThePlayerIsToldAndTheWriteWorksOnceTheFaultIsGone)
{
    // Every writer meets every fault: five writers times three faults give fifteen runs.
    for (const Writer& writer : Writers)
        for (const Fault& fault : Faults) {
            SCOPED_TRACE(std::string(writer.what) + ", " + fault.what);
            GameFixture f;
            f.start(GameMode::Training);
            // The file gets its old bytes before the fault is laid, and boxes from starting the
            // game are cleared.
            writeFile(pathIn(f, writer.fileName), writer.before);
            f.platform.shown.clear();
            {
                const std::shared_ptr<void> laid = fault.lay(f, writer);
                // The snapshot is taken after the fault is laid, so any difference comes from the
                // failed write alone: a changed file, a new one or a leftover.
                const QMap<QString, QByteArray> before = folderContents(f.folder.path());
                writer.run(f, true);
                EXPECT_EQ(folderContents(f.folder.path()), before);
                // Each queued answer must have been used, so the failure showed its boxes.
                EXPECT_TRUE(f.platform.allAnswersUsed());
            }
            // The failed write must not have ended the game in progress.
            ASSERT_TRUE(f.program.game.has_value());
            f.platform.shown.clear();
            // The error report is reset, so the good run's location checks start clear.
            f.program.errorReport = {};
            writer.run(f, false);
            // With the fault gone, the same write now changes the file's bytes.
            EXPECT_NE(folderContents(f.folder.path()).value(writer.fileName), writer.before);
            EXPECT_TRUE(f.platform.allAnswersUsed());
        }
}

TEST(WriteFaults, AFileThatVanishesAfterTheDialogIsHandledAsTheCommandSays)
{
    GameFixture f;
    f.start(GameMode::Training);
    const QString path = pathIn(f, QStringLiteral("Old.par"));
    const ChosenFile chosen{path, QStringLiteral("Old.par")};

    // Saving over it: the game is written all the same.
    writeFile(path, "an older game\r\n");
    f.platform.queueFile(chosen);
    // The file is removed as soon as the next dialog is answered, so it vanishes between being
    // chosen and being written.
    f.platform.afterNextAnswer = [&] { QFile::remove(path); };
    EXPECT_TRUE(saveGame(f.program));
    // The save recreated the file, and the file parses as a saved game.
    const std::optional<QStringList> lines = readTextLines(path);
    ASSERT_TRUE(lines.has_value());
    EXPECT_TRUE(std::holds_alternative<SavedGame>(parseSavedGame(*lines)));

    // Opening it: "File not found" at the open's trap, and the game in progress stays.
    const GameState inProgress = f.game();
    f.platform.queueFile(chosen);
    f.platform.afterNextAnswer = [&] { QFile::remove(path); };
    openGame(f.program);
    // Opening reports file not found at location "116" and leaves the game in progress unchanged.
    EXPECT_EQ(f.program.errorReport, (ErrorReport{FileNotFound.description, FileNotFound.number, QStringLiteral("116"), {}}));
    EXPECT_EQ(f.game(), inProgress);

    // Deleting it once the player confirmed: it is gone, and the player hears why nothing was deleted.
    writeFile(path, "an older game\r\n");
    f.program.errorReport = {};
    f.platform.queueFile(chosen);
    f.platform.afterNextAnswer = [&] { QFile::remove(path); };
    // Yes confirms the delete, but the file is already gone, so the delete records file not found
    // at location "115".
    f.platform.queueAnswer(MessageAnswer::Yes);
    deleteSavedGame(f.program);
    EXPECT_EQ(f.program.errorReport.location, QStringLiteral("115"));
    EXPECT_EQ(f.program.errorReport.number, FileNotFound.number);
    EXPECT_TRUE(f.platform.allAnswersUsed());
}

TEST(WriteFaults, AGameWhoseSaveFailedIsNeverDropped)
{
    // Each command asks "Do you want to save ?" first; the save then fails.
    const struct {
        const char* what;
        std::function<void(Program&)> command;
    } commands[] = {
        {"closing the main window",
         [](Program& program) { EXPECT_EQ(closeMainWindow(program), CloseOutcome::KeepWindow); }},
        {"New game",
         [](Program& program) {
             newGame(program);
             // New game does not reopen the start dialog after the failed save.
             EXPECT_FALSE(program.startDialogReopened);
         }},
        {"opening another game", [](Program& program) { openGame(program); }},
    };
    for (const auto& row : commands) {
        SCOPED_TRACE(row.what);
        GameFixture f;
        f.start(GameMode::Training);
        const GameState before = f.game();
        f.game().unsavedChanges = true;
        // Yes answers the save question, then the file dialog returns a path inside a folder that
        // was never made, so the save fails.
        f.platform.queueAnswer(MessageAnswer::Yes);
        f.platform.queueFile(ChosenFile{pathIn(f, QStringLiteral("gone/Game.par")), QStringLiteral("Game.par")});
        row.command(f.program);
        // Each command records the failed save at "114", the location saveGame uses.
        EXPECT_EQ(f.program.errorReport.location, QStringLiteral("114"));
        EXPECT_TRUE(f.platform.allAnswersUsed());
        // The unsaved flag stays set; once it is cleared, the game must equal its state before the
        // command, so nothing was replaced or reset.
        EXPECT_TRUE(f.game().unsavedChanges);
        f.game().unsavedChanges = false;
        EXPECT_EQ(f.game(), before);
    }
}
