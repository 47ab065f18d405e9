/*
 * Keeps the state of the "Best plays" window in a BestPlaysPanel that the program owns while the
 * window is attached, and brings it up to date whenever followBestPlays() is called. An update
 * compares the position, graph, seven-tile bonus and reason for no rack with those the plays were
 * last found for, and lists the plays again only when one of them changed. While the graph is not
 * ready, it asks again every RetryMs milliseconds through a timer. Selecting a line outlines its
 * squares and records the board, so a later board change drops the selection; "Lay it" passes the
 * selected play to layPlay().
 */
#include "game/advice/best_plays_panel.h"

#include <QCoreApplication>

#include "game/advice/best_plays_view.h"
#include "game/program/program.h"
#include "game/turns/play_laying.h"
#include "game/views/shell_view.h"
#include "game/views/view_updates.h"
#include "game/words/leave_values.h"
#include "game/words/word_graphs.h"

namespace vorbix {

namespace {

// How often the window asks again for a word graph still being built.
constexpr int RetryMs = 100;

void tellView(const BestPlaysPanel& panel)
{
    if (panel.view) panel.view->bestPlaysChanged();
}

void dropSelection(Program& program, BestPlaysPanel& panel)
{
    panel.selected.reset();
    program.display.outlinedSquares.clear();
}

void askAgainLater(Program& program, BestPlaysPanel& panel)
{
    // A pending timer is not doubled: `retry` holds it until its callback clears it.
    if (panel.retry) return;
    panel.retry = runLater(program.platform, RetryMs, [&program] {
        // The window may have been closed by the time the timer fires.
        if (!program.bestPlays) return;
        // Cleared before following, so that a graph that is still not ready can start a new timer.
        program.bestPlays->retry = 0;
        followBestPlays(program);
    });
}

// True when what the window shows changed.
bool lookIntoPosition(Program& program, BestPlaysPanel& panel)
{
    const engine::Position position = positionToMove(*program.game);
    const std::shared_ptr<const engine::WordGraph> graph = readyWordGraph(program);
    const int bonus = program.settings.sevenTileBonus;
    const QString noRack = whyNoRackIsPlayed(*program.game);
    // Nothing to redo: the plays were found for this same position, graph, bonus and reason.
    // Graphs compare by pointer, so any new build counts as a change.
    if (panel.plays && graph == panel.graph && position == panel.position && bonus == panel.sevenTileBonus &&
        noRack == panel.noRack)
        return false;
    // A line selected points into the plays, which are looked for anew below.
    bool changed = panel.selected.has_value();
    dropSelection(program, panel);
    // A new position hides the plays again, so only the hints show until "Show the plays" is
    // pressed. The same position with a new graph keeps them shown.
    if (position != panel.position) {
        changed = changed || panel.playsShown;
        panel.playsShown = false;
    }
    panel.position = position;
    panel.noRack = noRack;
    panel.graph = graph;
    panel.sevenTileBonus = bonus;
    // The graph is still being built: the plays are dropped and asked for again later. The view
    // changes only if there were plays, a selection or shown plays to drop.
    if (!graph) {
        askAgainLater(program, panel);
        changed = changed || panel.plays;
        panel.plays.reset();
        return changed;
    }
    // Leave values are passed only when they can be read; otherwise the valued lists stay empty
    // and sorting by value is unavailable.
    panel.plays = listPlays(*graph, position, bonus, ListedPlays, leaveValues(program), bagCount(*program.game));
    // The window now tells the best play's points, a hint.
    markHelped(*program.game);
    // The plays were listed anew, so the window is always told.
    return true;
}

// The plays in the order the list shows them.
std::vector<engine::Play> shownPlays(const BestPlaysPanel& panel)
{
    if (!panel.plays) return {};
    // Sorting by value falls back to points order when no play was valued, as listedRows() does,
    // so that line numbers match the rows.
    if (!panel.byValue || panel.plays->byValue.empty()) return panel.plays->best;
    std::vector<engine::Play> plays;
    for (const ValuedPlay& valued : panel.plays->byValue) plays.push_back(valued.play);
    return plays;
}

BestPlayRow rowOf(const engine::Play& play, const ValuedPlay* valued)
{
    BestPlayRow row{QString::number(play.points), wordOf(play), placeOf(play), {}, {}};
    if (valued) {
        // An empty leave, with all tiles played, shows as "-".
        row.leave = valued->leave.isEmpty() ? QStringLiteral("-") : valued->leave;
        row.value = valueText(valued->value);
    }
    return row;
}

}  // namespace

void openBestPlaysWindow(Program& program)
{
    moveFocusToSink(program);
    if (refusedWithoutWordList(program)) return;
    if (program.shell) program.shell->openBestPlays();
}

void attachBestPlays(Program& program, BestPlaysView& view)
{
    // Any earlier panel is replaced. The view is told once after the first look, whether or not
    // that look changed anything.
    program.bestPlays = std::make_unique<BestPlaysPanel>();
    program.bestPlays->view = &view;
    followBestPlays(program);
    tellView(*program.bestPlays);
}

void detachBestPlays(Program& program)
{
    if (!program.bestPlays) return;
    // The pending retry timer is stopped before the panel whose `retry` it clears is freed.
    program.platform.stopTimer(program.bestPlays->retry);
    const bool outlined = !program.display.outlinedSquares.empty();
    program.display.outlinedSquares.clear();
    program.bestPlays.reset();
    // The board is redrawn only when a selection's outline was on it.
    if (outlined) refreshView(program);
}

void followBestPlays(Program& program)
{
    if (!program.bestPlays || !program.game) return;
    BestPlaysPanel& panel = *program.bestPlays;
    bool changed = false;
    // The board changed since the line was selected, so the outline no longer matches it.
    if (panel.selected && program.game->squareTile != panel.boardAtSelection) {
        dropSelection(program, panel);
        changed = true;
    }
    // Called first in the expression so that the position is always looked into, even when
    // `changed` is already true.
    changed = lookIntoPosition(program, panel) || changed;
    if (changed) tellView(panel);
}

void showThePlays(Program& program)
{
    if (!program.bestPlays || !canShowThePlays(*program.bestPlays)) return;
    program.bestPlays->playsShown = true;
    tellView(*program.bestPlays);
}

void selectBestPlay(Program& program, std::optional<std::size_t> line)
{
    if (!program.bestPlays || !program.game) return;
    BestPlaysPanel& panel = *program.bestPlays;
    const std::vector<engine::Play> plays = shownPlays(panel);
    // A line counts only once the plays are shown and it lies within the list shown; otherwise the
    // call only clears the selection.
    const bool listed = panel.playsShown && line && *line < plays.size();
    dropSelection(program, panel);
    if (listed) {
        panel.selected = line;
        // The board is recorded so that followBestPlays() can drop the selection when the board
        // changes.
        panel.boardAtSelection = program.game->squareTile;
        for (const engine::Placement& placement : engine::placementsOf(plays[*line]))
            program.display.outlinedSquares.push_back(placement.square);
    }
    refreshView(program);
    tellView(panel);
}

bool layBestPlay(Program& program)
{
    if (!program.bestPlays || !program.bestPlays->selected || !program.game) return false;
    const BestPlaysPanel& panel = *program.bestPlays;
    // The selection belongs to panel.position: if the position to move is now another one, nothing
    // is laid.
    if (positionToMove(*program.game) != panel.position) return false;
    // A copy: laying the tiles changes the board, which takes the selection away.
    const engine::Play play = shownPlays(panel)[*panel.selected];
    return layPlay(program, play);
}

void sortBestPlaysByValue(Program& program, bool byValue)
{
    if (!program.bestPlays || program.bestPlays->byValue == byValue) return;
    BestPlaysPanel& panel = *program.bestPlays;
    panel.byValue = byValue;
    // Line numbers refer to the old order, so the selection is dropped, and the board is redrawn
    // only if an outline was shown.
    const bool outlined = panel.selected.has_value();
    dropSelection(program, panel);
    if (outlined) refreshView(program);
    tellView(panel);
}

// Also false when no play is legal, since nothing is valued then.
bool canSortByValue(const BestPlaysPanel& panel) { return panel.plays && !panel.plays->byValue.empty(); }

QStringList hintLines(const BestPlaysPanel& panel)
{
    // The order of the checks decides what shows: the reason for no rack first, then the waiting
    // line, then the line for no play.
    if (!panel.noRack.isEmpty()) return {panel.noRack};
    if (!panel.plays)
        return {QCoreApplication::translate("BestPlaysPanel", "Looking for the plays, one moment please...")};
    if (panel.plays->best.empty())
        return {QCoreApplication::translate("BestPlaysPanel", "No play is possible with these tiles.")};
    const int points = panel.plays->best.front().points;
    // qAbs(points) chooses the plural form, while the number shown keeps its sign.
    return {QCoreApplication::translate("BestPlaysPanel", "The best play scores %1 points.", nullptr, qAbs(points))
                .arg(points),
            panel.plays->sevenTiles
                ? QCoreApplication::translate("BestPlaysPanel", "A play using all seven tiles exists.")
                : QCoreApplication::translate("BestPlaysPanel", "No play uses all seven tiles.")};
}

bool canShowThePlays(const BestPlaysPanel& panel)
{
    return panel.plays && !panel.plays->best.empty() && !panel.playsShown;
}

std::vector<BestPlayRow> listedRows(const BestPlaysPanel& panel)
{
    std::vector<BestPlayRow> rows;
    // Before "Show the plays" is pressed, no row is listed even when the plays are known.
    if (!panel.plays || !panel.playsShown) return rows;
    const PlayList& list = *panel.plays;
    if (panel.byValue && !list.byValue.empty()) {
        for (const ValuedPlay& valued : list.byValue) rows.push_back(rowOf(valued.play, &valued));
        return rows;
    }
    for (std::size_t i = 0; i < list.best.size(); ++i)
        rows.push_back(rowOf(list.best[i], i < list.bestValued.size() ? &list.bestValued[i] : nullptr));
    return rows;
}

}  // namespace vorbix
