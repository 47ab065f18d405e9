#pragma once

#include <QDialog>
#include <QString>

namespace vorbix {

// The licences' file installed with the program, where an install put it beside the program's folder.
QString installedCopyrightFile();

// FrmAp: presents the program. It holds no state and is destroyed when closed.
class AboutWindow : public QDialog {
public:
    // Under the version: the program's licence, and where the copyright file is when it exists.
    explicit AboutWindow(QWidget* owner, const QString& copyrightFile = installedCopyrightFile());
};

// Opens the about window over its owner, which takes no input until "OK" or
// the close box; returns at once.
AboutWindow* showAboutWindow(QWidget* owner);

}  // namespace vorbix
