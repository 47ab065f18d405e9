#pragma once

#include <QStringList>

#include "model/game_mode.h"
#include "storage/high_scores.h"
#include "storage/own_settings.h"

namespace vorbix {

struct Program;

// What the scores window lists for a mode.
struct HighScoreListing {
    // The lines of ranks 1 to 30, rank 1 first, as the interface shows them.
    QStringList shown;
    // Every line read, ranked or not.
    int linesRead = 0;
    // A line is marked helped, which the legend explains.
    bool helped = false;
};

// The columns of a shown line that the window heads, in the order of the line.
enum class HighScoreColumn { Date, Time, Player, Points, Average, Duration, Type, Level };
inline constexpr int HighScoreColumns = 8;

// The character of a shown line at which the column starts.
int highScoreColumnStart(HighScoreColumn column);

// A ranked line as the listing shows it: the rank, the helped mark, the
// stored columns with the interface's decimal separator and mode name, and
// the computer's level. A line not laid out as the game writes it is shown
// from its sixth character, as it stands.
QString shownHighScoreLine(int rank, const QString& tableLine, const HighScoreNotes& notes);

// What the helped mark means.
QString helpedLegend();

// The mode's table as the scores window lists it (see readHighScores), with
// what the program's own settings note of each line. Failures go to the
// error window with the mode's code, and the load goes on with what it has.
HighScoreListing loadHighScores(Program& program, GameMode mode);

// Notes beside the table's new line what its game was: the computer's level
// and whether the player was helped. False when the notes could not be written.
bool noteHighScore(Program& program, GameMode mode, const HighScoreEntry& entry);

// After the player confirms, removes the mode's table; true when it is gone.
// A table that stays in place is reported with the code of the mode's load.
bool deleteHighScores(Program& program, GameMode mode);

// Tells the player that the mode's table holds no score.
void tellNoHighScores(Program& program, GameMode mode);

}  // namespace vorbix
