/*
 * Supplies the platform services through Qt. Message, input and game boxes run modally over the
 * active window or the game window, and Qt's pressed button is mapped back to the program's
 * answer. Timers are heap QTimers kept in a map keyed by a rising id; the destructor deletes the
 * ones still in it. The single-copy check takes a lock file in the runtime folder. The holder
 * keeps a ForwardRequests server that brings its windows forward when asked. A start that finds
 * the lock held asks the holder to come forward and reports another copy. singleCopyFaults has
 * nothing to report until anotherCopyRunning has run.
 */
#include "platform/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "platform/empty_caption.h"
#include "platform/lock_failure.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_game_dialogs.h"
#include "platform/running_copy.h"
#include "platform/twips.h"

namespace vorbix {

namespace {

// How long the second lock attempt waits, after the first attempt that does not wait at all.
constexpr int LockWritingMs = 200;

// None, and any value the switch does not list, fall through to NoIcon.
QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonChoice {
    QMessageBox::StandardButton qt;
    MessageAnswer answer;
};

// Buttons come in the order they are added to the box, and showMessage indexes this list with
// defaultButton. In OkCancel, Ok is index 0 and Cancel index 1. Ok, and any unlisted value, give
// the single Ok button.
std::vector<ButtonChoice> buttonSet(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return {{QMessageBox::Ok, MessageAnswer::Ok}, {QMessageBox::Cancel, MessageAnswer::Cancel}};
    case MessageButtons::YesNo: return {{QMessageBox::Yes, MessageAnswer::Yes}, {QMessageBox::No, MessageAnswer::No}};
    case MessageButtons::YesNoCancel:
        return {{QMessageBox::Yes, MessageAnswer::Yes},
                {QMessageBox::No, MessageAnswer::No},
                {QMessageBox::Cancel, MessageAnswer::Cancel}};
    case MessageButtons::Ok: break;
    }
    return {{QMessageBox::Ok, MessageAnswer::Ok}};
}

// The game's window, FrmVorbix, which the game dialogs disable while they are open.
QWidget* mainWindow()
{
    // Only a visible window with that object name counts. When there is none, the active window is
    // the owner, and it may be null.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("FrmVorbix") && window->isVisible()) return window;
    return QApplication::activeWindow();
}

// The window is restored from minimized, then raised, then activated so that it also takes the
// keyboard focus.
void bringForward(QWidget* window)
{
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

// The game's window when it is open, else the start dialog or whatever window is shown.
QWidget* windowToBringForward()
{
    // Holds the first visible plain window or dialog in Qt's list; hidden windows and other window
    // types are skipped. A visible game window is returned wherever it stands in the list.
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog)) continue;
        if (window->objectName() == QLatin1String("FrmVorbix")) return window;
        if (!shown) shown = window;
    }
    return shown;
}

// An open box stays in front of the window it belongs to.
void bringWindowsForward()
{
    QWidget* window = windowToBringForward();
    if (window) bringForward(window);
    // Runs in the lock holder when a later start asks it to come forward. Raising the modal box
    // after the window keeps the box on top; when the box is the window already raised, it is not
    // raised twice.
    if (QWidget* box = QApplication::activeModalWidget(); box && box != window) bringForward(box);
}

}  // namespace

// Works on a copy, so the caller's string is unchanged. For example, "a\r\nb" becomes "a\nb",
// while a lone CR or LF stays as it is.
QString displayText(const QString& text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform()
{
    // Stopped timers were already erased from the map and handed to deleteLater, so each timer is
    // deleted only once.
    for (auto& [id, timer] : timers) delete timer;
}

MessageAnswer QtPlatform::showMessage(const MessageBox& box)
{
    QMessageBox message(qtIcon(box.icon), box.title, displayText(box.text), QMessageBox::NoButton,
                        QApplication::activeWindow());
    const std::vector<ButtonChoice> choices = buttonSet(box.buttons);
    for (const ButtonChoice& choice : choices) message.addButton(choice.qt);
    // An out-of-range default is clamped into the set: with YesNoCancel, 5 becomes 2 (Cancel) and
    // -1 becomes 0 (Yes).
    const int defaultIndex = std::clamp(box.defaultButton, 0, static_cast<int>(choices.size()) - 1);
    message.setDefaultButton(choices[defaultIndex].qt);
    keepCaptionEmpty(&message);
    // exec returns the value of the standard button pressed, which is compared with each choice's
    // Qt button.
    const int pressed = message.exec();
    // When nothing matches, the box was closed without a button. Then Ok gives Ok and YesNo gives
    // No, the last button of each set; every other set gives Cancel.
    for (const ButtonChoice& choice : choices)
        if (choice.qt == pressed) return choice.answer;
    // Closed by its close box: Cancel where the set has it.
    return box.buttons == MessageButtons::Ok || box.buttons == MessageButtons::YesNo ? choices.back().answer
                                                                                      : MessageAnswer::Cancel;
}

QString QtPlatform::askText(const InputBox& box)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(box.title);
    dialog.setLabelText(displayText(box.prompt));
    dialog.setTextValue(box.defaultText);
    // The position is in twips, measured from the parent's position, or from the screen origin
    // when there is no parent. At 96 dpi with a text scale of 1, 1440 twips move the dialog 96
    // pixels.
    if (box.position) {
        const QPoint origin = dialog.parentWidget() ? dialog.parentWidget()->pos() : QPoint();
        dialog.move(origin + twipsToPixels(*box.position));
    }
    keepCaptionEmpty(&dialog);
    // A cancelled dialog returns an empty string, the same as an accepted empty entry, so callers
    // cannot tell the two apart.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

DialogChoice QtPlatform::askGameDialog(const GameDialog& dialog)
{
    // The game window is passed as owner when it is visible, so the dialog disables that window
    // rather than whichever one is active.
    return runGameDialog(dialog, mainWindow());
}

namespace {

// Open and Save keep at most the first file chosen; an empty list gives no file.
std::optional<ChosenFile> firstOf(const std::vector<ChosenFile>& files)
{
    if (files.empty()) return std::nullopt;
    return files.front();
}

}  // namespace

std::optional<ChosenFile> QtPlatform::chooseFileToOpen(const FileDialog& dialog)
{
    return firstOf(runFileDialog(dialog, FileDialogPurpose::Open, QApplication::activeWindow()));
}

std::vector<ChosenFile> QtPlatform::chooseFilesToOpen(const FileDialog& dialog)
{
    return runFileDialog(dialog, FileDialogPurpose::OpenMany, QApplication::activeWindow());
}

std::optional<ChosenFile> QtPlatform::chooseFileToSave(const FileDialog& dialog)
{
    return firstOf(runFileDialog(dialog, FileDialogPurpose::Save, QApplication::activeWindow()));
}

void QtPlatform::openWithAssociatedProgram(const QString& fileOrAddress)
{
    // Only http and https go to the desktop as addresses. Anything else, including other schemes,
    // is treated as a local path and made absolute against the current folder.
    const QUrl address(fileOrAddress);
    const bool web = address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
    QDesktopServices::openUrl(web ? address : QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath()));
}

