#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "game/game_mode.h"

namespace vorbix {

struct Program;

// The window lists the best thirty; a table that holds more is cut back to them.
constexpr int ShownHighScores = 30;
constexpr int MaxHighScoreLines = 1000;

// A table's file, one per mode: "vorbhi1.ret" to "vorbhi3.ret".
QString highScoreFileName(GameMode mode);
QString highScorePath(const QString& directory, GameMode mode);
// The label that closes every line of the mode's table, e.g. " Training.".
QString highScoreModeLabel(GameMode mode);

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

// What a line ranks by: the absolute value of the number in its first four
// characters; none when they hold no number.
std::optional<int> highScoreKey(const QString& line);

// The lines that rank, best first: descending key, file order among equal
// keys; lines of key 0 and lines without a key never rank.
QStringList rankedHighScores(const QStringList& lines);

// The line as listed: its rank in three digits, two blanks, the stored line from column 6.
QString highScoreDisplayLine(int rank, const QString& line);

// The line as written back when the table is cut: the points column in front again.
QString trimmedHighScoreLine(const QString& line);

// What the scores window lists for a mode.
struct HighScoreListing {
    // The display lines of ranks 1 to 30, rank 1 first.
    QStringList shown;
    // Every line read, ranked or not.
    int linesRead = 0;
};

// Reads the mode's table (an absent one is created empty), ranks it and cuts
// its file back to the best thirty when it held more. Failures go to the
// error window with the mode's code, and the load goes on with what it has.
HighScoreListing loadHighScores(Program& program, GameMode mode);

// After the player confirms, removes the mode's table; true when it is gone.
bool deleteHighScores(Program& program, GameMode mode);

// Tells the player that the mode's table holds no score.
void tellNoHighScores(Program& program, GameMode mode);

}  // namespace vorbix
