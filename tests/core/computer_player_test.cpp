#include <gtest/gtest.h>

#include "game/turns/computer_player.h"

using namespace vorbix;

namespace {

// A play told apart by its start square, with its points and number of tiles.
engine::Play playOf(int start, int points, int tiles)
{
    engine::Play play;
    play.start = static_cast<std::uint8_t>(start);
    play.points = static_cast<std::int16_t>(points);
    play.length = static_cast<std::uint8_t>(tiles);
    play.newTiles = static_cast<std::uint16_t>((1u << tiles) - 1);
    return play;
}

// Best first: the plays worth at least 60 % of 40 are the first three; the
// plays of at most five tiles worth at most 20 are the last three. The level
// chooses the same from them in any order.
const std::vector<engine::Play> Plays{playOf(1, 40, 7), playOf(2, 30, 3),  playOf(3, 24, 2), playOf(4, 20, 6),
                                      playOf(5, 18, 5), playOf(6, 10, 2), playOf(7, 6, 1)};

const std::vector<engine::Play> Shuffled{Plays[4], Plays[1], Plays[6], Plays[0], Plays[3], Plays[5], Plays[2]};

}  // namespace

TEST(ComputerPlayer, EachLevelChoosesAsItIsMeant)
{
    struct Case {
        const char* shows;
        std::vector<engine::Play> plays;
        ComputerLevel level;
        double draw;
        int start;
    };
    const Case cases[] = {
        {"Expert: the best, whatever the draw", Plays, ComputerLevel::Expert, 0.99, 1},
        // Club weighs 40, 30 and 24 as 17, 7 and 1.
        {"Club: the lowest draw takes the best", Plays, ComputerLevel::Club, 0.0, 1},
        {"Club: the best holds 17 of 25 shares", Plays, ComputerLevel::Club, 0.67, 1},
        {"Club: the next 7 shares go to the second", Plays, ComputerLevel::Club, 0.68, 2},
        {"Club: the last share to the least worth 60 %", Plays, ComputerLevel::Club, 0.99, 3},
        {"Beginner: the first of its plays", Plays, ComputerLevel::Beginner, 0.0, 5},
        {"Beginner: its plays alike", Plays, ComputerLevel::Beginner, 0.5, 6},
        {"Beginner: the last of its plays", Plays, ComputerLevel::Beginner, 0.99, 7},
        {"Beginner without a play small enough: the weakest", {playOf(1, 40, 7), playOf(2, 30, 3)},
         ComputerLevel::Beginner, 0.0, 2},
        {"the plays in any order: Expert", Shuffled, ComputerLevel::Expert, 0.5, 1},
        {"the plays in any order: Club", Shuffled, ComputerLevel::Club, 0.68, 2},
        {"the plays in any order: Beginner", Shuffled, ComputerLevel::Beginner, 0.5, 6},
        {"the plays in any order: Beginner's weakest", {playOf(2, 30, 3), playOf(1, 40, 7)}, ComputerLevel::Beginner,
         0.0, 2},
        {"equal points rank by the order of the best plays", {playOf(9, 12, 2), playOf(8, 12, 2)},
         ComputerLevel::Expert, 0.0, 8},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        const std::optional<engine::Play> chosen = choosePlay(row.plays, row.level, row.draw);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->start, row.start);
    }
    for (const ComputerLevel level : {ComputerLevel::Beginner, ComputerLevel::Club, ComputerLevel::Expert})
        EXPECT_FALSE(choosePlay({}, level, 0.5).has_value());
}
