#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "storage/hosted_game.h"

// The tables of the hosting server's store, over an open connection: their
// making, their check and their reading. The file itself is HostedGamesFile's.
namespace vorbix {

HostedGamesFailure hostedGamesFailure(const QSqlError& error);
std::optional<HostedGamesFailure> runStatement(QSqlQuery& query, const QString& statement);

// Sets the connection for durable writes, checks the file and makes the
// tables in a file that has none; a file that is no store of this layout is
// told damaged.
std::optional<HostedGamesFailure> prepareHostedGamesTables(QSqlDatabase& database);

// Every game in the order it was added; a row this program does not write is told damaged.
std::variant<std::vector<HostedGame>, HostedGamesFailure> readHostedGames(QSqlDatabase database);

}  // namespace vorbix
