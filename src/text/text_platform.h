#pragma once

#include <QDateTime>
#include <QString>

#include <deque>
#include <map>
#include <random>
#include <vector>

#include "platform/platform.h"

namespace vorbix {

class TextConsole;

// The desktop of the text front end: every box is printed and answered by
// the next input line, deferred work waits for the next command prompt,
// the clock moves only when told, and draws come from a seeded generator.
class TextPlatform : public Platform {
public:
    // Relative paths are shown from the working folder; the clock starts at `start`.
    TextPlatform(TextConsole& console, QString workingFolder, std::uint64_t seed, QDateTime start);

    // Runs the one-shot timers in the order they were armed, those armed meanwhile included.
    void runDeferredWork();
    // One second of the clock: the repeating timers fire, then the work they deferred.
    void tickSecond();
    // Once the input has ended: every box is printed and closed as its close box would.
    void closeBoxesUnanswered() { closingUnanswered = true; }

    MessageAnswer showMessage(const MessageBox& box) override;
    QString askText(const InputBox& box) override;
    DialogChoice askGameDialog(const GameDialog& dialog) override;
    std::optional<ChosenFile> chooseFileToOpen(const FileDialog& dialog) override;
    // One file a dialog here: `analyse` takes many on its command line.
    std::vector<ChosenFile> chooseFilesToOpen(const FileDialog& dialog) override;
    std::optional<ChosenFile> chooseFileToSave(const FileDialog& dialog) override;
    void openWithAssociatedProgram(const QString& fileOrAddress) override;
    // Printed as any opening; no program is ever missing here.
    void openFile(const QString& file, std::function<void()>) override { openWithAssociatedProgram(file); }
    void playSound(const QString& wavFile) override;
    bool anotherCopyRunning() override { return false; }
    std::vector<SingleCopyFault> singleCopyFaults() const override { return {}; }
    // Deferred work runs only before a command prompt, never while a box waits.
    bool boxOpen() const override { return false; }
    void setClipboardText(const QString&) override {}
    std::optional<QDateTime> fileTime(const QString& fileName) override;
    QDateTime now() override { return clock; }
    double random() override;
    TimerId startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout) override;
    void stopTimer(TimerId timer) override;
    void setBusy(bool) override {}

    // A path as the transcript shows it: relative to the working folder.
    QString shownPath(const QString& path) const;

private:
    struct Timer {
        TimerId id = 0;
        std::function<void()> work;
    };

    void printBox(const QString& kind, const QString& title, const QString& icon, const QStringList& answers,
                  const QString& text);
    // Reads lines until one answers the box; refusals are printed and the box waits on.
    template <typename Value, typename Read>
    std::optional<Value> answer(Read read);
    std::optional<ChosenFile> chooseFile(const FileDialog& dialog, bool saving);
    bool replaceExisting(const QString& title, const QString& path);

    TextConsole& console;
    QString workingFolder;
    std::mt19937_64 generator;
    QDateTime clock;
    QDateTime start;
    // The clock when this session saved each file, by absolute path.
    std::map<QString, QDateTime> savedAt;
    std::deque<Timer> deferred;
    std::vector<Timer> repeating;
    TimerId nextTimer = 1;
    bool closingUnanswered = false;
};

}  // namespace vorbix
