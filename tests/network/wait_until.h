#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>

// Runs the event loop until the condition holds or the bound has passed (a
// loaded machine may take seconds to sync the host's store to its disk);
// whether it holds.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds bound = std::chrono::seconds(20))
{
    const QDeadlineTimer deadline(bound);
    // Wakes the loop now and then, so that the bound is seen without an event.
    QTimer tick;
    tick.start(std::chrono::milliseconds(10));
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
