#pragma once

#include <QWidget>

#include "game/game_start.h"

class QLabel;

namespace vorbix {

struct Program;

// FrmVorbix: the window of one game; it lives exactly as long as the game.
class MainWindow : public QWidget {
public:
    MainWindow(Program& program, const GameStart& start);

    static QString captionOf(GameMode mode);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Program& program;
    QLabel* summary = nullptr;
};

}  // namespace vorbix
