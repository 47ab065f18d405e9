#pragma once

#include <QString>

#include "network/game_link.h"
#include "network/protocol_message.h"

namespace vorbix {

// What a seat over the network is told, in the player's language.
QString refusalText(TurnRefusal refusal);
// The turn of either seat as the host told it, by the mover's name.
QString turnToldText(const TurnMessage& turn, const Table& table);
QString linkStateText(LinkState state, const QString& reason);
QString notSentText();
QString peerText(const QString& name, bool connected);
QString hostErrorText(const ErrorMessage& error);
QString adjournedText();
QString resultText(const Table& table);

}  // namespace vorbix
