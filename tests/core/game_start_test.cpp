/*
 * The tests cover how typed names become played names and how the start dialog's boxes become a
 * GameStart. playedName cuts a name to ten characters counted as code points.
 * withoutControlCharacters turns each control character into one blank. playFromStartDialog checks
 * only the chosen mode's boxes, stores all five boxes in the settings and draws the Classic leader
 * from the platform's queued random value.
 */
#include <gtest/gtest.h>

#include "game/program/game_start.h"
#include "model/player_names.h"
#include "model/text_columns.h"
#include "platform/scripted_platform.h"
#include "storage/settings.h"

using namespace vorbix;

namespace {

// Five non-empty boxes are returned, so each test empties or changes only the boxes it is about.
NameBoxes boxes()
{
    return {QStringLiteral("Paul"), QStringLiteral("Nina"), QStringLiteral("Peter"), QStringLiteral("Danny"),
            QStringLiteral("Mathilda")};
}

}  // namespace

TEST(PlayedName, CutsToTenCharactersNeverHalfACharacter)
{
    struct Case {
        QString typed;
        QString played;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    // Names made only of blanks are kept as typed and not trimmed.
    const Case cases[] = {
        {QStringLiteral("Bartholomew-Jones"), QStringLiteral("Bartholome")},
        {QStringLiteral("Anne"), QStringLiteral("Anne")},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QString::fromUtf8("Éléonore-Amélie"), QString::fromUtf8("Éléonore-A")},
        {QStringLiteral("123456789") + emoji + QStringLiteral("x"), QStringLiteral("123456789") + emoji},
        {emoji.repeated(12), emoji.repeated(10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(playedName(c.typed), c.played);
        // A round trip through UTF-8 must give back the same string, which fails if the cut left
        // half of a surrogate pair.
        EXPECT_TRUE(QString::fromUtf8(playedName(c.typed).toUtf8()) == playedName(c.typed));
    }
}

TEST(PlayerName, HoldsNoControlCharacterEachBecomesABlank)
{
    struct Case {
        const char* what;
        QString typed;
        QString kept;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Each control character becomes exactly one blank, so CR LF gives two blanks and nothing is
    // merged or dropped.
    const Case cases[] = {
        {"a pasted line feed", QStringLiteral("Ann\nBob"), QStringLiteral("Ann Bob")},
        {"a pasted CR LF, one blank each", QStringLiteral("Ann\r\nBob"), QStringLiteral("Ann  Bob")},
        {"a tab", QStringLiteral("Ann\tBob"), QStringLiteral("Ann Bob")},
        {"C0, DEL and C1 controls", QStringLiteral("A\x1b" "B\x7f" "C") + QChar(0x85) + QChar(0x9f),
         QStringLiteral("A B C  ")},
        {"line and paragraph separators", QStringLiteral("A\u2028" "B\u2029"), QStringLiteral("A B ")},
        {"letters, blanks and characters beyond the basic plane stay",
         QString::fromUtf8("Zoë ") + emoji + QStringLiteral(" \u00A0,"), QString::fromUtf8("Zoë ") + emoji + QStringLiteral(" \u00A0,")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withoutControlCharacters(c.typed), c.kept);
    }
    // characterCount counts code points: the emoji plus "ab" is 3, though it takes 4 UTF-16 units.
    EXPECT_EQ(characterCount(emoji + QStringLiteral("ab")), 3);
}

TEST(StartDialogPlay, RefusesAnEmptyBoxOfTheChosenPanelOnly)
{
    ScriptedPlatform platform;
    Settings settings;
    NameBoxes names = boxes();
    names.classic2.clear();
    const auto classic = playFromStartDialog(GameMode::Classic, names, settings, platform);
    ASSERT_TRUE(std::holds_alternative<EmptyNameBox>(classic));
    // The empty second Classic box is reported by its number.
    EXPECT_EQ(std::get<EmptyNameBox>(classic).box, 2);
    EXPECT_EQ(settings, Settings{}) << "a refused start stores nothing";

    names.classic1.clear();
    // With both Classic boxes empty, box 1 is reported first. Training ignores the Classic boxes
    // and still starts.
    EXPECT_EQ(std::get<EmptyNameBox>(playFromStartDialog(GameMode::Classic, names, settings, platform)).box, 1);
    EXPECT_TRUE(std::holds_alternative<GameStart>(playFromStartDialog(GameMode::Training, names, settings, platform)));
}

TEST(StartDialogPlay, StoresAllFiveBoxesWholeAndPlaysNamesCut)
{
    ScriptedPlatform platform;
    Settings settings;
    NameBoxes names = boxes();
    // A box not played in this mode is still stored, as the duplicate check below shows.
    names.classic1 = QStringLiteral("Seventeen letters");
    names.duplicate2 = QStringLiteral("never shown");
    // The queued value 0.75 lies at or above one half, so the drawn Classic leader is player 2.
    platform.queueRandom(0.75);
    const GameStart start = std::get<GameStart>(playFromStartDialog(GameMode::Classic, names, settings, platform));
    EXPECT_EQ(start.mode, GameMode::Classic);
    // The played name is cut to ten characters, ending in the blank after "Seventeen", while the
    // settings keep the whole text.
    EXPECT_EQ(start.name1, QStringLiteral("Seventeen "));
    EXPECT_EQ(start.name2, QStringLiteral("Peter"));
    EXPECT_EQ(start.currentPlayer, 2);
    EXPECT_EQ(settings.classicName1, QStringLiteral("Seventeen letters"));
    EXPECT_EQ(settings.duplicateName2, QStringLiteral("never shown"));
    EXPECT_EQ(settings.trainingName, QStringLiteral("Paul"));
}

TEST(StartDialogPlay, ClassicLeaderIsDrawnAndOthersBeginWithPlayerOne)
{
    ScriptedPlatform platform;
    Settings settings;
    // The draw splits at one half. Values below 0.5, down to 0.0, give player 1, and 0.5 up to
    // 0.9999 give player 2.
    const std::pair<double, int> draws[] = {{0.0, 1}, {0.4999, 1}, {0.5, 2}, {0.9999, 2}};
    for (const auto& [r, player] : draws) {
        platform.queueRandom(r);
        EXPECT_EQ(std::get<GameStart>(playFromStartDialog(GameMode::Classic, boxes(), settings, platform)).currentPlayer,
                  player);
    }
    // In Duplicate, even a queued draw of 0.9 leaves player 1 to begin.
    platform.queueRandom(0.9);
    EXPECT_EQ(std::get<GameStart>(playFromStartDialog(GameMode::Duplicate, boxes(), settings, platform)).currentPlayer, 1);
}
