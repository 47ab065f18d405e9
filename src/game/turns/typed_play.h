#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace vorbix {

struct Program;

// A play typed on the board: a cursor on a square, pointing across or down,
// and the letters laid from the rack of the player to move where it points.

// A click on an empty square puts the cursor there, across; a second click on it turns it.
void pointCursorAt(Program& program, int square);
// Space: across becomes down and down across.
void turnCursor(Program& program);
// The arrow keys: one square in that direction, kept on the board.
void moveCursor(Program& program, int rows, int columns);

// A typed letter: the rack's tile of that letter, else a blank standing for it,
// is laid on the first empty square from the cursor in its direction, as a drag
// would lay it; the cursor moves on to the next empty square. A key the rack
// cannot serve lays nothing and says why on the info line. False when nothing was laid.
bool typeLetter(Program& program, const QString& key);
// Backspace: the last tile laid this turn goes back to the rack, the cursor to its square.
void takeBackLastTile(Program& program);
// Escape: "Letters on the rack", the cursor back where the play began.
void takeBackTypedPlay(Program& program);
// Enter: "Count the points", when it is enabled.
void countTypedPlay(Program& program);

// Why a whole word could not be laid.
struct WordRefusal {
    enum class Reason { NoRackInPlay, OffBoard, OtherLetter, MissingLetter, MissingBlank, NoNewTile };
    Reason reason = Reason::NoRackInPlay;
    // OtherLetter: the square and the letter it holds; Missing...: the word's letter.
    int square = 0;
    QChar letter;
};

// A whole word laid as the typed keys would lay it, from `square` across or
// down: squares already holding the word's letter are passed over, a lower-case
// letter is laid with a blank. Nothing is laid when the rack lacks a letter, a
// square holds another one or the word leaves the board.
std::optional<WordRefusal> layWord(Program& program, const QString& word, int square, bool down);

}  // namespace vorbix
