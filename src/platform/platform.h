#pragma once

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The desktop services the game needs, behind one interface: the Qt
// implementation serves the windows, the scripted one serves the tests.
namespace vorbix {

enum class MessageIcon { None, Error, Warning, Information, Question };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBox {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Index into the button set; the first button unless a caller names another.
    int defaultButton = 0;
};

struct InputBox {
    QString prompt;
    QString title;
    QString defaultText;
    // Top-left corner in twips from the top-left corner of the window it is shown
    // over; the window system's default place when absent.
    std::optional<QPoint> position;
};

// The two small dialogs of a turn: the confirmation of the points, and in
// Duplicate the choice of the player who found the play.
enum class GameDialogKind { ConfirmPoints, ChooseEarner };

struct GameDialog {
    GameDialogKind kind = GameDialogKind::ConfirmPoints;
    QString title;
    // The texts from top to bottom; the points of a confirmation stand on a line of their own.
    QStringList lines;
    // The captions of the two buttons; the first is the default.
    QStringList choices;
};

enum class DialogChoice { First, Second, Closed };

struct FileDialog {
    QString title;
    QString initialFolder;
    QString proposedName;
    // A description and a pattern, each followed by "|", e.g. "Games (*.par)|*.par|".
    QString filter;
};

struct ChosenFile {
    QString path;
    QString title;  // the file name with its extension
};

using TimerId = int;

// Why the program cannot make sure it is the only copy running (the lock), or
// cannot be brought to the front by a later start (the socket). Neither stops
// the game: the start-up says it in a box and goes on.
struct SingleCopyFault {
    enum class Place { Lock, Socket };
    enum class Reason { Folder, RegularFile, NotALock, NoPermission, Other };
    Place place = Place::Lock;
    Reason reason = Reason::Other;
    QString path;
    // The system's words, where it gave any.
    QString detail;

    bool operator==(const SingleCopyFault&) const = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual MessageAnswer showMessage(const MessageBox& box) = 0;
    // The empty text when the player cancels.
    virtual QString askText(const InputBox& box) = 0;
    // Modal over the main window, which is disabled meanwhile; timers keep firing.
    virtual DialogChoice askGameDialog(const GameDialog& dialog) = 0;
    virtual std::optional<ChosenFile> chooseFileToOpen(const FileDialog& dialog) = 0;
    // Several files of one folder at once; none when the player cancels.
    virtual std::vector<ChosenFile> chooseFilesToOpen(const FileDialog& dialog) = 0;
    // Asks before overwriting an existing file.
    virtual std::optional<ChosenFile> chooseFileToSave(const FileDialog& dialog) = 0;
    // True while a box or dialog waits for the player's answer; timers may fire meanwhile.
    virtual bool boxOpen() const = 0;

    // Does not wait for the program it starts; failures are ignored.
    virtual void openWithAssociatedProgram(const QString& fileOrAddress) = 0;
    // Does not wait either; `noProgram` runs later, on the user-interface thread, when no program opened the file.
    virtual void openFile(const QString& file, std::function<void()> noProgram) = 0;
    // Returns at once; a missing file or a machine without sound is ignored.
    virtual void playSound(const QString& wavFile) = 0;
    // True only when another process holds the lock.
    virtual bool anotherCopyRunning() = 0;
    // What anotherCopyRunning() met besides: a lock it could not take for
    // another reason, a socket it could not listen on.
    virtual std::vector<SingleCopyFault> singleCopyFaults() const = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual std::optional<QDateTime> fileTime(const QString& fileName) = 0;
    virtual QDateTime now() = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;

    // Fires on the user-interface thread, never inside another handler.
    virtual TimerId startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout) = 0;
    virtual void stopTimer(TimerId timer) = 0;
    virtual void setBusy(bool busy) = 0;
};

// A one-shot deferral, so that the windows are repainted before the work starts.
inline TimerId runLater(Platform& platform, int intervalMs, std::function<void()> work)
{
    return platform.startTimer(intervalMs, false, std::move(work));
}

}  // namespace vorbix
