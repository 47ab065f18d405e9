/*
 * Tests how preparePlayFolder chooses the folder a game plays in and keeps it supplied. The
 * current folder is used when it holds the word list its settings choose. Otherwise play moves to
 * the player's data folder, which is made on the first start and filled with the delivered files.
 * Each copy keeps its delivered time, and its SHA-256 checksum is remembered in the program's own
 * settings file. Later starts renew a copy only when the delivery is newer and the copy still
 * matches its checksum, and newerDeliveries lists kept copies once per newer delivery, for the
 * start-up to tell the player.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QTemporaryDir>

#include <ranges>

#include "game/files/play_folder.h"
#include "game/program/interface_language.h"
#include "game/program/program.h"
#include "game/program/startup.h"
#include "platform/scripted_platform.h"
#include "storage/own_settings.h"
#include "storage/settings.h"

using namespace vorbix;

namespace {

// Three modification times in the order Earlier, Delivered, Later, against which the copy rules
// compare file times.
const QDateTime Delivered(QDate(2026, 6, 1), QTime(12, 0));
const QDateTime Earlier(QDate(2020, 1, 1), QTime(12, 0));
const QDateTime Later(QDate(2027, 1, 1), QTime(12, 0));

// SetUp writes each of these to the delivered folder as "delivered " plus its name, stamped with
// the Delivered time.
const QStringList DeliveredNames{QStringLiteral("vorbix1.ret"), QStringLiteral("vorbix2.ret"),
                                 QStringLiteral("vorbix3.ret"), QStringLiteral("links.htm"),
                                 QStringLiteral("coucou.wav"),  QStringLiteral("option.ret")};

// The folders of one start: where the program was started, the install's
// delivered files (one short text each), and the player's data folder, not
// yet made.
class PlayFolderStart : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString current = folder(QStringLiteral("current"));
    QString delivered = folder(QStringLiteral("delivered"));
    // Only a path: the tests check whether a start makes this folder.
    QString player = root.filePath(QStringLiteral("home/.local/share/vorbix"));

    void SetUp() override
    {
        for (const QString& name : DeliveredNames) write(delivered, name, "delivered " + name.toUtf8(), Delivered);
    }

    // Makes the folder under the root and returns its path. The member initialisers call it, and
    // root is declared first, so it exists when they run.
    QString folder(const QString& name) const
    {
        QDir(root.path()).mkpath(name);
        return root.filePath(name);
    }

    static void write(const QString& folder, const QString& name, const QByteArray& bytes, const QDateTime& time)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Written out first: a write at the closing would set the time anew.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // Returns "(missing)" for a file that cannot be opened, so an absent file fails the comparison
    // with a readable value.
    static QByteArray read(const QString& folder, const QString& name)
    {
        QFile file(QDir(folder).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    // Runs the whole preparation and keeps only the chosen folder.
    QString prepare() const { return start().path; }
    PlayFolder start() const { return preparePlayFolder(current, delivered, player); }

    // A copy delivered by an earlier start: its checksum is remembered.
    void deliveredBefore(const QString& name, const QByteArray& bytes, const QDateTime& time) const
    {
        write(player, name, bytes, time);
        // The hex SHA-256 of the bytes, the same form the preparation compares a copy against.
        ASSERT_TRUE(rememberDeliveredChecksum(QDir(player).filePath(OwnSettingsFileName), name,
                                              QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
};

}  // namespace

TEST_F(PlayFolderStart, CurrentFolderHoldingTheChosenListIsPlayedInAndNothingIsCopied)
{
    struct Case {
        const char* what;
        QByteArray settings;  // empty: no settings file
        QString list;
    };
    // The last settings select list 3. Settings too short to read fall back to list 1.
    const std::vector<Case> cases{
        {"no settings: the default English list", {}, QStringLiteral("vorbix1.ret")},
        {"damaged settings: the default English list", "Paul\r\n", QStringLiteral("vorbix1.ret")},
        {"settings choosing the Spanish list",
         "Paul\r\nNina\r\nPeter\r\nDanny\r\nMathilda\r\n1\r\n3\r\n1\r\n0 AlarmOK\r\n00:00\r\n00:00\r\n0 Son oui non\r\n50\r\n",
         QStringLiteral("vorbix3.ret")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is rebuilt for each case so that no file from the previous case remains.
        QDir(current).removeRecursively();
        QDir().mkpath(current);
        if (!c.settings.isEmpty()) write(current, SettingsFileName, c.settings, Earlier);
        write(current, c.list, "the player's list", Earlier);

        // The current folder wins: the data folder is never made, and the player's list keeps its
        // bytes.
        EXPECT_EQ(prepare(), current);
        EXPECT_FALSE(QFileInfo::exists(player));
        EXPECT_EQ(read(current, c.list), "the player's list");
    }
}

TEST_F(PlayFolderStart, FolderWithoutTheChosenListSendsThePlayToTheDataFolder)
{
    // The settings choose Spanish; only the English list stands here.
    write(current, SettingsFileName,
          "Paul\r\nNina\r\nPeter\r\nDanny\r\nMathilda\r\n1\r\n3\r\n1\r\n0 AlarmOK\r\n00:00\r\n00:00\r\n0 Son oui non\r\n50\r\n",
          Earlier);
    // Only list 1 is present while the settings ask for list 3, so play moves on. The current
    // folder's list is left as it is.
    write(current, QStringLiteral("vorbix1.ret"), "a list", Earlier);

    EXPECT_EQ(prepare(), player);
    EXPECT_EQ(read(current, QStringLiteral("vorbix1.ret")), "a list");
}

TEST_F(PlayFolderStart, FirstStartMakesTheDataFolderWithEveryDeliveredFile)
{
    EXPECT_EQ(prepare(), player);

    for (const QString& name : DeliveredNames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(read(player, name), "delivered " + name.toUtf8());
        // The copy keeps the delivered time, so that any later delivery is newer.
        EXPECT_EQ(QFileInfo(QDir(player).filePath(name)).lastModified(), Delivered);
    }
    // Beside them, the program's own settings, with the checksum of each copy.
    EXPECT_EQ(QDir(player).entryList(QDir::Files).size(), DeliveredNames.size() + 1);
    // A checksum is recorded for each delivered copy; the one for list 1 is checked here.
    EXPECT_FALSE(deliveredChecksum(QDir(player).filePath(OwnSettingsFileName), QStringLiteral("vorbix1.ret")).isEmpty());
}

TEST_F(PlayFolderStart, OlderDeliveredCopiesAreRenewedAndThePlayersFilesKept)
{
    QDir().mkpath(player);
    struct File {
        QString name;
        QByteArray bytes;
        QDateTime time;
        QByteArray expected;
    };
    const std::vector<File> files{
        {QStringLiteral("vorbix1.ret"), "older list", Earlier, "delivered vorbix1.ret"},
        {QStringLiteral("vorbix3.ret"), "newer list", Later, "newer list"},
        {QStringLiteral("links.htm"), "older page", Earlier.addSecs(-1), "delivered links.htm"},
        // The player's own files, however old, are never replaced.
        {SettingsFileName, "the player's settings", Earlier, "the player's settings"},
        {QStringLiteral("vorbhi1.ret"), "the player's high scores", Earlier, "the player's high scores"},
        {QStringLiteral("histori.txt"), "the player's history", Earlier, "the player's history"},
        {QStringLiteral("game.par"), "the player's saved game", Earlier, "the player's saved game"},
    };
    // All seven files go into the data folder with their own times.
    for (const File& file : files) write(player, file.name, file.bytes, file.time);
    // The word lists and the page as an earlier start delivered them.
    for (const File& file : files | std::views::take(3)) deliveredBefore(file.name, file.bytes, file.time);
    // A delivered file that carries a player's file name and a newer time, to show that such a
    // file is still not replaced.
    write(delivered, QStringLiteral("vorbhi1.ret"), "a delivered table", Later);

    EXPECT_EQ(prepare(), player);

    // The older lists and the page, even one second older, are renewed; the Later copy and every
    // player file keep their bytes.
    for (const File& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        EXPECT_EQ(read(player, file.name), file.expected);
    }
    // A delivered file missing from the data folder is copied in.
    EXPECT_EQ(read(player, QStringLiteral("vorbix2.ret")), "delivered vorbix2.ret");
}

TEST_F(PlayFolderStart, SecondStartCopiesNothingAgain)
{
    ASSERT_EQ(prepare(), player);
    // Same time as the delivery but different bytes: the delivery is not newer, so the edit stays.
    write(player, QStringLiteral("vorbix1.ret"), "same time, other bytes", Delivered);

    EXPECT_EQ(prepare(), player);
    EXPECT_EQ(read(player, QStringLiteral("vorbix1.ret")), "same time, other bytes");
}

TEST_F(PlayFolderStart, DataFolderThatCannotBeMadeLeavesThePlayInTheCurrentFolder)
{
    // A plain file where a folder of the path should be.
    write(root.path(), QStringLiteral("home"), "not a folder", Earlier);

    // mkpath fails beneath the plain file, so play stays in the current folder. A start with no
    // data-folder path at all does the same.
    EXPECT_EQ(prepare(), current);
    EXPECT_EQ(preparePlayFolder(current, delivered, std::nullopt).path, current);
}

TEST(PlayerDataFolder, IsNamedVorbixUnderTheDesktopsDataFolderWhateverTheWindowsAreCalled)
{
    QTemporaryDir home;
    // The environment and the application name are saved here and put back at the end, so later
    // tests see them unchanged.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    const QString savedName = QCoreApplication::applicationName();
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    for (const QString& name : {QStringLiteral("Vorbix"), QStringLiteral("vorbix-text")}) {
        SCOPED_TRACE(name.toStdString());
        QCoreApplication::setApplicationName(name);
        // The folder is always "vorbix" directly under XDG_DATA_HOME, whatever the application
        // name.
        EXPECT_EQ(playerDataFolder(), std::optional(home.filePath(QStringLiteral("vorbix"))));
    }
    QCoreApplication::setApplicationName(savedName);
    // A null value means the variable was unset, so it is removed rather than set to empty.
    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
}

TEST_F(PlayFolderStart, NewerDeliveryReplacesOnlyACopyStillAsDelivered)
{
    const QString list = QStringLiteral("vorbix1.ret");
    const QByteArray checksumOfOld = QCryptographicHash::hash("old list", QCryptographicHash::Sha256).toHex();
    struct Case {
        const char* what;
        QByteArray copy;
        QByteArray remembered;  // the checksum of the earlier delivery; empty: none
        QByteArray expected;
        bool told;
    };
    // Each copy is stamped Earlier and the delivery Delivered. A copy that matches its remembered
    // checksum is replaced silently. An edited copy, or one with no checksum, is kept and its
    // delivery reported. A copy that already holds the delivered bytes needs neither.
    const std::vector<Case> cases{
        {"still as delivered", "old list", checksumOfOld, "new list", false},
        {"edited since it was delivered", "edited list", checksumOfOld, "edited list", true},
        {"delivered before checksums were kept", "old list", {}, "old list", true},
        {"already the newer delivery's bytes", "new list", {}, "new list", false},
    };
    write(delivered, list, "new list", Delivered);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(player).removeRecursively();
        QDir().mkpath(player);
        write(player, list, c.copy, Earlier);
        if (!c.remembered.isEmpty())
            rememberDeliveredChecksum(QDir(player).filePath(OwnSettingsFileName), list, c.remembered);

        // newerDeliveries holds the full path of the delivered file for each copy that is kept.
        const PlayFolder folder = start();

        EXPECT_EQ(read(player, list), c.expected);
        EXPECT_EQ(folder.newerDeliveries,
                  c.told ? QStringList{QDir(delivered).filePath(list)} : QStringList{});
    }
}

TEST_F(PlayFolderStart, KeptCopyIsToldOfOnceForEachNewerDelivery)
{
    const QString list = QStringLiteral("vorbix3.ret");
    const QStringList toldOfDelivery{QDir(delivered).filePath(list)};
    // The first start delivers every file; the player then edits the Spanish list.
    ASSERT_EQ(prepare(), player);
    // The edit is stamped a day after Delivered, yet both later deliveries are newer still.
    write(player, list, "the player's words", Delivered.addDays(1));

    write(delivered, list, "a newer list", Later);
    // Each newer delivery is reported on the first start after it, and a repeated start stays
    // silent.
    EXPECT_EQ(start().newerDeliveries, toldOfDelivery);
    EXPECT_TRUE(start().newerDeliveries.isEmpty());
    write(delivered, list, "a newer list still", Later.addDays(1));
    EXPECT_EQ(start().newerDeliveries, toldOfDelivery);
    EXPECT_TRUE(start().newerDeliveries.isEmpty());

    EXPECT_EQ(read(player, list), "the player's words");
    // The English list, untouched since the first start, follows every delivery.
    write(delivered, QStringLiteral("vorbix1.ret"), "a newer English list", Later);
    // The untouched English list still matches its checksum, so it is replaced without a report.
    EXPECT_TRUE(start().newerDeliveries.isEmpty());
    EXPECT_EQ(read(player, QStringLiteral("vorbix1.ret")), "a newer English list");
}

TEST_F(PlayFolderStart, StartUpShowsWhatThePlayerIsToldOfThePlayFolder)
{
    ScriptedPlatform platform;
    Program program{platform, current};
    // A PlayFolder built by hand: the play path, the reason shown to the player, the
    // delivered-lists folder, and one kept copy that has a newer delivery.
    PlayFolder folder{current, QStringLiteral("no home folder is set (HOME)"), delivered,
                      {QDir(delivered).filePath(QStringLiteral("vorbix3.ret"))}};
    usePlayFolder(program, folder);
    // Three Ok answers: one for each of the two notices, and one for the box about the missing
    // options file in the current folder.
    for (int box = 0; box < 3; ++box) platform.queueAnswer(MessageAnswer::Ok);

    ASSERT_TRUE(beginStartUp(program));

    ASSERT_EQ(platform.shown.size(), 3u);
    // The first box names the play folder, its reason and where the lists are read from. The
    // second names the newer delivery and the folder of the kept copy.
    EXPECT_EQ(platform.shown[0].text, QStringLiteral("Vorbix plays in the folder %1: no home folder is set (HOME). "
                                                     "The word lists are read from %2.")
                                          .arg(current, delivered));
    EXPECT_EQ(platform.shown[1].text, QStringLiteral("A newer vorbix3.ret came with the game: %1/vorbix3.ret. Yours, "
                                                     "in %2, differs from the one delivered before, so it is kept.")
                                          .arg(delivered, current));
    for (const ShownBox& box : {platform.shown[0], platform.shown[1]}) {
        EXPECT_EQ(box.title, QStringLiteral("Vorbix"));
        EXPECT_EQ(box.icon, MessageIcon::Warning);
    }
    EXPECT_EQ(platform.shown[2].text, QStringLiteral("The files ''Option.ret'' can not be loaded."));
    // usePlayFolder also points the program at the delivered folder for its word lists.
    EXPECT_EQ(program.deliveredLists, delivered);
}

TEST_F(PlayFolderStart, FirstStartChoosesTheListOfTheInterfacesLanguage)
{
    int argc = 1;
    char name[] = "core_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // The real delivered settings are placed in the delivered folder and must come through the
    // start unchanged.
    const QByteArray deliveredSettings = read(QStringLiteral(VORBIX_DATA), SettingsFileName);
    write(delivered, SettingsFileName, deliveredSettings, Delivered);
    // A returning player's settings: list 1, and a training name that shows whose file was read.
    Settings players = startupDefaults;
    players.wordListChoice = 1;
    players.trainingName = QStringLiteral("Owner");

    struct Case {
        const char* language;
        bool playerHasSettings;
        int list;
    };
    const Case cases[] = {
        {"fr", false, 2}, {"es", false, 3}, {"en", false, 1},
        // A player who had settings keeps his list, whatever the interface speaks.
        {"fr", true, 1}, {"es", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.playerHasSettings ? ", with settings" : ", first start"));
        QDir(player).removeRecursively();
        // Without player settings, the written file must carry the delivered training name and the
        // list of the interface language: fr gives 2, es gives 3 and en gives 1.
        if (c.playerHasSettings) {
            QDir().mkpath(player);
            ASSERT_TRUE(writeSettings(players, QDir(player).filePath(SettingsFileName)));
        }
        ASSERT_TRUE(useInterfaceLanguage(QString::fromLatin1(c.language)));
        ScriptedPlatform platform;
        const PlayFolder folder = start();
        Program program{platform, folder.path};
        usePlayFolder(program, folder);
        ASSERT_TRUE(beginStartUp(program));

        EXPECT_EQ(program.settings.wordListChoice, c.list);
        const std::optional<Settings> written = readSettingsFile(QDir(player).filePath(SettingsFileName));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->wordListChoice, c.list);
        EXPECT_EQ(written->trainingName, c.playerHasSettings ? QStringLiteral("Owner") : QStringLiteral("Paul"));
        EXPECT_TRUE(platform.shown.empty()) << "nothing to tell";
        EXPECT_EQ(read(delivered, SettingsFileName), deliveredSettings);
    }
    // The English interface is restored for the tests that follow.
    useInterfaceLanguage(EnglishInterface);
}
