#pragma once

#include <QStringList>

namespace vorbix {

struct Program;
struct WordScore;

// The texts of two letters or more that the word list does not hold; none
// while word checking is cancelled.
QStringList unknownWords(const Program& program, const WordScore& score);

// Names in one warning the texts of two letters or more that the word list
// does not hold; a person's play goes on whatever the answer. A play of the
// computer that holds such a text is a fault: reported in the error window,
// and false, so that it is not committed.
bool warnUnknownWords(Program& program, const WordScore& score);

// FrmDial1: true when the player confirms the points. Otherwise the count is
// undone and the tiles stay on the board for the player to change.
bool confirmTurn(Program& program, int points);

// Locks the tiles laid, credits the points under the rule of the mode, writes
// the history line, hands the turn on and asks for the refill.
void commitTurn(Program& program, const WordScore& score);

// Classic: the other player moves next; the turn number rises when that is the leader.
void handOverTurn(Program& program);

}  // namespace vorbix
