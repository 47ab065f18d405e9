#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <random>

#include "platform/platform.h"

namespace vorbix {

// The desktop of a game replayed from a file, out of sight: its boxes are
// answered at once (yes to the points, no to every question), the last
// message kept as the reason of a refusal, and its timers run when the
// replay asks, never by themselves.
class ReplayPlatform : public Platform {
public:
    // Runs the one-shot timers started so far, and those they start, in order.
    void runPending();
    // The text of the last message shown, emptied by each call.
    QString takeLastMessage();
    // The player the next choice of an earner names.
    int earner = 1;

    MessageAnswer showMessage(const MessageBox& box) override;
    QString askText(const InputBox&) override { return {}; }
    DialogChoice askGameDialog(const GameDialog& dialog) override;
    std::optional<ChosenFile> chooseFileToOpen(const FileDialog&) override { return std::nullopt; }
    std::vector<ChosenFile> chooseFilesToOpen(const FileDialog&) override { return {}; }
    std::optional<ChosenFile> chooseFileToSave(const FileDialog&) override { return std::nullopt; }
    bool boxOpen() const override { return false; }
    void openWithAssociatedProgram(const QString&) override {}
    void openFile(const QString&, std::function<void()>) override {}
    void playSound(const QString&) override {}
    bool anotherCopyRunning() override { return false; }
    std::vector<SingleCopyFault> singleCopyFaults() const override { return {}; }
    void setClipboardText(const QString&) override {}
    std::optional<QDateTime> fileTime(const QString&) override { return std::nullopt; }
    QDateTime now() override { return {}; }
    double random() override;
    TimerId startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout) override;
    void stopTimer(TimerId timer) override;
    void setBusy(bool) override {}

private:
    struct Timer {
        TimerId id = 0;
        std::function<void()> work;
    };
    std::deque<Timer> pending;
    TimerId lastTimer = 0;
    QString lastMessage;
    std::mt19937 generator{1};
};

}  // namespace vorbix
