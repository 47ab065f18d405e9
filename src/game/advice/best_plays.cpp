/*
 * Turns a game state into the position of the player to move, runs the move generator on it and
 * orders the legal plays for the advice windows. It keeps the first `most` plays in the engine's
 * order and, when a leave model is given, the first by points plus leave worth. lookForBestPlays()
 * serves a one-off request. It refuses with a message when there is no word list or, when valuing
 * is asked for, no leave values; otherwise it marks the game helped and lists the plays. Text
 * helpers render plays, squares and values for display.
 */
#include "game/advice/best_plays.h"

#include <QCoreApplication>

#include <algorithm>

#include "engine/leave_choice.h"
#include "engine/move_generator.h"
#include "engine/word_graph.h"
#include "game/program/program.h"
#include "game/words/leave_values.h"
#include "game/words/word_graphs.h"
#include "model/average.h"
#include "model/game_state.h"
#include "model/square_name.h"
#include "platform/platform.h"

namespace vorbix {

engine::Position positionToMove(const GameState& game)
{
    const int rack = rackOfCurrentPlayer(game);
    engine::Position position = engine::positionOf(game, rack);
    // With no rack to play from, the rack is emptied so that none of its tiles can be played; the
    // board is kept.
    if (!whyNoRackIsPlayed(game).isEmpty()) {
        position.rack = {};
        return position;
    }
    // Tiles on the board that are not locked were laid this turn: they count back onto the rack,
    // and a blank counts as a blank whatever letter it shows.
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TileState& state = game.tiles[tile];
        if (state.location.place != Place::OnBoard || state.locked) continue;
        ++position.rack[isBlank(tile) ? engine::BlankIndex : engine::letterCode(TileTable[tile].letter)];
    }
    return position;
}

QString whyNoRackIsPlayed(const GameState& game)
{
    // Also while the result's boxes are up: the last rack is no longer to be played.
    if (gameEnded(game)) return QCoreApplication::translate("BestPlays", "The game is over.");
    // The computer's rack is not the person's to look into.
    if (rackHidden(game, rackOfCurrentPlayer(game)))
        return QCoreApplication::translate("BestPlays", "The computer is playing.");
    return {};
}

void markHelped(GameState& game)
{
    // Only while a rack is played from: a hint asked for at the game's end or on the computer's
    // turn leaves `helped` as it was.
    if (whyNoRackIsPlayed(game).isEmpty()) game.helped = true;
}

namespace {

QString leaveLetters(const LeaveCounts& leave)
{
    QString letters;
    // Each kind is repeated as many times as it is kept, in kind order, and a blank is written as
    // BlankLetter. For example, counts A=1 and E=2 give "AEE".
    for (int kind = 0; kind < LeaveKinds; ++kind)
        letters += QString(leave[kind], kind == LeaveBlank ? QLatin1Char(BlankLetter) : QLatin1Char('A' + kind));
    return letters;
}

ValuedPlay valued(const engine::Play& play, const engine::Position& position, int bag, const LeaveModel& leaves)
{
    return {play, leaveLetters(engine::leaveOf(position, play)), engine::playValue(play, position, bag, leaves)};
}

std::vector<ValuedPlay> bestByValue(const std::vector<engine::Play>& plays, const engine::Position& position, int bag,
                                    const LeaveModel& leaves, std::size_t most)
{
    std::vector<ValuedPlay> all;
    all.reserve(plays.size());
    for (const engine::Play& play : plays) all.push_back(valued(play, position, bag, leaves));
    // `most` may exceed the number of plays, so only the first `kept` are sorted and kept. For
    // example, most 20 with 8 plays sorts and keeps all 8.
    const auto kept = static_cast<std::ptrdiff_t>(std::min(most, all.size()));
    std::partial_sort(all.begin(), all.begin() + kept, all.end(), [](const ValuedPlay& a, const ValuedPlay& b) {
        // Higher value comes first, and equal values fall back to the engine's own order.
        return a.value != b.value ? a.value > b.value : engine::comesBefore(a.play, b.play);
    });
    all.resize(static_cast<std::size_t>(kept));
    return all;
}

}  // namespace

PlayList listPlays(const engine::WordGraph& graph, const engine::Position& position, int sevenTileBonus,
                   std::size_t most, const LeaveModel* leaves, int bag)
{
    std::vector<engine::Play> plays = engine::MoveGenerator(graph, sevenTileBonus).allPlays(position);
    PlayList list;
    // Counted before the list is cut to `most`.
    list.total = plays.size();
    list.sevenTiles = std::any_of(plays.begin(), plays.end(),
                                  [](const engine::Play& play) { return play.tileCount() == engine::RackCapacity; });
    // Valued from the full list before `plays` is sorted and cut below, so the best plays by value
    // need not be among the best by points.
    if (leaves) list.byValue = bestByValue(plays, position, bag, *leaves, most);
    const auto kept = static_cast<std::ptrdiff_t>(std::min(most, plays.size()));
    std::partial_sort(plays.begin(), plays.begin() + kept, plays.end(), engine::comesBefore);
    plays.resize(static_cast<std::size_t>(kept));
    list.best = std::move(plays);
    // Valued in the order of `best`, so that bestValued[i] belongs to best[i].
    if (leaves)
        for (const engine::Play& play : list.best) list.bestValued.push_back(valued(play, position, bag, *leaves));
    return list;
}

QString valueText(double value)
{
    // Always one decimal, so 12.5 reads "12,5" where the system separator is a comma.
    return QString::number(value, 'f', 1).replace(QLatin1Char('.'), decimalSeparator());
}

QString wordOf(const engine::Play& play)
{
    const std::string_view word = play.word();
    // The engine's word is taken byte for byte as Latin-1.
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

QString placeOf(const engine::Play& play)
{
    return squareName(play.start) + (play.direction == engine::Direction::Across ? QCoreApplication::translate("BestPlays", " across")
                                                                 : QCoreApplication::translate("BestPlays", " down"));
}

QString playText(const engine::Play& play) { return wordOf(play) + QLatin1Char(' ') + placeOf(play); }

bool refusedWithoutWordList(Program& program)
{
    if (!program.wordListMissing) return false;
    program.platform.showMessage(
        {QCoreApplication::translate("BestPlays",
                                     "The best plays cannot be looked for. No dictionary has been loaded."),
         QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
    return true;
}

std::optional<PlayList> lookForBestPlays(Program& program, std::size_t most, bool valued)
{
    if (refusedWithoutWordList(program)) return std::nullopt;
    // Leave values are read only when valuing is asked for; a null result then means they could
    // not be read.
    const LeaveModel* leaves = valued ? leaveValues(program) : nullptr;
    if (valued && !leaves) {
        program.platform.showMessage(
            {QCoreApplication::translate("BestPlays", "The plays cannot be valued: ") + leavesUnavailable(program),
             QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
        return std::nullopt;
    }
    const std::shared_ptr<const engine::WordGraph> graph = wordGraph(program);
    // The game counts as helped once the refusals above are past, before the plays are listed.
    markHelped(*program.game);
    return listPlays(*graph, positionToMove(*program.game), program.settings.sevenTileBonus, most, leaves,
                     bagCount(*program.game));
}

}  // namespace vorbix
