#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "model/gcg_square.h"

namespace vorbix {

struct GcgPlayer {
    QString nick;
    QString name;

    bool operator==(const GcgPlayer&) const = default;
};

// One turn line of a GCG file and the notes that follow it.
struct GcgTurn {
    enum class Kind { Play, Trade, Pass, Withdrawn, EndRack };
    Kind kind = Kind::Play;
    QString nick;
    // Capitals and "?" for a blank; empty when the rack is not known.
    QString rack;
    // A play: where it starts, and its word, "." for a tile already on the
    // board, a lower-case letter for a blank.
    GcgPlace place;
    QString word;
    // The tiles traded, or the tiles left on a rack at the end.
    QString tiles;
    int score = 0;
    int total = 0;
    QStringList notes;
    // The line of the file it was read from; 0 for a turn not read from a file.
    int line = 0;

    bool operator==(const GcgTurn&) const = default;
};

struct GcgGame {
    // One player, or two.
    std::vector<GcgPlayer> players;
    QString title;
    QString description;
    QString lexicon;
    // The line of the lexicon's pragma; 0 when the file names none.
    int lexiconLine = 0;
    // The mode Vorbix played the game in, by its own pragma: "training",
    // "classic" or "duplicate"; empty in the files of other programs.
    QString mode;
    // The level at which the computer played the second player, by Vorbix's
    // own pragma: "beginner" to "champion"; empty when persons played.
    QString computer;
    std::vector<GcgTurn> turns;

    bool operator==(const GcgGame&) const = default;
};

}  // namespace vorbix
