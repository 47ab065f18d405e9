#pragma once

#include <QString>

#include <QStringList>

#include <array>

#include "model/square.h"

namespace vorbix {

struct GameState;

// What one count finds: the texts of the marked squares of every row and
// column, their points, and the word written into the history.
struct WordScore {
    std::array<QString, BoardSize> rowWords;
    std::array<QString, BoardSize> columnWords;
    int rowPoints = 0;
    int columnPoints = 0;
    QString longestRowText;
    QString longestColumnText;
    QString mainWord;
    // New tiles counted towards the seven-tile bonus in rows and in columns.
    int rowSevenCount = 0;
    int columnSevenCount = 0;

    int points() const { return rowPoints + columnPoints; }
};

// The squares of the new tiles carry MarkNew on entry. Marks the committed
// tiles that join them (MarkRowScored in rows, MarkInWord in columns) and
// reads and scores the row words, then the column words.
WordScore findAndScoreWords(GameState& game);

// Laying seven tiles in one row or one column earns the bonus; returns the
// longest text of each direction that earned it, for the announcement.
QStringList addSevenTileBonus(WordScore& score, int bonus);

// The longest row text when it is strictly longer than the longest column text.
void chooseMainWord(WordScore& score);

}  // namespace vorbix
