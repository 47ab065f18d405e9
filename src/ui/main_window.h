#pragma once

#include <QWidget>

#include <array>
#include <optional>

#include "game/game_display.h"
#include "game/game_view.h"
#include "model/game_mode.h"

class QLabel;
class QPushButton;

namespace vorbix {

class DiagnosticsPanel;
class FocusSink;
class PlayArea;
struct GameStart;
struct Program;

// FrmVorbix: the window of one game; it lives exactly as long as the game.
class MainWindow : public QWidget, public GameView {
public:
    MainWindow(Program& program, const GameStart& start);
    ~MainWindow() override;

    PlayArea* playArea() const { return area; }

    void displayChanged() override;
    void showWindow() override { show(); }
    void moveFocusToSink() override;
    void closeWindow() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildScoreTable();
    void buildCommands();
    void buildTools();
    void buildBestPlaysIcon();
    void applyModeLayout();
    QLabel* addLabel(const QString& name, const QString& text, QRect twips, const QString& style);
    QPushButton* addButton(const QString& name, const QString& text, const QString& tooltip, QRect twips);
    // An icon button showing the theme's icon of that name, or the game's own drawing.
    QPushButton* addIcon(const char* name, const char* themeName, const char* drawing, const QString& tooltip,
                         QPoint twips);

    Program& program;
    PlayArea* area = nullptr;
    FocusSink* focusSink = nullptr;
    DiagnosticsPanel* diagnostics = nullptr;
    QLabel* infoLine = nullptr;
    QWidget* closingRule = nullptr;
    // The mode the score table is laid out for; an opened game may bring another.
    std::optional<GameMode> laidOutMode;
    std::array<QPushButton*, GameCommandCount> commands{};
};

}  // namespace vorbix
