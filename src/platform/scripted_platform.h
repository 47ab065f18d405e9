#pragma once

#include <QDateTime>
#include <QString>

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace vorbix {

// A box that the program showed, as a test reads it back.
struct ShownBox {
    enum class Kind { Message, Input, OpenFile, OpenFiles, SaveFile, GameDialog };
    Kind kind = Kind::Message;
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::optional<QPoint> position;
    // The button captions of a game dialog.
    QStringList choices;
    int defaultButton = 0;
    // What an input box showed in its text field.
    QString defaultText;
};

// Raised when the program shows a box that the test queued no answer for,
// or an answer of another kind. Deliberately not a std::exception, so that
// the program's error traps let it through and the test fails.
struct UnexpectedBox {
    std::string what;
};

// The desktop of a test: answers come from a queue, every box is recorded,
// time moves only when the test says so, and the draws are fixed.
class ScriptedPlatform : public Platform {
public:
    using Answer = std::variant<MessageAnswer, QString, std::optional<ChosenFile>, std::vector<ChosenFile>, DialogChoice>;

    ScriptedPlatform();

    void queueAnswer(MessageAnswer answer) { answers.push_back(answer); }
    void queueText(const QString& text) { answers.push_back(text); }
    void queueFile(const std::optional<ChosenFile>& file) { answers.push_back(file); }
    void queueFiles(const std::vector<ChosenFile>& files) { answers.push_back(files); }
    void queueChoice(DialogChoice choice) { answers.push_back(choice); }
    // Draws come from this queue first, then from a generator of fixed seed.
    void queueRandom(double value) { randoms.push_back(value); }
    void seedRandom(unsigned seed) { generator.seed(seed); }
    // Moves the clock on and fires every timer that falls due, in time order.
    void advance(int milliseconds);
    int pendingTimers() const { return static_cast<int>(timers.size()); }
    bool allAnswersUsed() const { return answers.empty(); }

    // Runs once, after the next box is answered and before the program goes
    // on: the world changing while the player looks at a box.
    std::function<void()> afterNextAnswer;

    std::vector<ShownBox> shown;
    std::vector<QString> opened;
    std::vector<QString> sounds;
    QString clipboard;
    bool busy = false;
    std::map<QString, QDateTime> fileTimes;
    bool otherCopy = false;
    std::vector<SingleCopyFault> copyFaults;
    bool noProgramOpensFiles = false;

    MessageAnswer showMessage(const MessageBox& box) override;
    QString askText(const InputBox& box) override;
    DialogChoice askGameDialog(const GameDialog& dialog) override;
    std::optional<ChosenFile> chooseFileToOpen(const FileDialog& dialog) override;
    std::vector<ChosenFile> chooseFilesToOpen(const FileDialog& dialog) override;
    std::optional<ChosenFile> chooseFileToSave(const FileDialog& dialog) override;
    void openWithAssociatedProgram(const QString& fileOrAddress) override { opened.push_back(fileOrAddress); }
    // With `noProgramOpensFiles` set, the caller is told at once.
    void openFile(const QString& file, std::function<void()> noProgram) override;
    void playSound(const QString& wavFile) override { sounds.push_back(wavFile); }
    bool anotherCopyRunning() override { return otherCopy; }
    std::vector<SingleCopyFault> singleCopyFaults() const override { return copyFaults; }
    bool boxOpen() const override { return answering; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    std::optional<QDateTime> fileTime(const QString& fileName) override;
    QDateTime now() override { return clock; }
    double random() override;
    TimerId startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout) override;
    void stopTimer(TimerId timer) override { timers.erase(timer); }
    void setBusy(bool on) override { busy = on; }

    QDateTime clock;

private:
    struct Timer {
        qint64 due = 0;
        int interval = 0;
        bool repeating = false;
        std::function<void()> onTimeout;
    };

    template <typename Wanted>
    Wanted takeAnswer(const ShownBox& box);
    // The answer to an open or save dialog: one file or none, or the files of a dialog that takes several.
    template <typename Wanted = std::optional<ChosenFile>>
    Wanted fileDialog(ShownBox::Kind kind, const FileDialog& dialog);

    // Set while afterNextAnswer runs: the box is still in front of the player.
    bool answering = false;
    std::deque<Answer> answers;
    std::deque<double> randoms;
    std::mt19937 generator{1};
    std::map<TimerId, Timer> timers;
    TimerId nextTimer = 1;
    qint64 elapsed = 0;
};

}  // namespace vorbix
