#pragma once

#include <QDialog>

namespace vorbix {

// FrmAp: presents the program. It holds no state and is destroyed when closed.
class AboutWindow : public QDialog {
public:
    explicit AboutWindow(QWidget* owner);
};

// Opens the about window over its owner, which takes no input until "OK" or
// the close box; returns at once.
AboutWindow* showAboutWindow(QWidget* owner);

}  // namespace vorbix
