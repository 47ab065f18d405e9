/*
 * Reviews a game turn by turn against the best plays the rack allowed, and records the turns to
 * review as they are played. turnAboutToBePlayed takes the position before a person's commit.
 * recordTurnToReview stores that turn in program.turnsToReview once its kind and points are known,
 * and reviewGame hands those turns to reviewTurns. reviewTurns makes one ReviewLine per turn, in
 * the same order, through listPlays, then tallies the lines per person into summaries.
 * reviewLineText tells one line as text.
 */
#include "game/advice/game_review.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "engine/leave_choice.h"
#include "game/program/program.h"
#include "game/turns/play_made.h"
#include "game/words/leave_values.h"
#include "game/words/word_graphs.h"
#include "model/game_state.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

// The play made as the best plays are told: "BED L12 down", not the longest word it formed.
QString playedText(const TurnToReview& turn)
{
    // A play is checked first. recordTurnToReview drops the play for every other kind, so a
    // challenged turn reaches the next test.
    if (turn.play) return playText(*turn.play);
    if (turn.challenged) return QCoreApplication::translate("GameReview", "challenged");
    return turn.traded ? QCoreApplication::translate("GameReview", "trade")
                       : QCoreApplication::translate("GameReview", "pass");
}

ReviewLine reviewOf(const engine::WordGraph& graph, int sevenTileBonus, const LeaveModel* leaves,
                    const TurnToReview& turn)
{
    // The position is the one from before the turn, so the best plays come from the rack the
    // person held; turn.bag is passed to both listPlays and playValue.
    const PlayList list = listPlays(graph, turn.position, sevenTileBonus, 1, leaves, turn.bag);
    ReviewLine line;
    line.turn = turn.turn;
    line.name = turn.name;
    line.played = playedText(turn);
    line.points = turn.points;
    // A play counts as unlisted when graphHoldsEveryWord finds a word it formed missing from the
    // graph; found() is then false whatever the play scored.
    line.unlisted = turn.play && !graphHoldsEveryWord(graph, turn.position, *turn.play);
    if (!list.best.empty()) line.best = list.best.front();
    if (!list.byValue.empty()) line.bestByValue = list.byValue.front();
    // The played value is reckoned only when there are leave values and a play, so leftByValue
    // treats a pass or a trade as valued at 0.
    if (leaves && turn.play) line.playedValue = engine::playValue(*turn.play, turn.position, turn.bag, *leaves);
    line.sevenTilesPossible = list.sevenTiles;
    return line;
}

// Running counts for one person: turns, best plays found, points counted, and the best plays'
// points.
struct Tally {
    int found = 0;
    int turns = 0;
    int points = 0;
    int bestPoints = 0;
};

QString summaryOf(const QString& who, const Tally& tally)
{
    // The share is rounded to a whole percent: 612 of 854 points gives 100 × 612 / 854 = 71.7,
    // shown as 72. With no best points at all, it reads 100.
    const int share = tally.bestPoints > 0 ? static_cast<int>(std::lround(100.0 * tally.points / tally.bestPoints)) : 100;
    // tally.found is passed as the count so that a translation can choose its plural form.
    return QCoreApplication::translate("GameReview", "%1 found %2 of %3 best plays; %4 of %5 points, %6 %", nullptr,
                                       tally.found)
        .arg(who)
        .arg(tally.found)
        .arg(tally.turns)
        .arg(tally.points)
        .arg(tally.bestPoints)
        .arg(share);
}

// One summary for the one person of the game ("You"), else one a person, in the order they first played.
QStringList summaries(const std::vector<ReviewLine>& lines)
{
    QStringList names;
    std::vector<Tally> tallies;
    // Names are kept in the order first met, each with its tally at the same index; indexOf makes
    // a repeated name reuse its tally.
    for (const ReviewLine& line : lines) {
        qsizetype at = names.indexOf(line.name);
        if (at < 0) {
            at = names.size();
            names.append(line.name);
            tallies.emplace_back();
        }
        Tally& tally = tallies[static_cast<std::size_t>(at)];
        tally.found += line.found() ? 1 : 0;
        ++tally.turns;
        // counted() caps each turn at the best play's points, so points never exceed bestPoints
        // and the share stays at 100 or below.
        tally.points += line.counted();
        tally.bestPoints += line.best ? line.best->points : 0;
    }
    if (names.isEmpty()) return {QCoreApplication::translate("GameReview", "No turn has been played yet.")};
    // A single person is called "You" rather than by name.
    if (names.size() == 1) return {summaryOf(QCoreApplication::translate("GameReview", "You"), tallies.front())};
    QStringList each;
    for (qsizetype at = 0; at < names.size(); ++at) each.append(summaryOf(names[at], tallies[static_cast<std::size_t>(at)]));
    return each;
}