void QtPlatform::openFile(const QString& file, std::function<void()> noProgram)
{
    fileOpener.open(file, std::move(noProgram));
}

void QtPlatform::playSound(const QString& wavFile)
{
    // A missing file plays nothing and reports nothing. A single QSoundEffect is made on first use
    // and reused, each call setting its source anew.
    if (!QFileInfo::exists(wavFile)) return;
    if (!sound) sound = std::make_unique<QSoundEffect>();
    sound->setSource(QUrl::fromLocalFile(QFileInfo(wavFile).absoluteFilePath()));
    sound->play();
}

// True while any modal widget is active, which includes the boxes above while their exec runs.
bool QtPlatform::boxOpen() const { return QApplication::activeModalWidget() != nullptr; }

bool QtPlatform::anotherCopyRunning()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString lockPath = QDir(folder).filePath(QStringLiteral("vorbix.lock"));
    instanceLock = std::make_unique<QLockFile>(lockPath);
    instanceLock->setStaleLockTime(0);
    // A copy started at the same moment may have made its lock and not yet written whose it is.
    for (const int waitMs : {0, LockWritingMs}) {
        // On success this copy becomes the holder and answers later starts; the lock stays held
        // for as long as instanceLock lives.
        if (instanceLock->tryLock(waitMs)) {
            forwardRequests = std::make_unique<ForwardRequests>(runningCopySocket(folder), bringWindowsForward);
            return false;
        }
        // No fault means another copy holds the lock. That copy is asked to come forward, its
        // reply is ignored, and true is returned.
        lockFault = lockFailure(*instanceLock, lockPath);
        if (!lockFault) {
            askRunningCopyForward(runningCopySocket(folder));
            return true;
        }
    }
    // Both attempts failed for another reason, so the lock is dropped and the start goes on alone.
    // The reason stays in lockFault for singleCopyFaults.
    instanceLock.reset();
    return false;
}

std::vector<SingleCopyFault> QtPlatform::singleCopyFaults() const
{
    std::vector<SingleCopyFault> faults;
    if (lockFault) faults.push_back(*lockFault);
    // The list holds at most two faults: the lock's, and the socket's while the socket is not
    // being listened on.
    if (forwardRequests && forwardRequests->fault()) faults.push_back(*forwardRequests->fault());
    return faults;
}

void QtPlatform::setClipboardText(const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

std::optional<QDateTime> QtPlatform::fileTime(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists()) return std::nullopt;
    return info.lastModified();
}

QDateTime QtPlatform::now() { return QDateTime::currentDateTime(); }

// generateDouble draws from [0, 1).
double QtPlatform::random() { return QRandomGenerator::global()->generateDouble(); }

TimerId QtPlatform::startTimer(int intervalMs, bool repeating, std::function<void()> onTimeout)
{
    // Ids start at 1 and only rise, so the id of a stopped timer is never handed out again.
    const TimerId id = nextTimer++;
    auto* timer = new QTimer;
    timer->setSingleShot(!repeating);
    timer->setInterval(intervalMs);
    // The timer is the connection's context, so the slot goes away with it. A single-shot timer is
    // removed from the map before its work runs, so the work may start new timers, and its own
    // stopTimer call then finds nothing.
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeating, work = std::move(onTimeout)] {
        if (!repeating) stopTimer(id);
        work();
    });
    timers[id] = timer;
    timer->start();
    return id;
}

void QtPlatform::stopTimer(TimerId timer)
{
    const auto found = timers.find(timer);
    if (found == timers.end()) return;
    // deleteLater rather than delete, because stopTimer can be called from inside that timer's own
    // timeout slot.
    found->second->stop();
    found->second->deleteLater();
    timers.erase(found);
}

void QtPlatform::setBusy(bool busy)
{
    // Repeated calls with the same value do nothing, so this object pushes at most one override
    // cursor and pops only the one it pushed.
    if (busy == busyShown) return;
    busyShown = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace vorbix
