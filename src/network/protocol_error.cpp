/*
 * isErrorCode() accepts exactly the codes ProtocolCode declares, compared as case-sensitive
 * strings, and closesLink() names the four codes after which the server ends the link.
 */
#include "network/protocol_error.h"

#include <QStringList>

namespace vorbix {

bool isErrorCode(const QString& code)
{
    using namespace ProtocolCode;
    // The list is built once, at the first call.
    static const QStringList codes{TooLarge,  Malformed,  WrongVersion,    UnknownType,       BadField,
                                   NotJoined, NoSuchGame, WrongSecret,     WrongToken,        GameFull,
                                   NotHost,   StaleTurn,  TooManyMessages, TooManyConnections, NameTaken,
                                   NotStarted, ServerFault};
    return codes.contains(code);
}

bool closesLink(const QString& code)
{
    using namespace ProtocolCode;
    return code == TooLarge || code == TooManyConnections || code == WrongSecret || code == WrongToken;
}

}  // namespace vorbix
