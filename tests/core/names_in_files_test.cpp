#include <gtest/gtest.h>

#include <QDateTime>

#include "model/game_mode.h"
#include "storage/high_scores.h"
#include "storage/saved_game_file.h"
#include "storage/settings.h"
#include "storage/text_file.h"

using namespace vorbix;

// A name holding a line break, as a box keeps it on paste, never reaches a
// file as one: every later field stays on its line and the file reads back.
TEST(NamesInFiles, ALineBreakInANameNeverSplitsALine)
{
    for (const QString& name : {QStringLiteral("Ann\nBob"), QStringLiteral("Ann\r\nBob")}) {
        SCOPED_TRACE(name.toStdString());
        const QString kept = QString(name).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

        Settings settings;
        settings.classicName1 = name;
        settings.sevenTileBonus = 40;
        const std::optional<Settings> read = parseSettings(splitTextLines(settingsLines(settings).join(QStringLiteral("\r\n")).toUtf8()));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->classicName1, kept);
        EXPECT_EQ(read->sevenTileBonus, 40);

        SavedGame saved;
        saved.mode = 2;
        saved.name1 = saved.leaderName = name;
        saved.name2 = QStringLiteral("Cy");
        saved.gameTime = QStringLiteral("00:01:02");
        saved.blank101 = saved.blank102 = '?';
        saved.history = {QStringLiteral(" 01  ") + name + QStringLiteral(" : skip the turn.")};
        for (int tile = 1; tile <= TileCount; ++tile) saved.positions[tile] = {13140, 60};
        const QStringList lines = splitTextLines((savedGameLines(saved).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        const auto parsed = parseSavedGame(lines);
        ASSERT_TRUE(std::holds_alternative<SavedGame>(parsed)) << std::get<QString>(parsed).toStdString();
        const SavedGame& back = std::get<SavedGame>(parsed);
        EXPECT_EQ(back.name1, kept);
        EXPECT_EQ(back.leaderName, kept);
        EXPECT_EQ(back.name2, QStringLiteral("Cy"));
        EXPECT_EQ(back.history, QStringList{QStringLiteral(" 01  ") + kept + QStringLiteral(" : skip the turn.")});

        const QString line = highScoreLine(GameMode::Classic, {name, QStringLiteral("120"), QStringLiteral("12.00"),
                                                               QStringLiteral("00:30:00"), QDateTime(QDate(2026, 12, 13), QTime(9, 0))});
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')));
        EXPECT_TRUE(line.contains(QStringLiteral(" ") + kept));
    }
}

// A name read with a control character, from a file another program wrote,
// holds a blank in its place, so that writing it back reads the same again.
TEST(NamesInFiles, AControlCharacterReadBecomesABlank)
{
    QStringList lines = settingsLines(Settings{});
    lines[0] = QStringLiteral("Ann\tBob\x01");
    const std::optional<Settings> read = parseSettings(lines);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->trainingName, QStringLiteral("Ann Bob "));
    EXPECT_EQ(parseSettings(settingsLines(*read)), read);
}
