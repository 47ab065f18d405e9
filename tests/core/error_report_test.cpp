/*
 * Tests error reporting. reportError records the latest error and asks the shell for an error
 * window, errorReportText lays a report out, countErrorWindow decides when consecutive error
 * windows end the program, and the download of a missing word list is offered and addressed. The
 * fixture attaches a recording shell to a Program built on a scripted platform and a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "game/program/error_report.h"
#include "game/program/program.h"
#include "game/views/shell_view.h"
#include "platform/scripted_platform.h"

using namespace vorbix;

namespace {

// Counts the error windows requested so tests can check that each report opens one.
struct RecordingShell : ShellView {
    int errorWindows = 0;
    void showStartDialog() override {}
    void showErrorWindow() override { ++errorWindows; }
};

class ErrorReporting : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedPlatform platform;
    Program program{platform, folder.path()};
    RecordingShell shell;

    void SetUp() override { program.shell = &shell; }
};

TEST_F(ErrorReporting, AReportRecordsTheErrorAndOpensTheWindow)
{
    // The second report replaces the first, with number 62 for input past the end of a file. No
    // message box goes through the platform.
    reportError(program, FileNotFound, QStringLiteral("101"));
    reportError(program, InputPastEndOfFile, QStringLiteral("118"));
    EXPECT_EQ(program.errorReport, (ErrorReport{QStringLiteral("Input past end of file"), 62, QStringLiteral("118"), {}}));
    EXPECT_EQ(shell.errorWindows, 2);
    EXPECT_TRUE(platform.shown.empty());
}

TEST(ErrorReportText, HasFiveLinesOfParts)
{
    const ErrorReport report{QStringLiteral("File not found"), 53, QStringLiteral("101"), {}};
    EXPECT_EQ(errorReportText(report),
              QStringLiteral("Error n° 53\r\n\r\nInternal: 101\r\n\r\nError:\r\nFile not found"));
}

TEST_F(ErrorReporting, TheThirdWindowInARowEndsTheProgram)
{
    // With windowClosed false, each call counts another window in a row, and the third returns
    // true.
    program.windowClosed = false;
    EXPECT_FALSE(countErrorWindow(program));
    EXPECT_FALSE(countErrorWindow(program));
    EXPECT_TRUE(countErrorWindow(program));
}

TEST_F(ErrorReporting, AClosedWindowKeepsTheNextErrorFromCounting)
{
    program.windowClosed = false;
    EXPECT_FALSE(countErrorWindow(program));
    EXPECT_FALSE(countErrorWindow(program));
    // A closed window makes the next call return false and clears the flag without raising
    // errorCount above 2, so the call after it is the third.
    program.windowClosed = true;
    EXPECT_FALSE(countErrorWindow(program));
    EXPECT_FALSE(program.windowClosed);
    EXPECT_EQ(program.errorCount, 2);
    EXPECT_TRUE(countErrorWindow(program));
}

TEST_F(ErrorReporting, TheDownloadIsOfferedForAListMissingAtStartUp)
{
    // The download is offered only when the list is missing during start-up.
    const struct {
        bool missing, startup, offered;
    } rows[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.missing << row.startup);
        program.wordListMissing = row.missing;
        program.startupPhase = row.startup;
        EXPECT_EQ(downloadOffered(program), row.offered);
    }
}

TEST(DownloadAddress, NamesTheArchiveOfTheChosenList)
{
    // Lists 1 to 3 map to their archives; any other number gives an empty address.
    EXPECT_EQ(downloadAddress(1), MakerSite + QStringLiteral("/remplace/replace1.zip"));
    EXPECT_EQ(downloadAddress(2), MakerSite + QStringLiteral("/remplace/replace2.zip"));
    EXPECT_EQ(downloadAddress(3), MakerSite + QStringLiteral("/remplace/replace3.zip"));
    EXPECT_EQ(downloadAddress(0), QString());
    EXPECT_EQ(downloadAddress(4), QString());
}

}  // namespace
