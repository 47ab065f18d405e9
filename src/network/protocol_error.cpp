#include "network/protocol_error.h"

#include <QStringList>

namespace vorbix {

bool isErrorCode(const QString& code)
{
    using namespace ErrorCode;
    static const QStringList codes{TooLarge,  Malformed,  WrongVersion,    UnknownType,       BadField,
                                   NotJoined, NoSuchGame, WrongSecret,     WrongToken,        GameFull,
                                   NotHost,   StaleTurn,  TooManyMessages, TooManyConnections};
    return codes.contains(code);
}

bool closesLink(const QString& code)
{
    using namespace ErrorCode;
    return code == TooLarge || code == TooManyConnections || code == WrongSecret || code == WrongToken;
}

}  // namespace vorbix
