#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

#include "platform/platform.h"

class QLocalSocket;

// The link between the copy of the program that holds the single-instance lock
// and a later start, which asks it to come to the front before it ends.
namespace vorbix {

// A socket in the user's runtime folder, beside the lock: a run with a
// runtime folder of its own, a test's, never meets the player's game.
QString runningCopySocket(const QString& runtimeFolder);

// The running copy's side: brings its windows forward whenever a later start
// asks. A caller is heard for a short while and a few bytes only, a few
// callers at once; the socket is listened on again whenever it was lost.
class ForwardRequests : public QObject {
public:
    static constexpr int MostCallers = 4;
    static constexpr int CallerTimeMs = 2000;
    static constexpr int ListeningCheckMs = 1000;

    ForwardRequests(const QString& socket, std::function<void()> bringForward);

    // Why the socket is not listened on, while it is not.
    std::optional<SingleCopyFault> fault() const { return problem; }

private:
    void listen();
    void answer();
    void hear(QLocalSocket* caller);

    QString socket;
    std::function<void()> bringForward;
    QLocalServer server;
    QTimer listeningCheck;
    int callers = 0;
    std::optional<SingleCopyFault> problem;
};

// The later start's side; false when no running copy answers.
bool askRunningCopyForward(const QString& socket);

}  // namespace vorbix
