#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <variant>

#include "engine/leave_choice.h"
#include "engine/leave_training.h"
#include "engine_fixture.h"
#include "storage/leave_file.h"

using namespace vorbix;
using namespace vorbix::testing;

namespace {

// "?" a blank.
LeaveCounts leaveOf(const char* letters)
{
    LeaveCounts leave{};
    for (const char* letter = letters; *letter; ++letter) ++leave[*letter == '?' ? LeaveBlank : *letter - 'A'];
    return leave;
}

LeaveModel deliveredModel(int choice)
{
    auto read = readLeaveFile(QStringLiteral(VORBIX_DATA "/") + leaveFileName(choice), choice);
    if (const QString* reason = std::get_if<QString>(&read)) ADD_FAILURE() << reason->toStdString();
    return std::holds_alternative<LeaveModel>(read) ? std::get<LeaveModel>(read) : LeaveModel{};
}

// A model of a few tiles: S good to keep, Q, U and V bad, a second U worse.
LeaveModel handMadeModel()
{
    LeaveModel model;
    model.values[tileTerm('S' - 'A')] = 8;
    model.values[tileTerm('Q' - 'A')] = -10;
    model.values[tileTerm('U' - 'A')] = -1;
    model.values[tileTerm('V' - 'A')] = -1;
    model.values[copyTerm('U' - 'A')] = -6;
    return model;
}

}  // namespace

// The same seed learns the same values; another seed other values.
TEST(LeaveTraining, TheSameSeedLearnsTheSameValues)
{
    const engine::WordGraph& graph = delivered(3).graph;
    const engine::TrainingSettings settings{7, 12, 2};
    const LeaveModel first = engine::trainLeaves(graph, settings);
    EXPECT_EQ(leaveFileBytes(first, 3), leaveFileBytes(engine::trainLeaves(graph, settings), 3));
    EXPECT_NE(leaveFileBytes(first, 3), leaveFileBytes(engine::trainLeaves(graph, {8, 12, 2}), 3));
}

// The delivered values rank leaves as any player would.
TEST(LeaveTraining, TheDeliveredValuesRankLeavesAsPlayersDo)
{
    struct Better {
        const char* better;
        const char* worse;
    };
    const Better order[] = {{"?", "Q"}, {"S", "Q"}, {"?", "V"}, {"AER", "III"}, {"EST", "UUU"}};
    for (int choice = 1; choice <= 3; ++choice) {
        SCOPED_TRACE(choice);
        const LeaveModel model = deliveredModel(choice);
        for (const Better& row : order)
            EXPECT_GT(leaveValue(model, leaveOf(row.better)), leaveValue(model, leaveOf(row.worse)))
                << row.better << " against " << row.worse;
    }
}

// Points plus the weighed leave: AXE, keeping S, beats AXES, of a few
// points more; with the bag empty the leave no longer counts; a rack without
// a play trades, keeping its best tile, when trading is allowed, else passes.
TEST(LeaveChoice, PointsAndLeaveDecide)
{
    const engine::WordGraph graph = engine::WordGraph::fromWordList(listOf({"AX", "AXE", "AXES"}));
    const engine::MoveGenerator generator(graph);
    const LeaveModel model = handMadeModel();
    struct Case {
        const char* shows;
        const char* rack;
        int bag;
        bool tradeAllowed;
        // The main word of the play chosen, or the leave a trade keeps; "" a pass.
        const char* chosen;
        bool trade;
    };
    const Case cases[] = {
        {"the leave outweighs a few points", "QSAXEEE", 60, true, "AXE", false},
        {"an empty bag leaves points alone", "QSAXEEE", 0, false, "AXES", false},
        {"no play: a trade keeps the good tile", "QUUUVVS", 60, true, "S", true},
        {"no play and no trade: a pass", "QUUUVVS", 3, false, "", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        const engine::Position position = positionWith({}, row.rack);
        const engine::ValuedChoice choice =
            engine::chooseByValue(generator.allPlays(position), position, row.bag, row.tradeAllowed, model);
        EXPECT_EQ(choice.trade, row.trade);
        if (row.trade) {
            EXPECT_EQ(choice.kept, leaveOf(row.chosen));
        } else if (*row.chosen) {
            ASSERT_TRUE(choice.play.has_value());
            EXPECT_EQ(choice.play->word(), row.chosen);
        } else {
            EXPECT_FALSE(choice.play.has_value());
        }
    }
}

// The best trade's value by brute force: each set of the rack's tiles left
// out, the whole rack kept excepted.
double bestTradeValue(const engine::Position& position, int bag, const LeaveModel& model)
{
    std::vector<int> tiles;
    for (int kind = 0; kind < LeaveKinds; ++kind)
        for (int copy = 0; copy < position.rack[static_cast<std::size_t>(kind)]; ++copy) tiles.push_back(kind);
    double best = -1e9;
    for (unsigned kept = 0; kept + 1 < (1u << tiles.size()); ++kept) {
        LeaveCounts leave{};
        for (std::size_t at = 0; at < tiles.size(); ++at)
            if (kept & (1u << at)) ++leave[tiles[at]];
        best = std::max(best, engine::leaveWeight(bag) * leaveValue(model, leave));
    }
    return best;
}

// The choice is worth what playValue weighs it at, and neither a play nor a
// trade is worth more: positions of random games on each delivered list
// (racks with blanks, repeated letters, fewer than seven tiles), the bag
// full and nearly empty, trading allowed or not.
TEST(LeaveChoice, TheChoiceIsWorthTheMost)
{
    for (int choice = 1; choice <= 3; ++choice) {
        const engine::WordGraph& graph = delivered(choice).graph;
        const engine::MoveGenerator generator(graph);
        const LeaveModel model = deliveredModel(choice);
        for (const engine::Position& position : randomPositions(graph, 41u + static_cast<unsigned>(choice), 40, 12))
            for (const int bag : {60, 5}) {
                const std::vector<engine::Play> plays = generator.allPlays(position);
                if (plays.empty()) continue;
                double best = engine::playValue(plays.front(), position, bag, model);
                for (const engine::Play& play : plays) best = std::max(best, engine::playValue(play, position, bag, model));
                const engine::ValuedChoice chosen = engine::chooseByValue(plays, position, bag, false, model);
                ASSERT_TRUE(chosen.play.has_value());
                EXPECT_EQ(chosen.value, best) << describe(*chosen.play);
                EXPECT_EQ(chosen.value, engine::playValue(*chosen.play, position, bag, model));

                const double trade = bestTradeValue(position, bag, model);
                const engine::ValuedChoice traded = engine::chooseByValue(plays, position, bag, true, model);
                EXPECT_EQ(traded.trade, trade > best);
                EXPECT_EQ(traded.value, std::max(best, trade));
                if (traded.trade) {
                    EXPECT_EQ(traded.value, engine::leaveWeight(bag) * leaveValue(model, traded.kept));
                }
            }
    }
}
