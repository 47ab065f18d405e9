/*
 * Opens a file with xdg-open when it is found, otherwise through QDesktopServices, and calls
 * noProgram when no program took the file. Each xdg-open process is a child of the running object
 * and deletes itself once it finishes or fails to start.
 */
#include "platform/file_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vorbix {

FileOpener::~FileOpener()
{
    // Cutting the signals keeps the callbacks, and noProgram with them, from running while the
    // child processes are destroyed.
    for (QProcess* process : running.findChildren<QProcess*>()) process->disconnect();
}

void FileOpener::open(const QString& path, std::function<void()> noProgram)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // The desktop's opener says by its exit status whether a program took the file; Qt only starts it.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Without xdg-open, only a failure that openUrl reports at once can be heard.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) noProgram();
        return;
    }
    auto* process = new QProcess(&running);
    QObject::connect(process, &QProcess::finished, process, [process, noProgram](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0) noProgram();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, noProgram](QProcess::ProcessError error) {
        // Other errors are followed by finished, which reports them; a process that failed to
        // start never finishes, so it is handled here.
        if (error != QProcess::FailedToStart) return;
        process->deleteLater();
        noProgram();
    });
    // The opener's output and errors are discarded.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {file});
}

}  // namespace vorbix
