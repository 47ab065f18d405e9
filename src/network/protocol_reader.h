#pragma once

#include <QByteArray>

#include <optional>
#include <variant>

#include "network/protocol_error.h"
#include "network/protocol_message.h"

// Each side reads the other's messages as strictly: any bytes give a whole
// message or the error that refuses them, never a crash.
namespace vorbix {

std::variant<ClientMessage, ProtocolError> readClientMessage(const QByteArray& bytes);
std::variant<ServerMessage, ProtocolError> readServerMessage(const QByteArray& bytes);

// The refusal whose refusalCode() is the code; none for any other code.
std::optional<TurnRefusal> refusalOfCode(const QString& code);
// The last refusal of TurnRefusal: the codes are looked for up to it.
constexpr TurnRefusal LastRefusal = TurnRefusal::BagTooLow;

}  // namespace vorbix
