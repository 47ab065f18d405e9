#include "engine/leave_choice.h"

#include <algorithm>
#include <optional>

namespace vorbix::engine {

namespace {

LeaveCounts rackOf(const Position& position)
{
    LeaveCounts rack{};
    std::copy(position.rack.begin(), position.rack.end(), rack.begin());
    return rack;
}

int kindOf(char letter) { return letter >= 'a' ? LeaveBlank : letter - 'A'; }

// The value of every leave a rack can keep, each worked out once: hundreds of
// plays keep the same few leaves (a rack of seven has at most 128). A leave's
// index counts its tiles of each kind in a number whose digits are the rack's
// kinds, the first kind the highest digit, each digit running to that kind's
// count on the rack: the indexes rise in the order of the leaves' counts.
class RackLeaves {
public:
    RackLeaves(const LeaveCounts& rack, const LeaveModel& model) : rack(rack)
    {
        int size = 1;
        for (int kind = LeaveKinds - 1; kind >= 0; --kind) {
            step[static_cast<std::size_t>(kind)] = size;
            whole += rack[kind] * size;
            size *= rack[kind] + 1;
        }
        values.resize(static_cast<std::size_t>(size));
        LeaveCounts kept{};
        fill(model, 0, kept, 0);
    }

    int count() const { return static_cast<int>(values.size()); }
    // The index of the leave that keeps the whole rack.
    int wholeRack() const { return whole; }
    double value(int index) const { return values[static_cast<std::size_t>(index)]; }

    double valueAfter(const Play& play) const
    {
        int index = whole;
        for (int at = 0; at < play.length; ++at)
            if (play.newTiles & (1u << at)) index -= step[static_cast<std::size_t>(kindOf(play.letters[at]))];
        return value(index);
    }

    LeaveCounts leave(int index) const
    {
        LeaveCounts kept{};
        for (int kind = 0; kind < LeaveKinds; ++kind)
            kept[kind] = static_cast<std::uint8_t>(index / step[static_cast<std::size_t>(kind)] % (rack[kind] + 1));
        return kept;
    }

private:
    void fill(const LeaveModel& model, int kind, LeaveCounts& kept, int index)
    {
        if (kind == LeaveKinds) {
            values[static_cast<std::size_t>(index)] = leaveValue(model, kept);
            return;
        }
        for (int count = 0; count <= rack[kind]; ++count) {
            kept[kind] = static_cast<std::uint8_t>(count);
            fill(model, kind + 1, kept, index + count * step[static_cast<std::size_t>(kind)]);
        }
        kept[kind] = 0;
    }

    LeaveCounts rack;
    std::array<int, LeaveKinds> step{};
    int whole = 0;
    std::vector<double> values;
};

}  // namespace

double leaveWeight(int bagCount) { return std::clamp(static_cast<double>(bagCount) / FullLeaveBag, 0.0, 1.0); }

LeaveCounts leaveOf(const Position& position, const Play& play)
{
    LeaveCounts leave = rackOf(position);
    for (int at = 0; at < play.length; ++at) {
        if (!(play.newTiles & (1u << at))) continue;
        const char letter = play.letters[at];
        --leave[kindOf(letter)];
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
    const double weight = leaveWeight(bagCount);
    std::optional<RackLeaves> leaves;
    if (weight > 0 || tradeAllowed) leaves.emplace(rackOf(position), model);
    for (const Play& play : plays) {
        // As playValue weighs it, the leave looked up rather than worked out.
        const double value = play.points + (weight > 0 ? weight * leaves->valueAfter(play) : 0);
        if (!choice.play || value > choice.value || (value == choice.value && comesBefore(play, *choice.play))) {
            choice.play = play;
            choice.value = value;
        }
    }
    if (!tradeAllowed) return choice;
    // Every leave a trade can keep, the rack less at least one tile; the first of equals.
    std::optional<int> traded;
    for (int index = 0; index < leaves->count(); ++index) {
        if (index == leaves->wholeRack()) continue;
        const double value = weight * leaves->value(index);
        if ((!choice.play && !traded) || value > choice.value) {
            choice.play.reset();
            choice.value = value;
            traded = index;
        }
    }
    if (traded) {
        choice.trade = true;
        choice.kept = leaves->leave(*traded);
    }
    return choice;
}

}  // namespace vorbix::engine
