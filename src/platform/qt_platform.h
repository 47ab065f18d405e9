#pragma once

#include <QLockFile>
#include <QObject>

#include <map>
#include <memory>

#include "platform/file_opener.h"
#include "platform/platform.h"

class QSoundEffect;
class QTimer;

namespace vorbix {

class ForwardRequests;

// The desktop services taken from Qt.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    MessageAnswer showMessage(const MessageBox& box) override;
    QString askText(const InputBox& box) override;
    DialogChoice askGameDialog(const GameDialog& dialog) override;
    std::optional<ChosenFile> chooseFileToOpen(const FileDialog& dialog) override;
    std::vector<ChosenFile> chooseFilesToOpen(const FileDialog& dialog) override;
    std::optional<ChosenFile> chooseFileToSave(const FileDialog& dialog) override;
    void openWithAssociatedProgram(const QString& fileOrAddress) override;
    void openFile(const QString& file, std::function<void()> noProgram) override;
    void playSound(const QString& wavFile) override;
    // Takes the lock in the runtime folder. Where another copy holds it, that
    // copy is asked to bring its window to the front, before the warning.
    bool anotherCopyRunning() override;
    std::vector<SingleCopyFault> singleCopyFaults() const override;
    bool boxOpen() const override;
    void setClipboardText(const QString& text) override;
    std::optional<QDateTime> fileTime(const QString& fileName) override;
    QDateTime now() override;
    double random() override;
    TimerId startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout) override;
    void stopTimer(TimerId timer) override;
    void setBusy(bool busy) override;

private:
    std::unique_ptr<QLockFile> instanceLock;
    // The holder of the lock answers the later starts.
    std::unique_ptr<ForwardRequests> forwardRequests;
    // A lock that could not be taken for another reason than another copy.
    std::optional<SingleCopyFault> lockFault;
    std::unique_ptr<QSoundEffect> sound;
    FileOpener fileOpener;
    std::map<TimerId, QTimer*> timers;
    TimerId nextTimer = 1;
    bool busyShown = false;
};

// Qt shows "\n" as a line break; the game's texts use CR LF.
QString displayText(const QString& text);

}  // namespace vorbix
