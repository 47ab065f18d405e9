#pragma once

#include <QString>

// Why a message was not taken: its code, one of those below, and a reason in
// English for the logs and the peer, never shown translated.
namespace vorbix {

struct ProtocolError {
    QString code;
    QString reason;

    bool operator==(const ProtocolError&) const = default;
};

namespace ProtocolCode {
inline const QString TooLarge = QStringLiteral("too-large");
inline const QString Malformed = QStringLiteral("malformed");
inline const QString WrongVersion = QStringLiteral("wrong-version");
inline const QString UnknownType = QStringLiteral("unknown-type");
inline const QString BadField = QStringLiteral("bad-field");
inline const QString NotJoined = QStringLiteral("not-joined");
inline const QString NoSuchGame = QStringLiteral("no-such-game");
inline const QString WrongSecret = QStringLiteral("wrong-secret");
inline const QString WrongToken = QStringLiteral("wrong-token");
inline const QString GameFull = QStringLiteral("game-full");
inline const QString NotHost = QStringLiteral("not-host");
inline const QString StaleTurn = QStringLiteral("stale-turn");
inline const QString TooManyMessages = QStringLiteral("too-many-messages");
inline const QString TooManyConnections = QStringLiteral("too-many-connections");
inline const QString NameTaken = QStringLiteral("name-taken");
inline const QString NotStarted = QStringLiteral("not-started");
inline const QString ServerFault = QStringLiteral("server-fault");
}  // namespace ProtocolCode

bool isErrorCode(const QString& code);
// After an error of this code the server closes the link; after any other the link stays.
bool closesLink(const QString& code);

}  // namespace vorbix
