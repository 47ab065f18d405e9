#pragma once

#include <QByteArray>

#include "network/protocol_message.h"

// A message as the text of one WebSocket message: compact JSON in UTF-8.
namespace vorbix {

QByteArray writeMessage(const ClientMessage& message);
QByteArray writeMessage(const ServerMessage& message);

}  // namespace vorbix
