/*
 * Tests for the game history: the fixed-column line each TurnRecord gives, adding and clearing
 * lines through the program while a HistoryView is told of each change, and printing the history
 * to a text file that the platform then opens. GameFixture supplies a started game, a scripted
 * platform and a temporary folder, and RecordingHistoryView counts the calls it receives.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "game/files/history.h"
#include "game/views/history_view.h"
#include "model/turn_record.h"
#include "turn_helpers.h"

using namespace vorbix;
using namespace vorbix::testing;

TEST(History, LinesStandInTheirFixedColumns)
{
    struct Case {
        const char* shows;
        TurnRecord record;
        const char* line;
    };
    // The clock keeps only its last five characters, so "00:05:07" shows as "05:07". A three-digit
    // turn shifts every later column right by one. The name field is padded to twelve code points,
    // so "Zo" plus an emoji gets nine spaces where "Paul" gets eight.
    const Case cases[] = {
        {"turn 3, Paul, CAT, 12 points, 14,00 at 00:05:07",
         TurnRecord::move(3, QStringLiteral("Paul"), QStringLiteral("CAT"), 12, QStringLiteral("14,00"),
                          QStringLiteral("00:05:07")),
         " 03  Paul        CAT             12    14,00  05:07"},
        {"points below 10 and an average of four characters",
         TurnRecord::move(9, QStringLiteral("Nina"), QStringLiteral("ON"), 4, QStringLiteral("4,00"),
                          QStringLiteral("01:00:09")),
         " 09  Nina        ON              4     4,00   00:09"},
        {"100 points and more, an average of six characters",
         TurnRecord::move(10, QStringLiteral("Mathilda"), QStringLiteral("QUIZZES"), 104, QStringLiteral("104,00"),
                          QStringLiteral("00:59:59")),
         " 10  Mathilda    QUIZZES         104   104,00 59:59"},
        {"a three-digit turn pushes the line right",
         TurnRecord::move(100, QStringLiteral("Paul"), QStringLiteral("AT"), 2, QStringLiteral("5,10"),
                          QStringLiteral("02:00:00")),
         " 100  Paul        AT              2     5,10   00:00"},
        {"a name outside the basic plane keeps the later columns in place",
         TurnRecord::move(3, QStringLiteral("Zo\U0001F600"), QStringLiteral("CAT"), 12, QStringLiteral("14,00"),
                          QStringLiteral("00:05:07")),
         " 03  Zo\U0001F600         CAT             12    14,00  05:07"},
        {"a pass in Classic", TurnRecord::pass(12, QStringLiteral("Nina")), " 12  Nina : skip the turn."},
        {"an exchange in Classic", TurnRecord::twoPlayerExchange(2, QStringLiteral("Peter")),
         " 02  Peter : trade letters off."},
        {"an exchange in Training", TurnRecord::onePlayerExchange(5), " 05  trade letters off."},
        {"a play the computer challenged off", TurnRecord::challenged(4, QStringLiteral("Anne")),
         " 04  Anne : word challenged, turn lost."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(row.record.line(), QString::fromUtf8(row.line));
    }
    // The first case gives 51 UTF-16 units; with no character outside the basic plane, that is
    // also 51 characters.
    EXPECT_EQ(cases[0].record.line().size(), 51);
}

namespace {

struct RecordingHistoryView : HistoryView {
    int changes = 0;
    bool unloaded = false;
    // Counts calls so that the test can expect exactly one notification per added line.
    void historyChanged() override { ++changes; }
    void unloadHistory() override { unloaded = true; }
};

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // "(missing)" tells a file that was never written apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

TEST(History, LinesGoAtTheEndAndClearingUnloadsTheWindow)
{
    GameFixture f;
    f.start(GameMode::Training);
    RecordingHistoryView view;
    f.program.historyView = &view;
    addHistoryLine(f.program, QStringLiteral("first"));
    addHistoryLine(f.program, QStringLiteral("second"));
    EXPECT_EQ(f.game().history, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(f.game().historyCount, 2);
    EXPECT_EQ(view.changes, 2);

    // Clearing empties the lines, sets the count back to 0 and asks the view to unload.
    clearHistory(f.program);
    EXPECT_TRUE(f.game().history.isEmpty());
    EXPECT_EQ(f.game().historyCount, 0);
    EXPECT_TRUE(view.unloaded);
}

TEST(History, PrintWritesAnEmptyLineThenEveryLineAndOpensTheFile)
{
    GameFixture f;
    f.start(GameMode::Training);
    const QString path = QDir(f.folder.path()).filePath(QStringLiteral("histori.txt"));
    printHistory(f.program);
    // Even an empty history is printed as a single leading CR LF.
    EXPECT_EQ(contentsOf(path), QByteArray("\r\n"));

    addHistoryLine(f.program, TurnRecord::onePlayerExchange(1).line());
    addHistoryLine(f.program, QStringLiteral(" 02  Zoë"));
    printHistory(f.program);
    // The second print replaces the file and holds each line in UTF-8 ("Zoë") with a CR LF after
    // it.
    EXPECT_EQ(contentsOf(path), QStringLiteral("\r\n 01  trade letters off.\r\n 02  Zoë\r\n").toUtf8());
    // Each print opens the file once, so two prints give two openings, the last of them this path.
    ASSERT_EQ(f.platform.opened.size(), 2u);
    EXPECT_EQ(f.platform.opened.back(), path);
}

TEST(History, AFileThatCannotBeWrittenGivesAMessageAndOpensNothing)
{
    GameFixture f;
    f.start(GameMode::Training);
    // A folder named histori.txt blocks the write; the queued Ok answers the warning box.
    QDir(f.folder.path()).mkdir(QStringLiteral("histori.txt"));
    f.platform.queueAnswer(MessageAnswer::Ok);
    printHistory(f.program);
    EXPECT_EQ(lastBox(f).text, QStringLiteral("The file ''histori.txt'' can not be written."));
    EXPECT_EQ(lastBox(f).icon, MessageIcon::Warning);
    EXPECT_TRUE(f.platform.opened.empty());
}
