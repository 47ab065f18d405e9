#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The persons' turns of saved games, so that a game opened again is reviewed
// from its first turn: a file of the program's own beside vorbix.ini, in
// JSON, each game known by the hash of its saved file's bytes as vorbix.ini
// knows a game against the computer. The saved files keep their bytes; the
// oldest games are dropped so that the file stays within its bounds.
namespace vorbix {

inline const QString ReviewFileName = QStringLiteral("vorbix-reviews.json");

// A tile a turn laid: its square, and its letter, a blank's in lower case.
struct KeptTile {
    int square = 0;
    char letter = 0;

    bool operator==(const KeptTile&) const = default;
};

// A person's turn as it stood before it was played.
struct KeptTurn {
    int turn = 1;
    QString name;
    // 15 rows of 15 characters joined by "/", row A first: "." an empty
    // square, a capital a tile, a lower-case letter a blank standing for it.
    QByteArray board;
    // Capitals, "?" for a blank.
    QByteArray rack;
    int bag = 0;
    // The tiles laid; none for a pass or a trade.
    std::vector<KeptTile> laid;
    bool traded = false;
    int points = 0;
    bool challenged = false;

    bool operator==(const KeptTurn&) const = default;
};

struct KeptReview {
    // The turn the game was opened at when the turns before it were not known.
    std::optional<int> fromTurn;
    std::vector<KeptTurn> turns;
    // The squares of the last play, which the board frames.
    std::vector<int> lastPlay;

    bool operator==(const KeptReview&) const = default;
};

// The review kept for the saved game of these bytes in the file's bytes, or why there is none.
std::variant<KeptReview, QString> parseKeptReview(const QByteArray& file, const QByteArray& savedGame);
std::variant<KeptReview, QString> readKeptReview(const QString& path, const QByteArray& savedGame);
// False when the file could not be written; a file that cannot be read is replaced.
bool keepReview(const QString& path, const QByteArray& savedGame, const KeptReview& review);

}  // namespace vorbix
