#pragma once

#include <QWidget>

#include <functional>

#include "platform/platform.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace vorbix {

struct Program;

// FrmErr: shows the program's error report, offers the download of a word
// list missing at start-up, and ends the program when errors keep coming.
class ErrorWindow : public QWidget {
public:
    // What the window asks of the rest of the program.
    struct Hooks {
        std::function<void()> hideStartDialog;
        std::function<void()> showStartDialogAgain;
        // Ends the program at once: nothing asked, nothing written.
        std::function<void()> endProgram;
    };

    ErrorWindow(Program& program, Hooks hooks);
    ~ErrorWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildDownloadFrame();
    void fill();
    void offerDownload();
    void copyReport();
    void download();

    Program& program;
    Hooks hooks;
    TimerId fillTimer = 0;
    QPlainTextEdit* report = nullptr;
    QPushButton* hiddenButton = nullptr;
    QPushButton* exitButton = nullptr;
    QFrame* downloadFrame = nullptr;
    QPushButton* downloadButton = nullptr;
    QList<QWidget*> hiddenByDownload;
};

}  // namespace vorbix
