/*
 * Runs a player's side of the link. start() calls open(), which numbers the attempt, makes a fresh
 * socket under context_ and pins the certificate; once the pin holds, confirmed() sends Hello or
 * Resume and starts pinging. Every socket callback carries its attempt number, so heard() and
 * lost() ignore an older socket. heard() parses each message and take() acts on welcomes, joining
 * errors and adjournments; lost() schedules open() again with a doubling delay, while finish()
 * stops every timer and sets finished_ so no retry follows. report() is where state_ changes, and
 * it is left unchanged for Fault.
 */
#include "network/game_link.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <algorithm>

#include "network/protocol_error.h"
#include "network/protocol_reader.h"
#include "network/protocol_writer.h"
#include "network/secure_link.h"

namespace vorbix {

namespace {

// The QT_TRANSLATE_NOOP markers only mark the texts; the lookup in the "GameLink" context happens
// here, when the text is used.
QString translated(const char* text) { return QCoreApplication::translate("GameLink", text); }

// The player's reason for an error that turns him away for good; none for the others.
const char* joinRefusal(const QString& code)
{
    if (code == ProtocolCode::WrongSecret)
        return QT_TRANSLATE_NOOP("GameLink", "The host does not know this invitation.");
    if (code == ProtocolCode::WrongToken) return QT_TRANSLATE_NOOP("GameLink", "The host does not know this seat.");
    if (code == ProtocolCode::NoSuchGame) return QT_TRANSLATE_NOOP("GameLink", "The host does not hold this game.");
    if (code == ProtocolCode::GameFull) return QT_TRANSLATE_NOOP("GameLink", "Both seats of this game are taken.");
    if (code == ProtocolCode::NameTaken)
        return QT_TRANSLATE_NOOP("GameLink", "The other player has this name: choose another one.");
    // No refusal: take() hands such an error on to onMessage like any other message.
    return nullptr;
}

// An empty error string is taken to mean that the host closed the link in order.
QString lossReason(const QWebSocket& socket)
{
    const QString why = socket.errorString();
    if (why.isEmpty()) return translated(QT_TRANSLATE_NOOP("GameLink", "The host closed the link."));
    return translated(QT_TRANSLATE_NOOP("GameLink", "The link to the host was lost: %1")).arg(why);
}

QUrl hostUrl(const Invitation& invitation)
{
    QUrl url;
    url.setScheme(QStringLiteral("wss"));
    // An IPv6 address is put in brackets here.
    url.setHost(invitation.host);
    url.setPort(invitation.port);
    url.setPath(QStringLiteral("/"));
    return url;
}

// Each timer is a child of the context, so it goes when the context goes; a single-shot timer
// fires once per start().
QTimer* timerOf(QObject* context, std::chrono::milliseconds interval, bool once)
{
    auto* timer = new QTimer(context);
    timer->setInterval(interval);
    timer->setSingleShot(once);
    return timer;
}

}  // namespace

// The three timers are made once and reused by every attempt; their lambdas use context_ as
// receiver, so they are disconnected when context_ is destroyed.
GameLink::GameLink(Invitation invitation, QString name, QString token, LinkLimits limits)
    : invitation_(std::move(invitation)),
      name_(std::move(name)),
      token_(std::move(token)),
      limits_(limits),
      nextRetry_(limits.firstRetry),
      context_(std::make_unique<QObject>())
{
    ping_ = timerOf(context_.get(), limits_.pingEvery, false);
    silence_ = timerOf(context_.get(), limits_.silence, true);
    retry_ = timerOf(context_.get(), limits_.firstRetry, true);
    // Goes through send(), so a ping leaves only while state_ is Connected.
    QObject::connect(ping_, &QTimer::timeout, context_.get(), [this] { send(Ping{}); });
    QObject::connect(silence_, &QTimer::timeout, context_.get(), [this] {
        lost(attempt_, translated(QT_TRANSLATE_NOOP("GameLink", "The host stopped answering.")));
    });
    QObject::connect(retry_, &QTimer::timeout, context_.get(), [this] { open(); });
}

GameLink::~GameLink() = default;

// Does nothing while a socket is up or opening. Otherwise it clears finished_, so a refused or
// closed link can be started again, resets the backoff and cancels a pending retry so that only
// one opening follows.
void GameLink::start()
{
    if (live_) return;
    finished_ = false;
    nextRetry_ = limits_.firstRetry;
    retry_->stop();
    open();
}

void GameLink::open()
{
    // The number is taken before the socket exists, and every lambda below captures it.
    const int attempt = ++attempt_;
    // Deleted from the event loop rather than at once, since the old socket may still be
    // delivering one of its signals.
    if (socket_) socket_->deleteLater();
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, context_.get());
    // A message of the host is at most MaxMessageBytes; the reader refuses a
    // longer one, and the socket one far longer.
    socket_->setMaxAllowedIncomingFrameSize(2 * static_cast<quint64>(MaxMessageBytes));
    socket_->setMaxAllowedIncomingMessageSize(2 * static_cast<quint64>(MaxMessageBytes));
    // Both callbacks check the attempt (confirmed() does its own check), so a late answer about an
    // older socket neither joins nor refuses the current link.
    pinCertificate(*socket_, invitation_.fingerprint,
                   {[this, attempt] { confirmed(attempt); },
                    [this, attempt](const QString& reason) {
                        if (attempt == attempt_) finish(LinkState::Refused, reason);
                    }});
    QObject::connect(socket_, &QWebSocket::textMessageReceived, context_.get(),
                     [this, attempt](const QString& text) { heard(attempt, text); });
    QObject::connect(socket_, &QWebSocket::stateChanged, context_.get(),
                     [this, attempt, socket = socket_](QAbstractSocket::SocketState state) {
                         // Only the fall to Unconnected counts as a loss; the connecting and
                         // closing states are ignored.
                         if (state != QAbstractSocket::UnconnectedState) return;
                         // Later: a refused pin aborts the socket before it tells its refusal.
                         QMetaObject::invokeMethod(
                             context_.get(), [this, attempt, reason = lossReason(*socket)] { lost(attempt, reason); },
                             Qt::QueuedConnection);
                     });
    // Set before the open, so start() ignores a repeated call while the socket is still
    // connecting.
    live_ = true;
    // Counts from now: a host that never answers the opening is silent too.
    silence_->start();
    report(LinkState::Connecting, {});
    socket_->open(hostUrl(invitation_));
}

