#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>

#include "game/network/network_play.h"
#include "game/program/program.h"
#include "text/text_console.h"
#include "text/text_session.h"

// A game over the network from the text front end: the commands send what the
// player does to the host, and wait, within bounds, for what it answers.
namespace vorbix {

namespace {

// How long a command waits for the host: its answer, and the other player's turn.
constexpr int AnswerSeconds = 15;
constexpr int TurnSeconds = 120;

bool tableShown(const Program& program) { return program.network && program.network->table.has_value(); }

}  // namespace

void TextSession::hostGame(const Command& command)
{
    if (!shell.startDialogOpen) return refuse(QStringLiteral("the start dialog is not open: use newgame first"));
    const QHostAddress address =
        command.texts.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(command.texts.value(0));
    const std::optional<QString> failure =
        hostNetworkGame(program, program.settings.classicName1, address, static_cast<quint16>(command.first));
    if (failure) return refuse(QStringLiteral("cannot host: ") + *failure);
    console.print(QStringLiteral("invitation: ") + program.network->invitation);
    openNetworkGame();
}

void TextSession::joinGame(const Command& command)
{
    if (!shell.startDialogOpen) return refuse(QStringLiteral("the start dialog is not open: use newgame first"));
    const std::optional<QString> failure = joinNetworkGame(program, command.texts.value(0), command.texts.value(1));
    if (failure) return refuse(*failure);
    openNetworkGame();
}

// The main window opens on the host's first table.
void TextSession::openNetworkGame()
{
    program.view = &view;
    view.shown = false;
    shell.startDialogOpen = false;
    awaitNetwork([this] { return tableShown(program) || program.network->finished; }, AnswerSeconds);
    if (!tableShown(program)) refuse(QStringLiteral("the host did not answer"));
}

void TextSession::waitForTurn()
{
    if (!program.network) return refuse(QStringLiteral("no game over the network"));
    const NetworkPlay& network = *program.network;
    awaitNetwork(
        [&] { return networkSeatToMove(program) || network.finished || (network.table && network.table->over); },
        TurnSeconds);
}

void TextSession::awaitAnswer()
{
    awaitNetwork([this] { return program.network->answered; }, AnswerSeconds);
}

void TextSession::awaitNetwork(const std::function<bool()>& done, int seconds)
{
    const QDeadlineTimer deadline(seconds * 1000);
    // A last round after the awaited message takes those that came with it: a turn is followed by its table.
    for (bool last = false; !last;) {
        last = done() || deadline.hasExpired();
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    print(takeToldLines(program));
}

}  // namespace vorbix
