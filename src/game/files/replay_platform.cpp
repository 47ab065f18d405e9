/*
 * Lets a game run from a file without windows or waiting. Message boxes get fixed answers and the
 * last text is kept, one-shot timers queue in pending until runPending runs them, and random
 * numbers come from a generator seeded with 1, so a replay draws the same sequence each time.
 * startTimer hands out ever-growing ids, which stopTimer uses to drop a waiting timer.
 */
#include "game/files/replay_platform.h"

#include <algorithm>

namespace vorbix {

void ReplayPlatform::runPending()
{
    // The queue is re-checked each pass, so timers started by a timer's work also run, after those
    // already waiting.
    while (!pending.empty()) {
        const Timer timer = std::move(pending.front());
        // Popped before its work runs, so a stopTimer of its own id from inside the work finds
        // nothing to remove.
        pending.pop_front();
        timer.work();
    }
}

QString ReplayPlatform::takeLastMessage() { return std::exchange(lastMessage, QString()); }

MessageAnswer ReplayPlatform::showMessage(const MessageBox& box)
{
    lastMessage = box.text;
    // Ok buttons are answered Ok; Yes/No boxes fall through and are answered No, so Cancel is
    // never returned.
    switch (box.buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        break;
    }
    return MessageAnswer::No;
}

DialogChoice ReplayPlatform::askGameDialog(const GameDialog& dialog)
{
    // earner 1 gives First and any other value Second; other dialogs always get First.
    if (dialog.kind == GameDialogKind::ChooseEarner) return earner == 1 ? DialogChoice::First : DialogChoice::Second;
    return DialogChoice::First;
}

double ReplayPlatform::random() { return std::uniform_real_distribution<double>(0, 1)(generator); }

TimerId ReplayPlatform::startTimer(int, bool repeating, std::function<void()> onTimeout)
{
    // The id advances for repeating timers too, though they are never queued; stopping one removes
    // nothing.
    ++lastTimer;
    // The clocks' ticks are left out: a replay takes no time.
    if (!repeating) pending.push_back({lastTimer, std::move(onTimeout)});
    return lastTimer;
}

void ReplayPlatform::stopTimer(TimerId timer)
{
    std::erase_if(pending, [timer](const Timer& waiting) { return waiting.id == timer; });
}

}  // namespace vorbix
