#pragma once

#include <array>
#include <cstdint>

namespace vorbix {

// The kinds of tile a leave holds: the 26 letters by code, then the blank.
constexpr int LeaveKinds = 27;
constexpr int LeaveBlank = 26;
// The tiles a play can keep: a rack of seven less at least one laid.
constexpr int LongestLeave = 6;

// The tiles a player keeps after a play, by kind.
using LeaveCounts = std::array<std::uint8_t, LeaveKinds>;

// The worth in points of the tiles kept after a play, learned from games the
// computer played against itself: each tile kept, each copy of a letter kept
// twice or more, the mix of vowels and consonants, and each pair of kinds
// kept together. Every leave of one to six tiles is valued from these, an
// empty leave at 0.
struct LeaveModel {
    static constexpr int BalanceSize = (LongestLeave + 1) * (LongestLeave + 1);
    static constexpr int PairSize = LeaveKinds * LeaveKinds;
    static constexpr int ValueCount = 2 * LeaveKinds + BalanceSize + PairSize;

    // In one array, so that they are stored, read and fitted as one: the
    // tiles, the copies, the balance by vowels * 7 + consonants (a blank is
    // neither), the pairs by lower kind * 27 + higher kind.
    std::array<float, ValueCount> values{};

    bool operator==(const LeaveModel&) const = default;
};

constexpr int tileTerm(int kind) { return kind; }
constexpr int copyTerm(int kind) { return LeaveKinds + kind; }
constexpr int balanceTerm(int vowels, int consonants)
{
    return 2 * LeaveKinds + vowels * (LongestLeave + 1) + consonants;
}
constexpr int pairTerm(int lower, int higher)
{
    return 2 * LeaveKinds + LeaveModel::BalanceSize + lower * LeaveKinds + higher;
}

// Calls `term(index, weight)` for each term of the model the leave has.
template <typename Term>
void leaveTerms(const LeaveCounts& leave, Term term)
{
    // A leave holds a few kinds: its pairs are found among them alone.
    std::array<int, LongestLeave + 1> kinds{};
    int kindCount = 0;
    int vowels = 0;
    int consonants = 0;
    for (int kind = 0; kind < LeaveKinds; ++kind) {
        const int count = leave[kind];
        if (count == 0) continue;
        if (kindCount <= LongestLeave) kinds[kindCount++] = kind;
        term(tileTerm(kind), count);
        if (count > 1) term(copyTerm(kind), count - 1);
        if (kind == LeaveBlank) continue;
        const bool vowel = kind == 0 || kind == 4 || kind == 8 || kind == 14 || kind == 20;
        (vowel ? vowels : consonants) += count;
    }
    for (int i = 0; i < kindCount; ++i)
        for (int j = i + 1; j < kindCount; ++j) term(pairTerm(kinds[i], kinds[j]), 1);
    if (vowels + consonants > 0 && vowels + consonants <= LongestLeave) term(balanceTerm(vowels, consonants), 1);
}

// The worth of a leave; 0 for none.
double leaveValue(const LeaveModel& model, const LeaveCounts& leave);

}  // namespace vorbix
