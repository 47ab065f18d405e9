/*
 * Checks closeMainWindow and the commands that may ask to save first: the questions asked, which
 * outcome keeps or closes the window or ends the program, and that a cancelled save dialog changes
 * nothing. The fixture fills the program's shell and view with recorders, so start dialogs, tool
 * window closings and each closing of the window through the view can be counted.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <functional>

#include "game/files/saved_games.h"
#include "game/program/main_window_closing.h"
#include "game/program/new_game.h"
#include "game/views/game_view.h"
#include "game/views/shell_view.h"
#include "game_fixture.h"

using namespace vorbix;
using vorbix::testing::GameFixture;

namespace {

struct RecordingShell : ShellView {
    int startDialogs = 0;
    int toolWindowClosings = 0;
    void showStartDialog() override { ++startDialogs; }
    void showErrorWindow() override {}
    void closeToolWindows() override { ++toolWindowClosings; }
};

// Closing the window runs the closing rules, as the real window does.
struct RecordingView : GameView {
    Program* program = nullptr;
    std::vector<CloseOutcome> closings;
    void displayChanged() override {}
    void showWindow() override {}
    void moveFocusToSink() override {}
    // program must be set before the window is closed through the view.
    void closeWindow() override { closings.push_back(closeMainWindow(*program)); }
};

const QString SaveQuestion = QStringLiteral("Do you want to save ?      ");

struct ClosingFixture : GameFixture {
    RecordingShell shell;
    RecordingView view;
    ClosingFixture()
    {
        program.shell = &shell;
        start(GameMode::Training);
        // closeWindow calls back into the closing rules through this pointer.
        view.program = &program;
        program.view = &view;
    }
};

}  // namespace

TEST(MainWindowClosing, UnsavedTurnAsksToSaveAndCancelKeepsTheWindow)
{
    ClosingFixture f;
    f.game().unsavedChanges = true;
    f.platform.queueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(closeMainWindow(f.program), CloseOutcome::KeepWindow);
    EXPECT_EQ(f.platform.shown.back().text, SaveQuestion);
    EXPECT_EQ(f.platform.shown.back().buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(QFile::exists(f.program.settingsPath())) << "the settings are written even when the closing is cancelled";

    f.platform.queueAnswer(MessageAnswer::No);
    // Answering No goes on to end the program without saving.
    EXPECT_EQ(closeMainWindow(f.program), CloseOutcome::EndProgram);
}

TEST(MainWindowClosing, CancelledSaveDialogKeepsTheWindowAndTheUnsavedMark)
{
    ClosingFixture f;
    f.game().unsavedChanges = true;
    f.platform.queueAnswer(MessageAnswer::Yes);
    // nullopt: the save file dialog is cancelled.
    f.platform.queueFile(std::nullopt);
    EXPECT_EQ(closeMainWindow(f.program), CloseOutcome::KeepWindow);
    EXPECT_TRUE(f.game().unsavedChanges);
    // saveCancelled is not left set once the closing returns.
    EXPECT_FALSE(f.program.display.saveCancelled);
}

TEST(MainWindowClosing, NothingUnsavedAsksToQuitWithAnEmptyTitle)
{
    ClosingFixture f;
    f.platform.queueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(closeMainWindow(f.program), CloseOutcome::KeepWindow);
    EXPECT_EQ(f.platform.shown.back().text, QStringLiteral("Quit the game ?"));
    EXPECT_TRUE(f.platform.shown.back().title.isEmpty());
    // Ok is the answer that quits.
    f.platform.queueAnswer(MessageAnswer::Ok);
    EXPECT_EQ(closeMainWindow(f.program), CloseOutcome::EndProgram);
}

TEST(MainWindowClosing, NewGameWithoutSavingShowsTheStartDialogAndClosesWithoutAQuestion)
{
    ClosingFixture f;
    f.game().unsavedChanges = true;
    f.platform.queueAnswer(MessageAnswer::No);
    newGame(f.program);
    EXPECT_EQ(f.shell.startDialogs, 1);
    EXPECT_EQ(f.shell.toolWindowClosings, 1) << "the dictionary window and the word finder close";
    ASSERT_EQ(f.view.closings.size(), 1u);
    // The closing asked for by the new game goes through without a second question.
    EXPECT_EQ(f.view.closings[0], CloseOutcome::CloseWindow);
    EXPECT_EQ(f.platform.shown.size(), 1u) << "only the save question";
    EXPECT_EQ(f.platform.shown.back().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(f.program.startDialogReopened);
}

TEST(MainWindowClosing, CancelledSaveDialogKeepsTheGameInProgressWhateverAskedToSave)
{
    const struct {
        const char* what;
        std::function<void(Program&)> command;
    } commands[] = {
        {"closing the main window",
         [](Program& program) { EXPECT_EQ(closeMainWindow(program), CloseOutcome::KeepWindow); }},
        {"New game", [](Program& program) { newGame(program); }},
        {"opening another game", [](Program& program) { openGame(program); }},
    };
    for (const auto& row : commands) {
        SCOPED_TRACE(row.what);
        ClosingFixture f;
        // before is taken while nothing is unsaved, so the mark is cleared again ahead of the
        // final comparison.
        const GameState before = f.game();
        f.game().unsavedChanges = true;
        f.platform.queueAnswer(MessageAnswer::Yes);
        f.platform.queueFile(std::nullopt);

        EXPECT_NO_THROW(row.command(f.program)) << "no dialog follows the cancelled one";

        ASSERT_FALSE(f.platform.shown.empty());
        // The save file dialog is the last box shown: nothing came after its cancel.
        EXPECT_EQ(f.platform.shown.back().kind, ShownBox::Kind::SaveFile);
        EXPECT_EQ(f.shell.startDialogs, 0);
        EXPECT_TRUE(f.view.closings.empty());
        EXPECT_FALSE(f.program.startDialogReopened);
        EXPECT_TRUE(f.game().unsavedChanges);
        f.game().unsavedChanges = false;
        // Apart from the unsaved mark, the game is exactly as it was before the command.
        EXPECT_EQ(f.game(), before);
    }
}
