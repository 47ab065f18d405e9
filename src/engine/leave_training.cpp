#include "engine/leave_training.h"

#include <cmath>
#include <vector>

#include "engine/self_play.h"

namespace vorbix::engine {

namespace {

// The unknowns: the model's values and the worth of keeping nothing.
constexpr int Unknowns = LeaveModel::ValueCount + 1;
constexpr int Intercept = LeaveModel::ValueCount;
// Draws each value towards 0 as if it had been seen this many times at 0
// points: a term seen in a few games stays small.
constexpr double Ridge = 20;

// The sums of least squares: the product of the terms with themselves and with the targets.
struct NormalEquations {
    std::vector<double> matrix = std::vector<double>(static_cast<std::size_t>(Unknowns) * Unknowns);
    std::vector<double> target = std::vector<double>(Unknowns);
    int samples = 0;

    void add(const LeaveCounts& leave, double value)
    {
        std::vector<std::pair<int, int>> terms{{Intercept, 1}};
        leaveTerms(leave, [&](int index, int weight) { terms.emplace_back(index, weight); });
        for (const auto& [row, rowWeight] : terms) {
            target[row] += rowWeight * value;
            for (const auto& [column, columnWeight] : terms)
                matrix[static_cast<std::size_t>(row) * Unknowns + column] += rowWeight * columnWeight;
        }
        ++samples;
    }

    // Solves (matrix + ridge) x = target by its Cholesky factor; the intercept is not drawn to 0.
    std::vector<double> solve() const
    {
        std::vector<double> a = matrix;
        for (int i = 0; i < Intercept; ++i) a[static_cast<std::size_t>(i) * Unknowns + i] += Ridge;
        const auto at = [&a](int row, int column) -> double& {
            return a[static_cast<std::size_t>(row) * Unknowns + column];
        };
        for (int j = 0; j < Unknowns; ++j) {
            double diagonal = at(j, j);
            for (int k = 0; k < j; ++k) diagonal -= at(j, k) * at(j, k);
            at(j, j) = std::sqrt(diagonal);
            for (int i = j + 1; i < Unknowns; ++i) {
                double sum = at(i, j);
                for (int k = 0; k < j; ++k) sum -= at(i, k) * at(j, k);
                at(i, j) = sum / at(j, j);
            }
        }
        std::vector<double> x = target;
        for (int i = 0; i < Unknowns; ++i) {
            for (int k = 0; k < i; ++k) x[i] -= at(i, k) * x[k];
            x[i] /= at(i, i);
        }
        for (int i = Unknowns - 1; i >= 0; --i) {
            for (int k = i + 1; k < Unknowns; ++k) x[i] -= at(k, i) * x[k];
            x[i] /= at(i, i);
        }
        return x;
    }
};

// Each leave kept with tiles still to draw, and what its player made of it on his next turn.
void addGame(NormalEquations& equations, const SelfPlayGame& game, const LeaveModel& model)
{
    const std::vector<SelfPlayTurn>& turns = game.turns;
    for (std::size_t i = 0; i + 2 < turns.size(); ++i) {
        const SelfPlayTurn& kept = turns[i];
        if (kept.bag == 0 || !(kept.played || kept.traded)) continue;
        const SelfPlayTurn& next = turns[i + 2];
        const double nextLeave = next.bag > 0 ? leaveWeight(next.bag) * leaveValue(model, next.leave) : 0;
        equations.add(kept.leave, next.points + nextLeave);
    }
}

}  // namespace

LeaveModel trainLeaves(const WordGraph& graph, const TrainingSettings& settings,
                       const std::function<void(int round, int samples)>& progress)
{
    const MoveGenerator generator(graph);
    std::mt19937 random(settings.seed);
    LeaveModel model;
    for (int round = 0; round < settings.rounds; ++round) {
        const SelfPlayChooser chooser = round == 0 ? expertChooser(generator) : leaveChooser(generator, model);
        NormalEquations equations;
        for (int game = 0; game < settings.gamesPerRound; ++game)
            addGame(equations, playSelfGame({chooser, chooser}, game % 2, random), model);
        const std::vector<double> solution = equations.solve();
        for (int i = 0; i < LeaveModel::ValueCount; ++i) model.values[i] = static_cast<float>(solution[i]);
        if (progress) progress(round + 1, equations.samples);
    }
    return model;
}

}  // namespace vorbix::engine