QString openingNote(const ReviewOpening& opening)
{
    return QCoreApplication::translate("GameReview", "The review starts at turn %1, where the game was opened: %2.")
        .arg(opening.turn)
        .arg(opening.reason);
}

void refuse(Program& program, const QString& text)
{
    program.platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
}

}  // namespace

std::vector<engine::Placement> tilesLaidThisTurn(const GameState& game)
{
    std::vector<engine::Placement> laid;
    // Squares run from 1 to SquareCount; a tile that is not locked is one laid this turn and not
    // yet committed.
    for (int square = 1; square <= SquareCount; ++square)
        if (const int tile = tileOnSquare(game, square); tile != NoTile && !game.tiles[tile].locked)
            laid.push_back({square, letterOf(game, tile), isBlank(tile)});
    return laid;
}

std::optional<TurnToReview> turnAboutToBePlayed(const GameState& game)
{
    // Whenever whyNoRackIsPlayed gives a reason, no turn is taken.
    if (!whyNoRackIsPlayed(game).isEmpty()) return std::nullopt;
    const engine::Position position = positionToMove(game);
    // Kind and points are not known yet: points start at 0 and traded at false until
    // recordTurnToReview sets them.
    return TurnToReview{game.turnNumber, playerOf(game, game.currentPlayer).name, position, bagCount(game),
                        playMade(position, tilesLaidThisTurn(game)), false, 0};
}

void recordTurnToReview(Program& program, TurnToReview turn, TurnKind kind, int points)
{
    // Dropping the play for a pass, trade or challenge keeps the tiles laid out of the review, so
    // playedText tells the kind instead.
    if (kind != TurnKind::Play) turn.play.reset();
    turn.traded = kind == TurnKind::Trade;
    turn.challenged = kind == TurnKind::Challenged;
    turn.points = points;
    program.turnsToReview.push_back(std::move(turn));
}

GameReview reviewTurns(const engine::WordGraph& graph, int sevenTileBonus, const LeaveModel* leaves,
                       const std::vector<TurnToReview>& turns)
{
    GameReview review;
    // One line per turn, in the turns' order; rowsOf in the analysis relies on the same index for
    // both.
    for (const TurnToReview& turn : turns) review.lines.push_back(reviewOf(graph, sevenTileBonus, leaves, turn));
    review.summary = summaries(review.lines);
    return review;
}

bool canReview(const GameState& game) { return game.mode == GameMode::Training || gameEnded(game); }

std::optional<GameReview> reviewGame(Program& program, std::shared_ptr<const engine::WordGraph> graph)
{
    if (program.wordListMissing) {
        refuse(program, QCoreApplication::translate("GameReview",
                                                    "The game cannot be reviewed. No dictionary has been loaded."));
        return std::nullopt;
    }
    if (!canReview(*program.game)) {
        refuse(program, QCoreApplication::translate("GameReview", "The game can be reviewed once it is over."));
        return std::nullopt;
    }
    // When no graph is given, the list's graph is fetched with wordGraph before reviewing.
    if (!graph) graph = wordGraph(program);
    GameReview review = reviewTurns(*graph, program.settings.sevenTileBonus, leaveValues(program), program.turnsToReview);
    // The opening note is added only when the turns before a game's opening are not known.
    if (program.reviewOpening) review.opening = openingNote(*program.reviewOpening);
    return review;
}

QString reviewLineText(const ReviewLine& line)
{
    // For example, QUIET played for 34 against a best of 54 for QUARTZ ends the text with "; left
    // 20", because left() is 54 − 34.
    QString text = QStringLiteral("%1 %2").arg(line.played).arg(line.points);
    if (line.unlisted) text += QCoreApplication::translate("GameReview", "; not in the list");
    text +=
        line.best
            ? QCoreApplication::translate("GameReview", "; best %1 %2").arg(line.best->points).arg(playText(*line.best))
            : QCoreApplication::translate("GameReview", "; no play");
    if (line.bestByValue)
        text += QCoreApplication::translate("GameReview", "; by value %1 %2")
                    .arg(valueText(line.bestByValue->value), playText(line.bestByValue->play));
    // left() is 0 when there was no best play or when the play made scored at least as much.
    return text + QCoreApplication::translate("GameReview", "; left %1").arg(line.left());
}

}  // namespace vorbix
