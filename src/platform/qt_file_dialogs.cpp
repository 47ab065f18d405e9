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
        const QString folder = QStandardPaths::writableLocation(location);
        // A documents folder that was never made would show greyed.
        if (QFileInfo(folder).isDir() && !folders.contains(QUrl::fromLocalFile(folder))) folders << QUrl::fromLocalFile(folder);
    }
    return folders;
}

}  // namespace

std::optional<ChosenFile> runFileDialog(const FileDialog& dialog, FileDialogPurpose purpose, QWidget* owner)
{
    QFileDialog chooser(owner, dialog.title, QDir(dialog.initialFolder).filePath(dialog.proposedName),
                        qtFilter(dialog.filter));
    const bool opening = purpose == FileDialogPurpose::Open;
    chooser.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    chooser.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A desktop's own dialog has a side bar of its own, with these folders in it.
    chooser.setSidebarUrls(playerFolders());
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = chooser.selectedFiles().constFirst();
    return ChosenFile{QDir::toNativeSeparators(path), QFileInfo(path).fileName()};
}

}  // namespace vorbix
