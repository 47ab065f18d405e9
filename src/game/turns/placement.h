#pragma once

namespace vorbix {

struct Program;
struct GameState;
struct GameDisplay;

// Tiles of the rack on display and tiles laid this turn can be picked up; a
// tile on the board is not picked up by its value label.
bool canPickUp(const GameState& game, int tile, bool byValueLabel);
// Only an empty square, or a free slot of the rack on display, takes a tile.
bool canDropOnSquare(const GameState& game, int square);
bool canDropOnSlot(const GameState& game, const GameDisplay& display, int rack, int slot);

// A refused drop changes nothing and returns false.
bool dropOnSquare(Program& program, int tile, int square);
// The same drop with a blank's letter chosen beforehand: nothing is asked.
bool dropOnSquare(Program& program, int tile, int square, char blankLetter);
bool dropOnSlot(Program& program, int tile, int rack, int slot);

// A tile laid this turn goes back to a slot: no premium mark, a blank without its letter.
void takeBackToSlot(Program& program, int tile, int rack, int slot);
// "Letters on the rack": the tiles of this turn go back to the rack of the player to move.
void returnTilesToRack(Program& program);
// "Remaining letters": the letters still in the bag.
void showBagLetters(Program& program);

}  // namespace vorbix
