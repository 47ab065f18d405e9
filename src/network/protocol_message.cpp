#include "network/protocol_message.h"

namespace vorbix {

QString actionKindName(ActionKind kind)
{
    switch (kind) {
        case ActionKind::Play: return QStringLiteral("play");
        case ActionKind::Trade: return QStringLiteral("trade");
        case ActionKind::Pass: return QStringLiteral("pass");
    }
    return QStringLiteral("pass");
}

}  // namespace vorbix
