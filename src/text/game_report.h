#pragma once

#include <QString>
#include <QStringList>

namespace vorbix {

struct GameDisplay;
struct GameState;
struct Program;

// What the main window shows, as lines of text.

// Fifteen lines of fifteen characters, row A first: the letter on each
// square, a blank's letter in lower case, "." for an empty square.
QStringList boardLines(const GameState& game);
// The rack on display: "rack: " and its seven slots, "." for an empty slot;
// 0 when no rack is shown.
int shownRack(const GameDisplay& display);
QString rackLine(const GameState& game, int rack);
// "key: value" lines of the score table, the clocks, the info line and the
// commands; a hidden rack's letters are left out unless the racks are open.
QStringList stateLines(const Program& program, bool openRacks = false);

}  // namespace vorbix
