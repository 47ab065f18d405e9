/*
 * Runs the open and save dialogs from a FileDialog description: the "|"-separated filter becomes a
 * Qt name filter, the start path joins the initial folder and the proposed name, and the side bar
 * lists the home and documents folders that exist.
 */
#include "platform/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace vorbix {

namespace {

// "Games (*.par)|*.par|" becomes "Games (*.par)".
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    // Parts pair up as description then pattern: "Words|*.txt;*.dic|" becomes "Words (*.txt
    // *.dic)", while "Games (*.par)|*.par|" keeps its description as is, since it already contains
    // "*.par". A last part with no pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1].split(QLatin1Char(';')).join(QLatin1Char(' '));
        filters << (parts[i].contains(pattern) ? parts[i] : parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QList<QUrl> playerFolders()
{
    QList<QUrl> folders;
    for (const auto location : {QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation}) {
        // Home and documents can be the same folder; it is then listed once.
        const QString folder = QStandardPaths::writableLocation(location);
        // A documents folder that was never made would show greyed.
        if (QFileInfo(folder).isDir() && !folders.contains(QUrl::fromLocalFile(folder))) folders << QUrl::fromLocalFile(folder);
    }
    return folders;
}

}  // namespace

std::vector<ChosenFile> runFileDialog(const FileDialog& dialog, FileDialogPurpose purpose, QWidget* owner)
{
    // Joining the proposed name to the folder puts that name in the file-name field.
    QFileDialog chooser(owner, dialog.title, QDir(dialog.initialFolder).filePath(dialog.proposedName),
                        qtFilter(dialog.filter));
    const bool saving = purpose == FileDialogPurpose::Save;
    chooser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving takes any name, OpenMany any number of existing files, and Open exactly one existing
    // file.
    chooser.setFileMode(saving                                     ? QFileDialog::AnyFile
                        : purpose == FileDialogPurpose::OpenMany ? QFileDialog::ExistingFiles
                                                                   : QFileDialog::ExistingFile);
    // A desktop's own dialog has a side bar of its own, with these folders in it.
    chooser.setSidebarUrls(playerFolders());
    std::vector<ChosenFile> chosen;
    if (chooser.exec() != QDialog::Accepted) return chosen;
    for (const QString& path : chooser.selectedFiles())
        chosen.push_back({QDir::toNativeSeparators(path), QFileInfo(path).fileName()});
    return chosen;
}

}  // namespace vorbix
