#pragma once

#include <memory>

#include "network/game_server.h"
#include "network/host_certificate.h"
#include "network/host_server.h"
#include "storage/hosted_games_file.h"

namespace vorbix {

// The server a hosting program runs for its game: the store, the rules and the sockets.
struct HostedService {
    std::unique_ptr<HostedGamesFile> store;
    HostCertificate certificate;
    std::unique_ptr<GameServer> games;
    std::unique_ptr<HostServer> sockets;
};

}  // namespace vorbix
