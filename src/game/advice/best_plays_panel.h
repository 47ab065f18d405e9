#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/position.h"
#include "game/advice/best_plays.h"
#include "model/square.h"
#include "platform/platform.h"

namespace vorbix {

class BestPlaysView;
struct Program;

// The window lists this many of the best plays.
constexpr std::size_t ListedPlays = 20;

// What the "Best plays" window shows, kept by the core while the window is
// open: first the hints alone, then, when asked, the best plays.
struct BestPlaysPanel {
    BestPlaysView* view = nullptr;
    // The position the plays were looked for in, with the graph and the bonus used.
    engine::Position position;
    std::shared_ptr<const engine::WordGraph> graph;
    int sevenTileBonus = 0;
    // Nothing while the word graph is still being built.
    std::optional<PlayList> plays;
    // Why no rack is played from (the game is over, the computer plays); empty when one is.
    QString noRack;
    // "Show the plays" was pressed for this position.
    bool playsShown = false;
    // "Sort by value" is ticked: the plays are listed by value rather than by points.
    bool byValue = false;
    // The line selected, and the board as it stood then: the outline on the
    // board goes with the selection, and with any change of the board.
    std::optional<std::size_t> selected;
    std::array<int, SquareCount + 1> boardAtSelection{};
    // How the last play committed compared with the best; kept until the next commit.
    QString comparison;
    TimerId retry = 0;
};

// One line of the list; the leave and the value empty without leave values.
struct BestPlayRow {
    QString points;
    QString word;
    QString place;
    QString leave;
    QString value;

    bool operator==(const BestPlayRow&) const = default;
};

// The "Best plays" icon: the window opens, unless no word list is loaded.
void openBestPlaysWindow(Program& program);
// The window opens on the position of the player to move, and closes.
void attachBestPlays(Program& program, BestPlaysView& view);
void detachBestPlays(Program& program);

// The game may have changed: a new position is looked into anew and shows
// its hints alone; a board changed takes the outline away.
void followBestPlays(Program& program);

// "Show the plays".
void showThePlays(Program& program);
// "Sort by value", ticked or not: the list is sorted anew and its selection dropped.
void sortBestPlaysByValue(Program& program, bool byValue);
// The plays can be valued: the list's leave values could be read.
bool canSortByValue(const BestPlaysPanel& panel);
// A line selected outlines the squares of its tiles on the board; nothing selected, none.
void selectBestPlay(Program& program, std::optional<std::size_t> line);
// "Lay it": the selected play's tiles go from the rack to the board as if dragged.
bool layBestPlay(Program& program);

// Why no rack is played from, the waiting line, or the hints: the best play's points and whether one lays seven tiles.
QStringList hintLines(const BestPlaysPanel& panel);
bool canShowThePlays(const BestPlaysPanel& panel);
// The lines of the best plays, once shown.
std::vector<BestPlayRow> listedRows(const BestPlaysPanel& panel);

}  // namespace vorbix
