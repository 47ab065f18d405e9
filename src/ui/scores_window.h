#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "model/game_mode.h"
#include "platform/platform.h"

class QListWidget;
class QPushButton;

namespace vorbix {

struct Program;

// FrmSco, "Show the scores": the best thirty of each mode's high-score
// table, each table read at most once per opening.
class ScoresWindow : public QDialog {
public:
    ScoresWindow(Program& program, QWidget* owner);
    ~ScoresWindow() override;

private:
    struct ModeView {
        QPushButton* button = nullptr;
        QListWidget* list = nullptr;
        TimerId timer = 0;
        bool loaded = false;
        int linesRead = 0;
    };

    void buildHeaders();
    void buildLists();
    void buildButtons();
    ModeView& viewOf(GameMode mode) { return modes[static_cast<int>(mode) - 1]; }
    // The press of a mode's button; the table is shown 100 ms later, once the window has repainted.
    void pressMode(GameMode mode);
    void showMode(GameMode mode);
    void deleteShown();

    Program& program;
    std::array<ModeView, 3> modes{};
    QListWidget* cover = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* focusButton = nullptr;
    std::optional<GameMode> shownMode;
};

// Opens the scores window over the main window, which takes no input until
// it closes; returns at once.
ScoresWindow* showScoresWindow(Program& program, QWidget* owner);

}  // namespace vorbix
