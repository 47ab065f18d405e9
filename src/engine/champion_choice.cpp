/*
 * Answers the strongest level's turn: with tiles in the bag, plays and trades are weighed by
 * points and leave; with the bag empty, the endgame search picks the play.
 */
#include "engine/champion_choice.h"

#include "engine/endgame.h"

namespace vorbix::engine {

ValuedChoice championChoice(const MoveGenerator& generator, const ChampionQuestion& question, const LeaveModel& model,
                            long endgameLookups, const std::atomic<bool>& stop)
{
    if (question.bag > 0)
        return chooseByValue(generator.allPlays(question.position), question.position, question.bag,
                             question.tradeAllowed, model);
    const EndgameResult end =
        solveEndgame(generator, {question.position, question.unseen, question.scorelessTurns, endgameLookups}, stop);
    // The search's play is never a trade, and its spread stands as the value.
    return {end.play, false, {}, static_cast<double>(end.spread)};
}

}  // namespace vorbix::engine
