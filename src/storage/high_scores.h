#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "model/error_code.h"
#include "model/game_mode.h"
#include "model/high_score_entry.h"

namespace vorbix {

// The window lists the best thirty; a table that holds more is cut back to them.
constexpr int ShownHighScores = 30;
constexpr int MaxHighScoreLines = 1000;

// One table per mode, each in a file of its own.
struct HighScoreTable {
    QLatin1String fileName;
    // Closes every line of the table.
    QLatin1String modeLabel;
    // How the messages name the mode.
    QLatin1String modeName;
    // The trap of the table's load.
    QLatin1String loadLocation;
};

const HighScoreTable& highScoreTable(GameMode mode);
QString highScorePath(const QString& directory, GameMode mode);

// The stored line of fixed columns: points, date, time, player, points,
// average (its first "," written "."), duration, mode label.
QString highScoreLine(GameMode mode, const HighScoreEntry& entry);

// Adds the entry's line after the lines already in the table. The whole new
// table replaces the old one at once, so a failure leaves the old one whole.
// False when the table could not be written.
bool addHighScore(const QString& directory, GameMode mode, const HighScoreEntry& entry);

// The lines of a mode's table that rank, as the file holds them.
struct RankedHighScores {
    // Ranks 1 to 30, rank 1 first.
    QStringList lines;
    // Every line read, ranked or not.
    int linesRead = 0;
};

// What reading a mode's table gives: the ranked lines, and the failure that cut it short or kept the file from being cut back.
struct HighScoreRead {
    RankedHighScores ranked;
    std::optional<ErrorCode> failure;
};

// Reads the mode's table (an absent one is created empty), ranks it by
// descending points, file order among equals, never listing a line of 0 points
// or one that does not begin with a number, and cuts the file back to the best
// thirty, each kept as it was, when it held more.
HighScoreRead readHighScores(const QString& directory, GameMode mode);

// Removes the mode's table; true when it is gone.
bool removeHighScores(const QString& directory, GameMode mode);

}  // namespace vorbix
