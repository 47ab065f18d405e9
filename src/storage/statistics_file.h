#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "model/computer_level.h"
#include "model/game_mode.h"

// The record of the finished games, for the player's statistics: an SQLite
// file of the program's own beside vorbix.ini, one row a game, each written
// in a transaction of its own as the game ends, so that a crash loses at most
// the game in progress. docs/statistics.md gives its layout.
namespace vorbix {

inline const QString StatisticsFileName = QStringLiteral("vorbix-stats.sqlite");

// The end of a game as its first player saw it; none in Training.
enum class GameResult { Win, Loss, Draw };

struct FinishedGame {
    QDateTime played;
    GameMode mode = GameMode::Training;
    // The computer's level when it played the second player.
    std::optional<ComputerLevel> level;
    QString player;
    std::optional<GameResult> result;
    int score = 0;
    // The other player's score; none in Training.
    std::optional<int> otherScore;
    // The first player's turns, and his plays of all seven tiles.
    int turns = 0;
    int worvanes = 0;
    // The review's best plays found among the turns it reviewed, when the game could be reviewed.
    std::optional<int> bestFound;
    std::optional<int> reviewed;

    bool operator==(const FinishedGame&) const = default;
};

// Why the file could not be read or written, in English for the error report.
struct StatisticsFailure {
    QString reason;
    // The file is there but holds no record this program can read: it is to be kept aside.
    bool damaged = false;
};

// The games recorded, oldest first; an absent file holds none.
std::variant<std::vector<FinishedGame>, StatisticsFailure> readFinishedGames(const QString& path);
// Adds the game in one transaction, creating the file when there is none.
std::optional<StatisticsFailure> recordFinishedGame(const QString& path, const FinishedGame& game);
// Removes every game recorded; the file stays.
std::optional<StatisticsFailure> clearFinishedGames(const QString& path);

}  // namespace vorbix
