/*
 * Tests for high-score tables. highScoreLine formats a finished game as a fixed-column line,
 * addHighScore appends it, and loadHighScores ranks the lines, builds the numbered lines shown,
 * counts the lines read and may cut the file back to its best thirty. HighScoreFolder gives each
 * case a temporary folder, a scripted platform and a Program rooted in that folder, plus helpers
 * that write or read one mode's table directly. Further tests cover notes kept in the program's
 * own settings file, tables that cannot be read or do not exist, deletion behind a yes/no
 * question, and lines stored as single-byte accented text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <string>

#include "game/files/high_score_listing.h"
#include "game/program/program.h"
#include "model/average.h"
#include "platform/scripted_platform.h"

using namespace vorbix;

namespace {

// Every entry shares this end time, so the date and time columns of the expected text never vary.
const QDateTime Ended(QDate(2026, 3, 7), QTime(21, 4));

// Members are initialised in declaration order, so folder exists before program is built with its
// path.
struct HighScoreFolder {
    QTemporaryDir folder;
    ScriptedPlatform platform;
    Program program{platform, folder.path()};

    QString path(GameMode mode = GameMode::Training) const { return highScorePath(folder.path(), mode); }

    // A failed ASSERT here returns only from this helper, so the calling test keeps running.
    void write(const QByteArray& bytes, GameMode mode = GameMode::Training) const
    {
        QFile file(path(mode));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(GameMode mode = GameMode::Training) const
    {
        QFile file(path(mode));
        // A missing or unreadable table reads as empty bytes, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A stored line as the end of a game writes it; the name tells the lines apart.
QString line(const QString& points, const QString& name)
{
    // The average is stored with a comma, the way a game records it; the listing shows it with a
    // point, as "1.50".
    return highScoreLine(GameMode::Training, {name, points, QStringLiteral("1,50"), QStringLiteral("00:20:00"), Ended});
}

QByteArray withBreaks(const QStringList& lines, const char* lineBreak = "\r\n")
{
    QByteArray bytes;
    // Each line gets the break, including the last, so the bytes end with lineBreak.
    for (const QString& text : lines) bytes += text.toUtf8() + lineBreak;
    return bytes;
}

// Rebuilds the listing loadHighScores should show: the rank is zero-padded to three digits (1
// becomes "001"), followed by ten characters of the name and five of the points taken from each
// stored line.
QStringList listed(const QStringList& lines)
{
    QStringList shown;
    // Every line here is a Training line of line() below: its name from character 23, its points from 36.
    for (int rank = 1; rank <= lines.size(); ++rank)
        shown << QStringLiteral("%1  07/03/26  21:04   %2   %3     1.50     00:20   Training.")
                     .arg(rank, 3, 10, QLatin1Char('0'))
                     .arg(lines[rank - 1].mid(23, 10), lines[rank - 1].mid(36, 5));
    return shown;
}

// saved is default-constructed before the constructor body runs, so it holds the old default
// locale. The destructor then puts that locale back for later tests.
class PinnedLocale {
public:
    explicit PinnedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~PinnedLocale() { QLocale::setDefault(saved); }

private:
    QLocale saved;
};

}  // namespace

TEST(HighScores, EntryLineHasFixedColumnsAndStoresTheAverageWithAPoint)
{
    // These locales use a decimal comma or non-Latin digits, and the stored line must still come
    // out identical, with ASCII digits and a point.
    for (const QLocale& locale :
         {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran)}) {
        SCOPED_TRACE(locale.name().toStdString());
        PinnedLocale pinned(locale);
        // The duration "01:05:42" is stored as its first five characters, "01:05".
        const HighScoreEntry entry{QStringLiteral("Paul"), QStringLiteral("312"), formatAverage(28.36),
                                   QStringLiteral("01:05:42"), Ended};
        EXPECT_EQ(highScoreLine(GameMode::Training, entry),
                  QStringLiteral("312  07/03/26  21:04   Paul         312   28.36   01:05 Training."));
    }
}

TEST(HighScores, ColumnsCountCharactersAndEveryModeHasItsLabel)
{
    // A name of ten characters, one of them outside the basic plane.
    const QString name = QStringLiteral("Zo\U0001F600abcdefg");
    // Zo, one emoji and seven letters make ten code points. Because the u32string is indexed by
    // code point, the name field is the 14 characters from index 22: a space, the name and three
    // spaces. The points keep their minus sign.
    const HighScoreEntry entry{name, QStringLiteral("-7"), QStringLiteral("0,70"), QStringLiteral("00:03:00"), Ended};
    const std::u32string stored = highScoreLine(GameMode::Duplicate, entry).toStdU32String();
    EXPECT_EQ(QString::fromStdU32String(stored.substr(22, 14)), QStringLiteral(" ") + name + QStringLiteral("   "));
    EXPECT_EQ(QString::fromStdU32String(stored.substr(36)), QStringLiteral("-7    0.70    00:03 Duplicate."));
    EXPECT_TRUE(line(QStringLiteral("5"), QStringLiteral("A")).endsWith(QStringLiteral(" Training.")));
    // Classic is labelled "Two players.", even for an empty entry.
    EXPECT_TRUE(highScoreLine(GameMode::Classic, {}).endsWith(QStringLiteral(" Two players.")));
}

TEST(HighScores, RanksByDescendingKeyAndListsTheBest)
{
    struct Case {
        const char* what;
        QStringList file;
        QStringList ranked;
    };
    const QString first300 = line(QStringLiteral("300"), QStringLiteral("First"));
    const QString second300 = line(QStringLiteral("300"), QStringLiteral("Second"));
    const QString only250 = line(QStringLiteral("250"), QStringLiteral("Third"));
    const QString zero = line(QStringLiteral("0"), QStringLiteral("Zero"));
    const QString negative = line(QStringLiteral("-120"), QStringLiteral("Negative"));
    const QString fifty = line(QStringLiteral("50"), QStringLiteral("Fifty"));
    const QString low = line(QStringLiteral("100"), QStringLiteral("Low"));
    const QString high = line(QStringLiteral("200"), QStringLiteral("High"));
    // The three cases: ties keep file order, 0 is left out while -120 ranks above 50 because it
    // ranks by size, and a text line or an empty line is skipped but still counted in linesRead (4
    // here).
    const Case cases[] = {
        {"equal keys keep their file order", {first300, only250, second300}, {first300, second300, only250}},
        {"key 0 never ranks, a negative total ranks by its size", {zero, fifty, negative}, {negative, fifty}},
        {"a line without a number is skipped on its own",
         {low, QStringLiteral("not a score"), QString(), high},
         {high, low}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreFolder f;
        f.write(withBreaks(c.file));
        const HighScoreListing listing = loadHighScores(f.program, GameMode::Training);
        EXPECT_EQ(listing.shown, listed(c.ranked));
        EXPECT_EQ(listing.linesRead, c.file.size());
        // An empty error location means loading reported no error.
        EXPECT_TRUE(f.program.errorReport.location.isEmpty());
    }
}

TEST(HighScores, TableOfMoreThanThirtyLinesIsCutToItsBestThirty)
{
    struct Case {
        const char* what;
        QStringList file;
        // Empty when the file must stay as it was.
        QStringList rewritten;
    };
    // ascending holds 31 lines, P1 with 1 point up to P31 with 31.
    QStringList ascending;
    for (int points = 1; points <= 31; ++points)
        ascending << line(QString::number(points), QStringLiteral("P%1").arg(points));
    // Dropping P1 and reversing gives the expected rewrite, P31 down to P2.
    QStringList best30 = ascending.mid(1);
    std::reverse(best30.begin(), best30.end());
    // 28 ranked lines plus a 0 and a line without a number make exactly 30, so nothing is cut and
    // 28 lines are shown.
    QStringList thirtyWithZero = ascending.mid(0, 28);
    thirtyWithZero << line(QStringLiteral("0"), QStringLiteral("Zero")) << QStringLiteral("not a score");
    // P1 to P30 with the 0 inserted make 31 lines. The 0 is the line removed, so P1 stays and the
    // rewrite runs P30 down to P1.
    QStringList thirtyOneWithZero = ascending.mid(0, 30);
    thirtyOneWithZero.insert(10, line(QStringLiteral("0"), QStringLiteral("Zero")));
    QStringList thirtyRanked = ascending.mid(0, 30);
    std::reverse(thirtyRanked.begin(), thirtyRanked.end());
    const Case cases[] = {
        {"31 lines: the lowest is dropped, the rest in rank order", ascending, best30},
        {"31 lines with a 0: the 0 is dropped", thirtyOneWithZero, thirtyRanked},
        {"30 lines are left alone, 0 and unranked lines included", thirtyWithZero, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreFolder f;
        // Bare line feeds: a rewritten table comes back with CR LF.
        const QByteArray before = withBreaks(c.file, "\n");
        f.write(before);
        const HighScoreListing listing = loadHighScores(f.program, GameMode::Training);
        // 30 lines are shown after a cut, and 28 when the 0 line and the unranked line stay in an
        // untouched file.
        EXPECT_EQ(listing.shown.size(), 30 - (c.rewritten.isEmpty() ? 2 : 0));
        // An untouched table keeps its bare LF breaks, while a rewritten one is compared with CR
        // LF breaks.
        EXPECT_EQ(f.read(), c.rewritten.isEmpty() ? before : withBreaks(c.rewritten));
    }
}

TEST(HighScores, NameHoldingACommaStaysOnItsLine)
{
    HighScoreFolder f;
    const HighScoreEntry entry{QStringLiteral("Lee, Ann"), QStringLiteral("88"), QStringLiteral("8,80"),
                               QStringLiteral("00:40:00"), Ended};
    // The comma in the name must not split the line: one line is read, and the average's comma
    // shows as "8.80".
    ASSERT_TRUE(addHighScore(f.folder.path(), GameMode::Classic, entry));
    const HighScoreListing listing = loadHighScores(f.program, GameMode::Classic);
    EXPECT_EQ(listing.linesRead, 1);
    ASSERT_EQ(listing.shown.size(), 1);
    EXPECT_EQ(listing.shown[0],
              QStringLiteral("001  07/03/26  21:04   Lee, Ann     88        8.80     00:40   Two players."));
}

// The computer's level and the helped mark come from the program's own
// settings, by the line they were noted for; the table keeps its bytes.
TEST(HighScores, NotesFollowTheirLineIntoTheListing)
{
    // Notes are stored in the settings file and keyed by the exact text of a stored line. A helped
    // line shows '*' in place of the space after its rank, and a computer level is appended after
    // the mode label.
    struct Case {
        const char* what;
        HighScoreNotes notes;
        const char* shown;
        bool helped;
    };
    const Case cases[] = {
        {"no notes", {}, "001  07/03/26  21:04   Lee, Ann     88        8.80     00:40   Two players.", false},
        {"against the computer",
         {ComputerLevel::Champion, false},
         "001  07/03/26  21:04   Lee, Ann     88        8.80     00:40   Two players.    Champion",
         false},
        {"helped", {std::nullopt, true}, "001* 07/03/26  21:04   Lee, Ann     88        8.80     00:40   Two players.", true},
        {"both",
         {ComputerLevel::Beginner, true},
         "001* 07/03/26  21:04   Lee, Ann     88        8.80     00:40   Two players.    Beginner",
         true},
    };
    const HighScoreEntry entry{QStringLiteral("Lee, Ann"), QStringLiteral("88"), QStringLiteral("8,80"),
                               QStringLiteral("00:40:00"), Ended};
    // This entry ends a minute later, so its line differs only in the time and matches no note.
    const HighScoreEntry other{QStringLiteral("Lee, Ann"), QStringLiteral("88"), QStringLiteral("8,80"),
                               QStringLiteral("00:40:00"), Ended.addSecs(60)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreFolder f;
        const QString settings = f.folder.filePath(OwnSettingsFileName);
        ASSERT_TRUE(addHighScore(f.folder.path(), GameMode::Classic, entry));
        ASSERT_TRUE(addHighScore(f.folder.path(), GameMode::Classic, other));
        const QByteArray table = f.read(GameMode::Classic);
        // The note is saved only after both lines are in the table, and the table's bytes are
        // checked unchanged at the end.
        ASSERT_TRUE(rememberHighScoreNotes(settings, highScoreLine(GameMode::Classic, entry), c.notes));
        const HighScoreListing listing = loadHighScores(f.program, GameMode::Classic);
        ASSERT_EQ(listing.shown.size(), 2);
        EXPECT_EQ(listing.shown[0], QString::fromLatin1(c.shown));
        // Both lines score 88, so file order keeps the noted line first.
        EXPECT_TRUE(listing.shown[1].startsWith(QStringLiteral("002  07/03/26  21:05 "))) << "the other line has none";
        EXPECT_TRUE(listing.shown[1].endsWith(QStringLiteral("Two players.")));
        EXPECT_EQ(listing.helped, c.helped);
        EXPECT_EQ(f.read(GameMode::Classic), table);
    }
}

// A line another program wrote, or edited by hand, is shown from its sixth character as it stands.
TEST(HighScores, LineNotLaidOutAsTheGameWritesItIsShownAsItStands)
{
    HighScoreFolder f;
    // Lines are ranked by their leading number, 120 above 100. The rank replaces each line's first
    // five characters and the rest is shown as it stands.
    f.write(withBreaks({QStringLiteral("120  a score of my own, 9.50"), QStringLiteral("100  07/03/26  21:04   Paul")}));
    const HighScoreListing listing = loadHighScores(f.program, GameMode::Training);
    EXPECT_EQ(listing.shown,
              QStringList({QStringLiteral("001  a score of my own, 9.50"), QStringLiteral("002  07/03/26  21:04   Paul")}));
}

TEST(HighScores, AddingKeepsEveryLineAlreadyInTheTable)
{
    struct Case {
        const char* what;
        std::optional<QByteArray> before;
        QByteArray kept;
    };
    // With no table, the file ends up holding only the new line. Existing breaks are kept as they
    // are, and a last line without a break gets CR LF before the new line.
    const Case cases[] = {
        {"no table yet", std::nullopt, ""},
        {"lines ended by CR LF and by LF", QByteArray("5    a\r\n6    b\n"), QByteArray("5    a\r\n6    b\n")},
        {"a last line without its break", QByteArray("7    c"), QByteArray("7    c\r\n")},
    };
    const HighScoreEntry entry{QStringLiteral("New"), QStringLiteral("9"), QStringLiteral("9,00"),
                               QStringLiteral("00:01:00"), Ended};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HighScoreFolder f;
        if (c.before) f.write(*c.before);
        ASSERT_TRUE(addHighScore(f.folder.path(), GameMode::Training, entry));
        EXPECT_EQ(f.read(), c.kept + highScoreLine(GameMode::Training, entry).toUtf8() + "\r\n");
    }
}

TEST(HighScores, TableThatCannotBeReadIsNeitherAddedToNorListed)
{
    for (GameMode mode : {GameMode::Training, GameMode::Classic, GameMode::Duplicate}) {
        SCOPED_TRACE(static_cast<int>(mode));
        HighScoreFolder f;
        // A folder with the table's file name makes the table unreadable in each mode.
        ASSERT_TRUE(QDir(f.folder.path()).mkdir(highScoreTable(mode).fileName));
        EXPECT_FALSE(addHighScore(f.folder.path(), mode, {}));
        const HighScoreListing listing = loadHighScores(f.program, mode);
        EXPECT_EQ(listing.linesRead, 0);
        // The error location reported is the one the table's entry gives for that mode.
        EXPECT_EQ(f.program.errorReport.location, QString(highScoreTable(mode).loadLocation));
    }
    EXPECT_EQ(highScoreTable(GameMode::Training).loadLocation, QLatin1String("127"));
    EXPECT_EQ(highScoreTable(GameMode::Duplicate).loadLocation, QLatin1String("129"));
}

TEST(HighScores, AbsentTableIsCreatedEmpty)
{
    HighScoreFolder f;
    // Loading a mode whose table does not exist creates the file and lists nothing.
    const HighScoreListing listing = loadHighScores(f.program, GameMode::Duplicate);
    EXPECT_EQ(listing.linesRead, 0);
    EXPECT_TRUE(listing.shown.isEmpty());
    EXPECT_TRUE(QFile::exists(f.path(GameMode::Duplicate)));
    EXPECT_TRUE(f.read(GameMode::Duplicate).isEmpty());
}

TEST(HighScores, DeletingAsksFirst)
{
    struct Case {
        GameMode mode;
        MessageAnswer answer;
        const char* question;
    };
    const Case cases[] = {
        {GameMode::Training, MessageAnswer::Yes, "Do you really want to delete the high scores in Training mode ?"},
        {GameMode::Classic, MessageAnswer::No, "Do you really want to delete the high scores in Classic mode ?"},
        {GameMode::Duplicate, MessageAnswer::Yes, "Do you really want to delete the high scores in Duplicate mode ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        HighScoreFolder f;
        f.write("12   x\r\n", c.mode);
        // The queued answer replies to the one question box. Yes deletes the file and returns
        // true, and No keeps it and returns false.
        f.platform.queueAnswer(c.answer);
        const bool yes = c.answer == MessageAnswer::Yes;
        EXPECT_EQ(deleteHighScores(f.program, c.mode), yes);
        EXPECT_EQ(QFile::exists(f.path(c.mode)), !yes);
        ASSERT_EQ(f.platform.shown.size(), 1u);
        EXPECT_EQ(f.platform.shown[0].text, QString::fromLatin1(c.question));
        EXPECT_EQ(f.platform.shown[0].title, QStringLiteral("Vorbix"));
        EXPECT_EQ(f.platform.shown[0].icon, MessageIcon::Question);
        EXPECT_EQ(f.platform.shown[0].buttons, MessageButtons::YesNo);
    }
}

TEST(HighScores, LinesWrittenInTheWindowsCodePageKeepTheirAccents)
{
    HighScoreFolder f;
    // "Zoé" and "José" as a program on Windows writes them: é is the single byte E9.
    QByteArray before;
    QList<QByteArray> lines;
    for (int points = 1; points <= 31; ++points) {
        // Odd points get the Zoé bytes and even points the José bytes, so 31 points (rank 1) is
        // Zoé and 30 (rank 2) is José.
        QByteArray name = points % 2 ? QByteArray("Zo\xe9") : QByteArray("Jos\xe9");
        // In a Training line made by line(), "P" occurs only in the name, so replace swaps in
        // exactly the single-byte name.
        lines << line(QString::number(points), QStringLiteral("P")).toUtf8().replace("P", name);
    }
    for (const QByteArray& bytes : lines) before += bytes + "\r\n";
    f.write(before);
    const HighScoreListing listing = loadHighScores(f.program, GameMode::Training);
    ASSERT_EQ(listing.shown.size(), 30);
    EXPECT_TRUE(listing.shown[0].contains(QStringLiteral("Zoé"))) << listing.shown[0].toStdString();
    EXPECT_TRUE(listing.shown[1].contains(QStringLiteral("José")));
    // The table is cut back to its best thirty, each line kept byte for byte.
    QByteArray expected;
    for (int points = 31; points >= 2; --points) expected += lines[points - 1] + "\r\n";
    EXPECT_EQ(f.read(), expected);
}
