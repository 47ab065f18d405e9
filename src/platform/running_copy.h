#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

// The link between the copy of the program that holds the single-instance lock
// and a later start, which asks it to come to the front before it ends.
namespace vorbix {

// A socket in the user's runtime folder, beside the lock: a run with a
// runtime folder of its own, a test's, never meets the player's game.
QString runningCopySocket(const QString& runtimeFolder);

// The running copy's side: brings its windows forward whenever a later start asks.
class ForwardRequests : public QObject {
public:
    ForwardRequests(const QString& socket, std::function<void()> bringForward);

private:
    void answer();

    QLocalServer server;
    std::function<void()> bringForward;
};

// The later start's side; false when no running copy answers.
bool askRunningCopyForward(const QString& socket);

}  // namespace vorbix
