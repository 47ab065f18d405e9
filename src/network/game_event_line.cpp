/*
 * Turns a server message into one host log line by visiting the message variant with EventLine.
 * Welcomes, turns, refusals, errors and adjournments each have their own overload. The template
 * overload answers no line for any other alternative, so a new message kind stays out of the log
 * until it gets an overload here.
 */
#include "network/game_event_line.h"

namespace vorbix {

namespace {

struct EventLine {
    std::optional<QString> operator()(const Welcome& welcome) const
    {
        return QStringLiteral("game %1, seat %2 taken").arg(welcome.game).arg(welcome.seat);
    }
    std::optional<QString> operator()(const TurnMessage& turn) const
    {
        // The fifth placeholder is empty unless the turn ended the game: seq 4, seat 2 and 9
        // points give "turn 4: seat 2, <kind> for 9 points".
        return QStringLiteral("turn %1: seat %2, %3 for %4 points%5")
            .arg(turn.seq)
            .arg(turn.result.player)
            .arg(actionKindName(turn.result.kind))
            .arg(turn.result.points)
            .arg(turn.result.gameOver ? QStringLiteral(", game over") : QString());
    }
    std::optional<QString> operator()(const Refused& refused) const
    {
        return QStringLiteral("refused: %1").arg(refusalCode(refused.refusal));
    }
    std::optional<QString> operator()(const ErrorMessage& error) const
    {
        // The two-argument arg fills both placeholders in one pass, so a "%" inside the code is
        // not filled again by the reason.
        return QStringLiteral("error %1: %2").arg(error.code, error.reason);
    }
    std::optional<QString> operator()(const Adjourned&) const { return QStringLiteral("adjourned"); }
    // An exact non-template overload is preferred over this template, so only the kinds not listed
    // above end up here.
    template <typename Other>
    std::optional<QString> operator()(const Other&) const
    {
        return std::nullopt;
    }
};

}  // namespace

std::optional<QString> gameEventLine(const ServerMessage& message) { return std::visit(EventLine{}, message); }

}  // namespace vorbix
