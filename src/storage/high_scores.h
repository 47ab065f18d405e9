#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "game/game_mode.h"

namespace vorbix {

struct Program;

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

// What the end of a game enters in the table of its mode.
struct HighScoreEntry {
    // The player field's text: a name, or two cut names for a Classic draw.
    QString name;
    QString points;
    // As the game shows it, with the system's decimal separator.
    QString average;
    // The game clock, "hh:mm:ss".
    QString gameTime;
    QDateTime ended;
};

// The stored line of fixed columns: points, date, time, player, points,
// average (its first "," written "."), duration, mode label.
QString highScoreLine(GameMode mode, const HighScoreEntry& entry);

// Adds the entry's line after the lines already in the table. The whole new
// table replaces the old one at once, so a failure leaves the old one whole.
// False when the table could not be written.
bool addHighScore(const QString& directory, GameMode mode, const HighScoreEntry& entry);

// What the scores window lists for a mode.
struct HighScoreListing {
    // The display lines of ranks 1 to 30, rank 1 first.
    QStringList shown;
    // Every line read, ranked or not.
    int linesRead = 0;
};

// Reads the mode's table (an absent one is created empty), ranks it by
// descending points, file order among equals, never listing a line of 0 points
// or one that does not begin with a number, and cuts the file back to the best
// thirty, each kept as it was, when it held more. Failures go to the error
// window with the mode's code, and the load goes on with what it has.
HighScoreListing loadHighScores(Program& program, GameMode mode);

// After the player confirms, removes the mode's table; true when it is gone.
// A table that stays in place is reported with the code of the mode's load.
bool deleteHighScores(Program& program, GameMode mode);

// Tells the player that the mode's table holds no score.
void tellNoHighScores(Program& program, GameMode mode);

}  // namespace vorbix
