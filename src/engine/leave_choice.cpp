#include "engine/leave_choice.h"

#include <algorithm>

namespace vorbix::engine {

namespace {

// Every leave a trade can keep: the rack less at least one tile, each
// sub-multiset once, handed to `keep`.
template <typename Keep>
void eachTradeLeave(const LeaveCounts& rack, int kind, LeaveCounts& kept, int keptCount, int rackCount, Keep keep)
{
    if (kind == LeaveKinds) {
        if (keptCount < rackCount) keep(kept);
        return;
    }
    for (int count = 0; count <= rack[kind]; ++count) {
        kept[kind] = static_cast<std::uint8_t>(count);
        eachTradeLeave(rack, kind + 1, kept, keptCount + count, rackCount, keep);
    }
    kept[kind] = 0;
}

LeaveCounts rackOf(const Position& position)
{
    LeaveCounts rack{};
    std::copy(position.rack.begin(), position.rack.end(), rack.begin());
    return rack;
}

}  // namespace

double leaveWeight(int bagCount) { return std::clamp(static_cast<double>(bagCount) / FullLeaveBag, 0.0, 1.0); }

LeaveCounts leaveOf(const Position& position, const Play& play)
{
    LeaveCounts leave = rackOf(position);
    for (int at = 0; at < play.length; ++at) {
        if (!(play.newTiles & (1u << at))) continue;
        const char letter = play.letters[at];
        --leave[letter >= 'a' ? LeaveBlank : letter - 'A'];
    }
    return leave;
}

double playValue(const Play& play, const Position& position, int bagCount, const LeaveModel& model)
{
    const double weight = leaveWeight(bagCount);
    return play.points + (weight > 0 ? weight * leaveValue(model, leaveOf(position, play)) : 0);
}

ValuedChoice chooseByValue(const std::vector<Play>& plays, const Position& position, int bagCount, bool tradeAllowed,
                           const LeaveModel& model)
{
    ValuedChoice choice;
    for (const Play& play : plays) {
        const double value = playValue(play, position, bagCount, model);
        if (!choice.play || value > choice.value || (value == choice.value && comesBefore(play, *choice.play))) {
            choice.play = play;
            choice.value = value;
        }
    }
    if (!tradeAllowed) return choice;
    const double weight = leaveWeight(bagCount);
    const LeaveCounts rack = rackOf(position);
    LeaveCounts kept{};
    eachTradeLeave(rack, 0, kept, 0, position.rackSize(), [&](const LeaveCounts& leave) {
        const double value = weight * leaveValue(model, leave);
        if ((!choice.play && !choice.trade) || value > choice.value) {
            choice = {std::nullopt, true, leave, value};
        }
    });
    return choice;
}

}  // namespace vorbix::engine
