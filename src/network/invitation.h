#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

namespace vorbix {

// What a friend needs to join a hosted game, sent as one line:
// vorbix://HOST:PORT/GAME#SECRET.FINGERPRINT
struct Invitation {
    // An IPv4 address, a name, or an IPv6 address (without its brackets).
    QString host;
    quint16 port = 0;
    // 1 to 64 of A-Z, a-z, 0-9 and the hyphen.
    QString game;
    // 16 bytes: proves to the host that the guest was invited.
    QByteArray secret;
    // The host certificate's SHA-256, 64 lower-case hexadecimal digits.
    QString fingerprint;

    friend bool operator==(const Invitation&, const Invitation&) = default;
};

// Why a line is no invitation, for the player.
struct InvitationFailure {
    QString reason;
};

// The invitation's line, with the secret in lower-case hexadecimal.
QString invitationText(const Invitation& invitation);

// The invitation a line holds, blanks around it aside; hexadecimal digits may
// be upper case. Anything else is refused with its reason.
std::variant<Invitation, InvitationFailure> readInvitation(const QString& text);

// A new secret: 16 bytes from the system's random source.
QByteArray newSecret();

// Whether the two secrets are equal, in a time that does not tell where they differ.
bool sameSecret(const QByteArray& a, const QByteArray& b);

}  // namespace vorbix
