/*
 * Plays the platform for tests. Each box is appended to shown and answered from a queue of variant
 * answers whose kind must match the box. Timers are entries in a map that fire only inside
 * advance, and only advance moves the clock, which starts at a fixed moment. Random draws come
 * from a queue first, then from a seeded generator. A test queues its answers before the action
 * that shows the boxes and can check allAnswersUsed afterwards.
 */
#include "platform/scripted_platform.h"

#include <cstdio>
#include <utility>

namespace vorbix {

ScriptedPlatform::ScriptedPlatform() : clock(QDate(2026, 1, 1), QTime(12, 0)) {}

namespace {

// The text goes to stderr before the throw, so it appears in the test's output whatever catches
// the object.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "unexpected box: %s\n", what.c_str());
    throw UnexpectedBox{what};
}

}  // namespace

template <typename Wanted>
Wanted ScriptedPlatform::takeAnswer(const ShownBox& box)
{
    // The box is recorded before any check, so a box that fails still appears in shown.
    shown.push_back(box);
    const QString what = QStringLiteral("box \"%1\": %2").arg(box.title, box.text);
    if (answers.empty()) fail("no answer queued for " + what.toStdString());
    Answer answer = answers.front();
    answers.pop_front();
    // A wrong-kind answer has already been taken off the queue when this fails.
    if (!std::holds_alternative<Wanted>(answer))
        fail("an answer of another kind was queued for " + what.toStdString());
    // exchange empties the hook before it runs, so it runs only once and may set a new hook for
    // the following box. boxOpen reports true while it runs.
    if (afterNextAnswer) {
        answering = true;
        std::exchange(afterNextAnswer, {})();
        answering = false;
    }
    return std::get<Wanted>(answer);
}

void ScriptedPlatform::openFile(const QString& file, std::function<void()> noProgram)
{
    opened.push_back(file);
    if (noProgramOpensFiles) noProgram();
}

MessageAnswer ScriptedPlatform::showMessage(const MessageBox& box)
{
    return takeAnswer<MessageAnswer>(
        {ShownBox::Kind::Message, box.title, box.text, box.icon, box.buttons, {}, {}, box.defaultButton, {}});
}

QString ScriptedPlatform::askText(const InputBox& box)
{
    return takeAnswer<QString>(
        {ShownBox::Kind::Input, box.title, box.prompt, MessageIcon::None, MessageButtons::OkCancel, box.position, {}, 0, box.defaultText});
}

DialogChoice ScriptedPlatform::askGameDialog(const GameDialog& dialog)
{
    // The lines are joined with CR LF, as the game's texts are written.
    return takeAnswer<DialogChoice>({ShownBox::Kind::GameDialog, dialog.title, dialog.lines.join(QStringLiteral("\r\n")),
                                     MessageIcon::None, MessageButtons::Ok, {}, dialog.choices, 0, {}});
}

template <typename Wanted>
Wanted ScriptedPlatform::fileDialog(ShownBox::Kind kind, const FileDialog& dialog)
{
    // The dialog's title and proposed name are recorded as the box's title and text.
    return takeAnswer<Wanted>(
        {kind, dialog.title, dialog.proposedName, MessageIcon::None, MessageButtons::OkCancel, {}, {}, 0, {}});
}

std::optional<ChosenFile> ScriptedPlatform::chooseFileToOpen(const FileDialog& dialog)
{
    return fileDialog(ShownBox::Kind::OpenFile, dialog);
}

std::vector<ChosenFile> ScriptedPlatform::chooseFilesToOpen(const FileDialog& dialog)
{
    // The type is spelled out because the default answer type is a single optional file.
    return fileDialog<std::vector<ChosenFile>>(ShownBox::Kind::OpenFiles, dialog);
}

std::optional<ChosenFile> ScriptedPlatform::chooseFileToSave(const FileDialog& dialog)
{
    return fileDialog(ShownBox::Kind::SaveFile, dialog);
}

std::optional<QDateTime> ScriptedPlatform::fileTime(const QString& fileName)
{
    const auto found = fileTimes.find(fileName);
    if (found == fileTimes.end()) return std::nullopt;
    return found->second;
}

double ScriptedPlatform::random()
{
    // After queueRandom(0.25), the next draw is 0.25 and later draws come from the generator.
    if (!randoms.empty()) {
        const double value = randoms.front();
        randoms.pop_front();
        return value;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

TimerId ScriptedPlatform::startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout)
{
    const TimerId id = nextTimer++;
    // due is absolute, in milliseconds since the platform was made, not since this call.
    timers[id] = {elapsed + intervalMs, intervalMs, repeating, std::move(onTimeout)};
    return id;
}

void ScriptedPlatform::advance(int milliseconds)
{
    const qint64 end = elapsed + milliseconds;
    for (;;) {
        // The earliest due timer, the first armed among equals (ids rise with arming).
        auto next = timers.end();
        // The map is scanned again for each firing. The strict < keeps the first entry in map
        // order among equal due times, which is the lowest id.
        for (auto it = timers.begin(); it != timers.end(); ++it)
            if (it->second.due <= end && (next == timers.end() || it->second.due < next->second.due)) next = it;
        if (next == timers.end()) break;

        // The clock reaches the due moment before the work runs, so now() inside the work sees
        // that moment.
        clock = clock.addMSecs(next->second.due - elapsed);
        elapsed = next->second.due;
        // Copied because erasing the entry, or the work stopping its own timer, would destroy the
        // stored function.
        const std::function<void()> work = next->second.onTimeout;
        // A repeating timer is re-armed before its work runs; an interval of 0 steps by 1 ms, so
        // the loop still ends. With interval 100 started at 0, advance(250) fires at 100 and 200
        // and leaves the timer due at 300.
        if (next->second.repeating)
            next->second.due += std::max(1, next->second.interval);
        else
            timers.erase(next);
        // The work may start or stop timers; new ones due by end fire within this same call.
        work();
    }
    // The rest of the span passes with no timer due.
    clock = clock.addMSecs(end - elapsed);
    elapsed = end;
}

}  // namespace vorbix
