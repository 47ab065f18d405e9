/*
 * Tests the settings file, a thirteen-line record that writeSettings writes and readSettings reads
 * back, and which a failed read replaces with startupDefaults after one error box. Each test gets
 * its own temporary folder, so the file is absent until a test writes it, and a scripted platform
 * that records every box shown and hands out queued answers. The helper readExpectingFailure
 * queues the Ok that the error box takes and checks that box. The cases cover a round trip, the
 * exact bytes, the file delivered with the game, damaged lines, line endings, paths that cannot be
 * written and Windows code page names.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "game/program/settings_reading.h"
#include "platform/scripted_platform.h"
#include "storage/settings.h"
#include "storage/text_file.h"

using namespace vorbix;

namespace {

// The exact text of the one box shown for a failed read; the doubled single quotes are part of the
// expected text.
const QString LoadFailure = QStringLiteral("The files ''Option.ret'' can not be loaded.");

class SettingsFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedPlatform platform;
    QString path() const { return folder.filePath(SettingsFileName); }

    // Writes the bytes as given, with no line-ending or encoding change, so a test can lay down
    // LF-only or non-UTF-8 content that writeTextLines would not produce.
    void writeRaw(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT can only be used in a function
    // returning void.
    QByteArray readRaw() const
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The Ok is queued before reading because the error box takes an answer; the count of exactly
    // one box means a caller reading twice must clear platform.shown first.
    Settings readExpectingFailure()
    {
        platform.queueAnswer(MessageAnswer::Ok);
        const Settings settings = readSettings(platform, path());
        EXPECT_EQ(platform.shown.size(), 1u);
        EXPECT_EQ(platform.shown.back().text, LoadFailure);
        EXPECT_EQ(platform.shown.back().title, QStringLiteral("Vorbix"));
        EXPECT_EQ(platform.shown.back().icon, MessageIcon::Error);
        return settings;
    }
};

// Every field differs from startupDefaults, so a round trip that fell back on the defaults or lost
// one field would fail; the names add quotes, a comma, edge spaces and non-ASCII letters, and the
// bonus is negative.
Settings customSettings()
{
    Settings settings;
    settings.trainingName = QStringLiteral("Zoé, \"la\" reine");
    settings.classicName1 = QStringLiteral("  Anne");
    settings.classicName2 = QStringLiteral("Bob ");
    settings.duplicateName1 = QStringLiteral("Çà");
    settings.duplicateName2 = QStringLiteral("X");
    settings.wordChecking = 2;
    settings.wordListChoice = 3;
    settings.boardColour = 4;
    settings.timingOn = 1;
    settings.reminder1 = QStringLiteral("03:00");
    settings.reminder2 = QStringLiteral("03:30");
    settings.soundOn = 1;
    settings.sevenTileBonus = -100;
    return settings;
}

}  // namespace

TEST_F(SettingsFile, WrittenThenReadGivesTheSameRecord)
{
    const Settings written = customSettings();
    ASSERT_TRUE(writeSettings(written, path()));
    EXPECT_EQ(readSettings(platform, path()), written);
    EXPECT_TRUE(platform.shown.empty());
}

// The two switch lines carry text after their digit, and each of the thirteen lines ends in CR LF,
// the last one included.
TEST_F(SettingsFile, DefaultsAreWrittenAsThirteenCrLfLines)
{
    ASSERT_TRUE(writeSettings(startupDefaults, path()));
    EXPECT_EQ(readRaw(), QByteArray("Paul\r\nNina\r\nPeter\r\nDanny\r\nMathilda\r\n1\r\n1\r\n1\r\n0 AlarmOK\r\n"
                                    "00:00\r\n00:00\r\n0 Son oui non\r\n50\r\n"));
}

// The option file shipped in the data folder must match the defaults' write byte for byte.
TEST_F(SettingsFile, DeliveredFileIsWhatTheProgramWritesForTheDefaults)
{
    ASSERT_TRUE(writeSettings(startupDefaults, path()));
    QFile delivered(QStringLiteral(VORBIX_DATA "/option.ret"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    EXPECT_EQ(delivered.readAll(), readRaw());
}

TEST_F(SettingsFile, MissingFileGivesStartupDefaultsAndOneMessage)
{
    EXPECT_EQ(readExpectingFailure(), startupDefaults);
}

// Each case spoils one line of a good record; any single fault turns the whole record into
// startupDefaults rather than only that field. The lines hold the five names at 0 to 4, then word
// checking, word list, board colour, timing, the two reminders, sound and the bonus at 12.
TEST_F(SettingsFile, ShortOrDamagedFileGivesDefaultsForEveryField)
{
    const QStringList good = settingsLines(customSettings());
    struct Case {
        const char* what;
        QStringList lines;
    };
    QStringList twelve = good;
    twelve.removeLast();
    QStringList textNumber = good;
    textNumber[6] = QStringLiteral("French");
    QStringList tooLarge = good;
    // 256 is one past the largest value a byte holds.
    tooLarge[7] = QStringLiteral("256");
    QStringList letterSwitch = good;
    letterSwitch[8] = QStringLiteral("x AlarmOK");
    QStringList emptySound = good;
    emptySound[11] = QString();
    QStringList bigBonus = good;
    bigBonus[12] = QStringLiteral("40000");
    const std::vector<Case> cases{{"twelve lines", twelve},          {"text where a number stands", textNumber},
                                  {"a byte out of range", tooLarge}, {"a switch that is not a digit", letterSwitch},
                                  {"an empty switch line", emptySound}, {"a bonus out of range", bigBonus}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared on each pass because readExpectingFailure expects exactly one box.
        platform.shown.clear();
        ASSERT_TRUE(writeTextLines(path(), c.lines));
        EXPECT_EQ(readExpectingFailure(), startupDefaults);
    }
}

// Only the first character of a switch line counts: trailing text is ignored, and a bare digit
// with nothing after it is read too.
TEST_F(SettingsFile, SwitchLinesAreReadFromTheirFirstDigit)
{
    QStringList lines = settingsLines(startupDefaults);
    lines[8] = QStringLiteral("1 anything at all");
    lines[11] = QStringLiteral("1");
    ASSERT_TRUE(writeTextLines(path(), lines));
    const Settings settings = readSettings(platform, path());
    EXPECT_EQ(settings.timingOn, 1);
    EXPECT_EQ(settings.soundOn, 1);
}

// The reader does not check values against their allowed sets: word list 7 and a reminder that is
// not a time are kept unchanged and show no box.
TEST_F(SettingsFile, ValuesOutsideTheListedSetsAreKeptAsRead)
{
    QStringList lines = settingsLines(startupDefaults);
    lines[6] = QStringLiteral("7");
    lines[9] = QStringLiteral("not a time");
    ASSERT_TRUE(writeTextLines(path(), lines));
    const Settings settings = readSettings(platform, path());
    EXPECT_EQ(settings.wordListChoice, 7);
    EXPECT_EQ(settings.reminder1, QStringLiteral("not a time"));
}

// Bare LF line ends split lines the same way: the third line gives classicName2 and the last gives
// the bonus.
TEST_F(SettingsFile, LfOnlyFileReadsLikeCrLf)
{
    writeRaw("A\nB\nC\nD\nE\n2\n2\n3\n1 AlarmOK\n01:00\n02:00\n0 Son oui non\n75\n");
    const Settings settings = readSettings(platform, path());
    EXPECT_EQ(settings.classicName2, QStringLiteral("C"));
    EXPECT_EQ(settings.sevenTileBonus, 75);
    EXPECT_TRUE(platform.shown.empty());
}

TEST_F(SettingsFile, UnwritableDirectoryIsReportedAsAFailedWrite)
{
    // A regular file where the directory should be cannot be written into, not even by root.
    const QString notADirectory = folder.filePath(QStringLiteral("plain"));
    QFile blocker(notADirectory);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(writeSettings(startupDefaults, QDir(notADirectory).filePath(SettingsFileName)));
}

TEST_F(SettingsFile, DirectoryInPlaceOfTheFileIsRefusedAndKept)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(SettingsFileName));
    EXPECT_FALSE(writeSettings(startupDefaults, path()));
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(readExpectingFailure(), startupDefaults);
}

// The lines come from a default-built record, so the two replacements only take effect because it
// holds the names Paul and Nina. Those names are swapped for single bytes that are not valid
// UTF-8, and the reader is expected to turn them into the accented names below without showing any
// box.
TEST_F(SettingsFile, NamesWrittenInTheWindowsCodePageKeepTheirAccents)
{
    QStringList lines = settingsLines(Settings{});
    QByteArray bytes;
    for (QString line : lines) bytes += line.toUtf8() + "\r\n";
    bytes.replace("Paul\r\n", "Jos\xe9\r\n");
    bytes.replace("Nina\r\n", "Zo\xeb \x80\r\n");
    writeRaw(bytes);
    const Settings settings = readSettings(platform, path());
    EXPECT_TRUE(platform.shown.empty());
    EXPECT_EQ(settings.trainingName, QStringLiteral("José"));
    EXPECT_EQ(settings.classicName1, QStringLiteral("Zoë €"));
}
