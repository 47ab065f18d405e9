#include <gtest/gtest.h>

#include "core/game_fixture.h"
#include "engine_fixture.h"
#include "game/turns/move_validation.h"
#include "game/turns/placement.h"
#include "model/game_state.h"

using namespace vorbix;
using namespace vorbix::engine;
using namespace vorbix::testing;

namespace {

// A Training game showing the position: its committed tiles locked on the
// board, its rack on display, and the word list loaded.
class CountedGame {
public:
    CountedGame(const WordList& list, const Position& position)
    {
        f.start(GameMode::Training);
        f.program.wordList = list;
        f.setRack(1, "");
        for (int square = 1; square <= SquareCount; ++square) {
            if (position.letters[square] == 0) continue;
            const int tile = f.tileOf(position.blanks[square] ? BlankLetter : position.letters[square]);
            moveToSquare(f.game(), tile, square);
            if (position.blanks[square]) f.game().tiles[tile].assignedLetter = position.letters[square];
            f.game().tiles[tile].locked = true;
            f.game().squareMark[square] = MarkPlayed;
        }
        std::string rack;
        for (int code = 0; code <= BlankIndex; ++code)
            rack.append(position.rack[code], code == BlankIndex ? BlankLetter : static_cast<char>('A' + code));
        f.setRack(1, rack.c_str());
    }

    // Lays the play's tiles as the player would, counts, reads the points in
    // the confirmation, cancels it and takes the tiles back.
    int countedPoints(const Play& play)
    {
        const std::size_t boxesBefore = f.platform.shown.size();
        const std::vector<Placement> placements = placementsOf(play);
        // The letter of each blank is asked, and the bonus announced.
        const std::size_t asked =
            std::count_if(placements.begin(), placements.end(), [](const Placement& p) { return p.blank; });
        const std::size_t boxes = asked + (play.tileCount() == RackCapacity ? 2 : 1);
        for (const Placement& placement : placements) {
            const int tile = rackTile(placement.blank ? BlankLetter : placement.letter);
            if (placement.blank) f.platform.queueText(QString(QChar::fromLatin1(placement.letter)));
            EXPECT_TRUE(dropOnSquare(f.program, tile, placement.square));
        }
        if (play.tileCount() == RackCapacity) f.platform.queueAnswer(MessageAnswer::Ok);
        f.platform.queueChoice(DialogChoice::Second);
        countPoints(f.program);
        returnTilesToRack(f.program);
        EXPECT_TRUE(f.platform.allAnswersUsed());
        const ShownBox& last = f.platform.shown.back();
        EXPECT_EQ(f.platform.shown.size(), boxesBefore + boxes)
            << "a warning or a refusal: " << f.platform.shown[boxesBefore + asked].text.toStdString();
        if (last.kind != ShownBox::Kind::GameDialog) return -1;
        return last.text.split(QStringLiteral("\r\n"))[1].toInt();
    }

private:
    int rackTile(char letter)
    {
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(f.game(), 1, slot); tile != NoTile && TileTable[tile].letter == letter)
                return tile;
        return NoTile;
    }

    GameFixture f;
};

// Every play the engine lists is accepted by "Count the points" without a
// warning, and the confirmation shows the engine's points.
// Returns how many plays were counted.
std::size_t expectCountedAsListed(const WordList& list, const WordGraph& graph, const Position& position,
                                  std::size_t most)
{
    std::vector<Play> plays = MoveGenerator(graph).allPlays(position);
    sortPlays(plays);
    // The best plays and an even spread of the others.
    const std::size_t step = std::max<std::size_t>(1, plays.size() / most);
    CountedGame game(list, position);
    std::size_t counted = 0;
    for (std::size_t i = 0; i < plays.size(); i += i < 5 ? 1 : step, ++counted) {
        SCOPED_TRACE(describe(plays[i]));
        EXPECT_EQ(game.countedPoints(plays[i]), plays[i].points);
    }
    return counted;
}

TEST(EngineScoring, EveryPlayOfRandomPositionsCountsTheEnginesPoints)
{
    const DeliveredList& english = delivered(1);
    int index = 0;
    std::size_t counted = 0;
    for (const Position& position : randomPositions(english.graph, 11, 30, 14)) {
        SCOPED_TRACE(index++);
        counted += expectCountedAsListed(english.list, english.graph, position, 100);
    }
    EXPECT_GT(counted, 1500u);
}

TEST(EngineScoring, BlanksAndTheBonusCountTheEnginesPoints)
{
    const DeliveredList& english = delivered(1);
    for (const char* rack : {"??ERST", "AEINRST", "DE?INRT"}) {
        SCOPED_TRACE(rack);
        expectCountedAsListed(english.list, english.graph, positionWith({}, rack), 40);
        expectCountedAsListed(english.list, english.graph,
                              positionWith({{"QUIET", "H6"}, {"ZOO", "D10", Direction::Down}}, rack), 40);
    }
}

}  // namespace
