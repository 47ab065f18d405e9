#pragma once

#include <QDateTime>
#include <QString>

namespace vorbix {

// What the end of a game enters in the high-score table of its mode.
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

}  // namespace vorbix
