#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QWebSocket>

#include <functional>

#include "network/host_certificate.h"

namespace vorbix {

// The host's side of TLS, for a QWebSocketServer in secure mode: its own
// certificate, TLS 1.2 or later, no certificate asked of the guests.
QSslConfiguration hostTlsConfiguration(const HostCertificate& host);

// What a pinned socket tells its owner.
struct PinOutcome {
    // The link is open, to the holder of the pinned certificate: only now may
    // anything be sent over it.
    std::function<void()> confirmed;
    // The socket was aborted; the reason is for the player.
    std::function<void(const QString& reason)> refused;
};

// The socket accepts the host's certificate only when its SHA-256 is the
// fingerprint (64 lower-case hexadecimal digits), whoever else vouches for it
// or not, and asks no one. To call before the socket opens its wss:// address.
void pinCertificate(QWebSocket& socket, const QString& fingerprint, PinOutcome outcome);

}  // namespace vorbix