void GameLink::confirmed(int attempt)
{
    if (attempt != attempt_ || !live_) return;
    // An empty token means no welcome has been seen yet: Hello with the hex secret and the name.
    // After a Welcome has stored a token, every reopening resumes with it.
    const ClientMessage join =
        token_.isEmpty()
            ? ClientMessage{Hello{invitation_.game, QString::fromLatin1(invitation_.secret.toHex()), name_}}
            : ClientMessage{Resume{invitation_.game, token_}};
    // An action goes out at once, not held back waiting for an acknowledgement.
    if (auto* tls = socket_->findChild<QSslSocket*>(QString(), Qt::FindDirectChildrenOnly))
        tls->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket_->sendTextMessage(QString::fromUtf8(writeMessage(join)));
    // Pinging starts only after the join has gone out.
    ping_->start();
}

void GameLink::heard(int attempt, const QString& text)
{
    if (attempt != attempt_ || !live_) return;
    // Any message restarts the silence count, even one that cannot be read.
    silence_->start();
    const auto read = readServerMessage(text.toUtf8());
    if (const auto* fault = std::get_if<ProtocolError>(&read)) {
        // A Fault does not replace state_ (see report()), so the link and send() keep working.
        report(
            LinkState::Fault,
            translated(QT_TRANSLATE_NOOP("GameLink", "A message from the host was left aside: %1")).arg(fault->reason));
        return;
    }
    take(std::get<ServerMessage>(read));
}

void GameLink::take(const ServerMessage& message)
{
    // A pong has already restarted the silence count in heard() and is not passed on.
    if (std::holds_alternative<Pong>(message)) return;
    if (const auto* welcome = std::get_if<Welcome>(&message)) {
        token_ = welcome->token;
        // A successful seat resets the backoff, so the next drop waits firstRetry again.
        nextRetry_ = limits_.firstRetry;
        report(LinkState::Connected, {});
    }
    // Only before the seat is taken can such an error refuse the player for good; once Connected,
    // the same codes are just passed to onMessage.
    if (const auto* error = std::get_if<ErrorMessage>(&message); error && state_ != LinkState::Connected)
        if (const char* refusal = joinRefusal(error->code)) {
            finish(LinkState::Refused, translated(refusal));
            return;
        }
    if (onMessage) onMessage(message);
    // onMessage sees the adjournment first; the finished_ check is needed because that callback
    // may already have called leave().
    if (std::holds_alternative<Adjourned>(message) && !finished_)
        finish(LinkState::Closed, translated(QT_TRANSLATE_NOOP("GameLink", "The host adjourned the game.")));
}

bool GameLink::send(const ClientMessage& message)
{
    // After a loss state_ is Dropped, so nothing is sent until a new Welcome.
    if (!live_ || state_ != LinkState::Connected) return false;
    socket_->sendTextMessage(QString::fromUtf8(writeMessage(message)));
    return true;
}

bool GameLink::adjourn() { return send(Adjourn{}); }

// When not seated, send() drops the Bye and finish() still closes the link; when seated, the Bye
// goes out before the orderly close.
void GameLink::leave()
{
    if (finished_) return;
    send(Bye{});
    finish(LinkState::Closed, {});
}

// Uses the current attempt, so it acts on the current socket; it does nothing when the link is not
// live or is finished.
void GameLink::cut() { lost(attempt_, translated(QT_TRANSLATE_NOOP("GameLink", "The link was cut."))); }

void GameLink::lost(int attempt, const QString& reason)
{
    // The abort below makes this socket fall to Unconnected, which queues another call to lost();
    // live_ being false makes that call return here.
    if (attempt != attempt_ || !live_ || finished_) return;
    live_ = false;
    ping_->stop();
    silence_->stop();
    socket_->abort();
    retry_->start(nextRetry_);
    // With a firstRetry of 1 s and a longestRetry of 8 s, the successive delays are 1, 2, 4, 8, 8
    // s.
    nextRetry_ = std::min(nextRetry_ * 2, limits_.longestRetry);
    report(LinkState::Dropped, reason);
}

void GameLink::finish(LinkState state, const QString& reason)
{
    // Set first, so a loss queued by this socket's abort finds the link finished and schedules no
    // retry.
    finished_ = true;
    live_ = false;
    ping_->stop();
    silence_->stop();
    retry_->stop();
    // Closed in order, when it is open: a last message goes out before the close.
    if (socket_ && socket_->state() == QAbstractSocket::ConnectedState)
        socket_->close();
    else if (socket_)
        socket_->abort();
    report(state, reason);
}

void GameLink::report(LinkState state, const QString& reason)
{
    // Every other state, Fault included, still reaches onState.
    if (state != LinkState::Fault) state_ = state;
    if (onState) onState(state, reason);
}

}  // namespace vorbix
