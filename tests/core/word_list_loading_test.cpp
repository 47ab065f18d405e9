/*
 * Exercises loadWordList against list files written into a temporary folder. Each test sets the
 * choice in the settings, calls the loader, and then reads back the program's word list, error
 * report and missing flag, along with what the scripted platform and the recording shell were
 * asked to show. Generated lists follow a table's ranges line for line, so counts and length bands
 * can be checked exactly. Failed loads are checked both for what they report and for the list they
 * leave in use. The table itself is checked for ranges that follow each other and for
 * wordListFile's bounds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include "dictionary/word_list_files.h"
#include "game/program/program.h"
#include "game/views/shell_view.h"
#include "game/words/word_list_loading.h"
#include "platform/scripted_platform.h"

using namespace vorbix;

namespace {

// Stands in for the shell view and counts only how often the error window is opened.
struct RecordingShell : ShellView {
    int errorWindows = 0;
    void showStartDialog() override {}
    void showErrorWindow() override { ++errorWindows; }
};

// A word of that length spelling the number in letters, so that every entry differs.
QByteArray wordFor(int number, int length)
{
    QByteArray word(length, 'A');
    // Writes base-26 digits of number from the last letter leftward and leaves A in the rest; for
    // number 27 and length 3, 27 % 26 = 1 puts B last, then 27 / 26 = 1 puts B before it, giving
    // ABB.
    for (int at = length - 1; at >= 0 && number > 0; --at, number /= 26) word[at] = static_cast<char>('A' + number % 26);
    return word;
}

// A list that fits the list's table line for line.
QByteArray listText(const WordListFile& file, int lines)
{
    QByteArray text;
    for (int index = 1; index <= lines; ++index) {
        // An entry outside every range defaults to 10 letters, like the long-word tail of the
        // delivered lists.
        int length = 10;
        for (int n = ShortestRangedLength; n <= LongestRangedLength; ++n)
            if (index >= file.ranges[n].first && index <= file.ranges[n].last) length = n;
        text += wordFor(index, length) + "\r\n";
    }
    return text;
}

class LoadWordList : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedPlatform platform;
    // Members are built in declaration order, so the temporary folder exists before its path is
    // given to the program.
    Program program{platform, folder.path()};
    RecordingShell shell;

    // The shell is attached before each test so that error windows are counted.
    void SetUp() override { program.shell = &shell; }

    QString pathOf(int choice) const { return folder.filePath(QString::fromLatin1(WordListFiles[choice - 1].fileName)); }

    void write(int choice, const QByteArray& text) const
    {
        QFile file(pathOf(choice));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Writes a full list for the choice, with as many lines as its table's count.
    void writeWhole(int choice) const { write(choice, listText(WordListFiles[choice - 1], WordListFiles[choice - 1].count)); }

    void load(int choice)
    {
        program.settings.wordListChoice = static_cast<std::uint8_t>(choice);
        loadWordList(program);
    }

    void expectNothingReported() const
    {
        EXPECT_TRUE(platform.shown.empty());
        EXPECT_EQ(shell.errorWindows, 0);
        // An error report equal to a default one means that no error was recorded.
        EXPECT_EQ(program.errorReport, ErrorReport{});
    }

    void expectSpanishInUse() const
    {
        EXPECT_EQ(program.wordList.count(), 13230);
        EXPECT_EQ(program.wordList.ranges(), WordListFiles[2].ranges);
        // The first generated entry is wordFor(1, 2), which is AB, and the last one lies past
        // every range, so it has 10 letters.
        EXPECT_EQ(program.wordList.word(1), "AB");
        EXPECT_EQ(program.wordList.word(13230), wordFor(13230, 10).toStdString());
    }
};

TEST_F(LoadWordList, AWholeFileBecomesTheListInUse)
{
    writeWhole(1);
    load(1);
    expectNothingReported();
    const WordList& list = program.wordList;
    EXPECT_EQ(list.count(), 37021);
    EXPECT_EQ(list.ranges(), WordListFiles[0].ranges);
    EXPECT_EQ(list.word(41).size(), 2u);
    EXPECT_EQ(list.word(42).size(), 3u);
    EXPECT_EQ(list.word(25247).size(), 9u);
    EXPECT_EQ(list.word(25248).size(), 10u);
    // Entry 30000 lies past the nine-letter band, which ends at 25247, so its word has 10 letters.
    EXPECT_TRUE(list.contains(wordFor(30000, 10).toStdString()));
    EXPECT_FALSE(program.wordListMissing);
}

TEST_F(LoadWordList, WithoutADataFolderTheDeliveredListsAreReadWhereThePlayFolderLacksOne)
{
    QTemporaryDir delivered;
    QFile deliveredSpanish(QDir(delivered.path()).filePath(QString::fromLatin1(WordListFiles[2].fileName)));
    ASSERT_TRUE(deliveredSpanish.open(QIODevice::WriteOnly));
    deliveredSpanish.write(listText(WordListFiles[2], WordListFiles[2].count));
    deliveredSpanish.close();
    // Points the program at a second folder of delivered lists; the play folder has no Spanish
    // list yet, so the loader must read this one.
    program.deliveredLists = delivered.path();

    load(3);
    expectSpanishInUse();
    expectNothingReported();

    // A list of the play folder's own comes first.
    write(3, listText(WordListFiles[2], 13229));
    // The play folder's list is one line short, so reporting end of input proves that this file is
    // read and the whole delivered list is not.
    load(3);
    EXPECT_EQ(program.errorReport.number, InputPastEndOfFile.number);
}

TEST_F(LoadWordList, ALineThatIsNotALetterWordIsKeptAsItStands)
{
    QByteArray text = listText(WordListFiles[2], 13230);
    // Only the first line, the word for 1, is replaced, so the count and all other lines stay as
    // generated.
    text.replace("AB\r\n", "Ñu\r\n");
    write(3, text);
    load(3);
    expectNothingReported();
    // The non-letter bytes are stored as read, and nothing is reported.
    EXPECT_EQ(program.wordList.word(1), "Ñu");
}

TEST_F(LoadWordList, AChoiceOutsideTheThreeListsDoesNothing)
{
    writeWhole(1);
    // Choices 0, 4 and 255 fall outside 1 to 3; each one leaves the list empty and reports
    // nothing, even though list 1 is present.
    for (const int choice : {0, 4, 255}) {
        SCOPED_TRACE(choice);
        load(choice);
        EXPECT_EQ(program.wordList.count(), 0);
        expectNothingReported();
    }
}

TEST_F(LoadWordList, AFailedLoadReportsAndKeepsTheListInUseWhole)
{
    // Each row lays one fault on list 1 after Spanish is in use and names the error the load must
    // record.
    const struct {
        const char* what;
        std::function<void()> prepare;
        ErrorCode error;
    } rows[] = {
        {"missing file", [] {}, FileNotFound},
        {"one line short", [this] { write(1, listText(WordListFiles[0], 37020)); }, InputPastEndOfFile},
        {"empty file", [this] { write(1, {}); }, InputPastEndOfFile},
        {"a folder in its place", [this] { ASSERT_TRUE(QDir().mkpath(pathOf(1))); }, PathFileAccessError},
        // Reading the process's own memory from its start fails on Linux.
        {"a read that fails",
         [this] { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), pathOf(1))); }, DeviceIoError},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from an emptied folder that holds only a whole Spanish list, loaded as
        // the list in use, so the failed load of list 1 can be checked against it.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        writeWhole(3);
        load(3);
        row.prepare();
        // What the Spanish load left behind is cleared, so only the failed load is counted.
        platform.shown.clear();
        shell.errorWindows = 0;
        program.wordListMissing = false;
        const bool missing = row.error.number == FileNotFound.number;
        // Only a missing file brings a message box, which needs one queued answer.
        if (missing) platform.queueAnswer(MessageAnswer::Ok);

        load(1);

        expectSpanishInUse();
        EXPECT_EQ(program.errorReport,
                  (ErrorReport{QString::fromLatin1(row.error.description), row.error.number, QStringLiteral("101"), {}}));
        EXPECT_EQ(shell.errorWindows, 1);
        EXPECT_EQ(program.wordListMissing, missing);
        ASSERT_EQ(platform.shown.size(), missing ? 1u : 0u);
        if (missing) {
            // The box gives the error line, then CR LF, then the dictionary message.
            EXPECT_EQ(platform.shown[0].text, QStringLiteral("Erreur n° 53 - 101\r\nThe dictionary can not be loaded. "));
            EXPECT_EQ(platform.shown[0].title, QStringLiteral("Vorbix"));
            EXPECT_EQ(platform.shown[0].icon, MessageIcon::Error);
        }
    }
}

TEST_F(LoadWordList, AMissingListAtStartUpLeavesTheListEmpty)
{
    // At start-up nothing was loaded before, so a missing list leaves the empty default and sets
    // the missing flag.
    platform.queueAnswer(MessageAnswer::Ok);
    load(2);
    EXPECT_TRUE(program.wordListMissing);
    EXPECT_EQ(program.wordList.count(), 0);
    EXPECT_EQ(program.wordList.ranges(), LengthRanges{});
    EXPECT_FALSE(program.wordList.contains("AA"));
}

TEST_F(LoadWordList, AListCutShortAtStartUpKeepsTheWordsRead)
{
    // One round is one line short and the other stops early; the list is reset each round so the
    // first round's words cannot answer for the second.
    for (const int lines : {37020, 3000}) {
        SCOPED_TRACE(lines);
        program.wordList = WordList();
        shell.errorWindows = 0;
        write(1, listText(WordListFiles[0], lines));
        load(1);
        EXPECT_EQ(program.errorReport.number, InputPastEndOfFile.number);
        EXPECT_EQ(shell.errorWindows, 1);
        EXPECT_FALSE(program.wordListMissing);
        const WordList& list = program.wordList;
        EXPECT_EQ(list.count(), lines);
        // The test expects entry 3000 to have five letters and any entry after 25247 to have ten,
        // so it probes the last word read and the first word missing.
        EXPECT_TRUE(list.contains(wordFor(lines, lines > 25247 ? 10 : 5).toStdString()));
        EXPECT_FALSE(list.contains(wordFor(lines + 1, lines > 25247 ? 10 : 5).toStdString()));
        // The finder's ranges reach no further than the words read.
        for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length) {
            const LengthRange whole = WordListFiles[0].ranges[length];
            // A band that starts past the last line read becomes empty, and a band that straddles
            // it is cut there; with 3000 lines, a band from 2000 to 5000 would become 2000 to
            // 3000.
            const LengthRange expected = whole.first > lines ? LengthRange{} : LengthRange{whole.first, std::min(whole.last, lines)};
            EXPECT_EQ(list.ranges()[length], expected) << length;
        }
    }
}

TEST_F(LoadWordList, AnUnreadableFileIsReported)
{
    writeWhole(1);
    QFile::setPermissions(pathOf(1), QFileDevice::Permissions());
    // Clearing every permission can still leave the file readable, as it does for the superuser,
    // so the test skips in that case.
    if (QFileInfo(pathOf(1)).isReadable()) GTEST_SKIP() << "this user reads every file";
    load(1);
    EXPECT_EQ(program.errorReport.number, PermissionDenied.number);
    EXPECT_EQ(shell.errorWindows, 1);
    // Nothing was loaded before, so the failed load leaves the list empty.
    EXPECT_EQ(program.wordList.count(), 0);
}

TEST(WordListFileTable, RangesFollowEachOtherFromTheFirstEntry)
{
    for (const WordListFile& file : WordListFiles) {
        SCOPED_TRACE(file.fileName);
        // Each length's range must begin right after the previous one ends, starting at entry 1,
        // and all ranged entries must fit within the count.
        int next = 1;
        for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length) {
            EXPECT_EQ(file.ranges[length].first, next);
            EXPECT_GE(file.ranges[length].last, file.ranges[length].first);
            next = file.ranges[length].last + 1;
        }
        EXPECT_LE(next, file.count);
    }
    // wordListFile maps choices 1 to 3 onto the table and gives null outside them.
    EXPECT_EQ(wordListFile(2), &WordListFiles[1]);
    EXPECT_EQ(wordListFile(0), nullptr);
    EXPECT_EQ(wordListFile(4), nullptr);
}

}  // namespace
