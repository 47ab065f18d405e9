#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "storage/hosted_game.h"

// The hosting server's store of its games: an SQLite file of the program's own
// in its data folder, kept open for the life of the server. Each write is a
// transaction of its own, synced before it returns, so that a server killed at
// any moment finds at its next start every action whose write returned, and
// none twice. The file holds the games' secrets and the players' tokens: it is
// made readable by its owner only. docs/hosted-games.md gives its layout.
namespace vorbix {

inline const QString HostedGamesFileName = QStringLiteral("vorbix-hosted.sqlite");

// Used from the thread that opened it only, as every connection of Qt SQL.
class HostedGamesFile {
public:
    // Opens the store, making the file and its tables when there is none. A
    // damaged file is kept aside beside it under a name dated by now, never
    // deleted, and a new store started; keptAside() then names it.
    static std::variant<std::unique_ptr<HostedGamesFile>, HostedGamesFailure> open(const QString& path,
                                                                                   const QDateTime& now);
    ~HostedGamesFile();
    HostedGamesFile(const HostedGamesFile&) = delete;
    HostedGamesFile& operator=(const HostedGamesFile&) = delete;

    // The path of the damaged file this opening put aside, if any.
    const std::optional<QString>& keptAside() const { return aside; }

    // Every game in the order it was added, each with its seats and its actions in order.
    std::variant<std::vector<HostedGame>, HostedGamesFailure> games() const;

    // Adds a new game with the seats it has taken and its actions.
    std::optional<HostedGamesFailure> addGame(const HostedGame& game);
    // Seats a player; a seat is taken once.
    std::optional<HostedGamesFailure> takeSeat(const QString& game, int seat, const QString& name,
                                               const QByteArray& token);
    // Adds the next action of a game not over; refused unless its number is
    // exactly the one after the last, so that none is kept twice or missed.
    std::optional<HostedGamesFailure> appendAction(const QString& game, const StoredAction& action);
    std::optional<HostedGamesFailure> setAdjourned(const QString& game, bool adjourned);
    std::optional<HostedGamesFailure> setOver(const QString& game);

private:
    HostedGamesFile(QSqlDatabase database, std::optional<QString> aside);

    QSqlDatabase database;
    std::optional<QString> aside;
};

}  // namespace vorbix
