#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "game/views/game_display.h"
#include "game/views/game_view.h"
#include "model/game_mode.h"

class QLabel;
class QPushButton;

namespace vorbix {

class DiagnosticsPanel;
class FocusSink;
class PlayArea;
class StatisticsWindow;
class UnseenTilesWindow;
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
    // How many times larger than the layout at 100 % the window draws now.
    qreal scale() const { return currentScale; }
    void moveFocusToSink() override;
    void closeWindow() override { close(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keys that no control takes type a play on the board.
    void keyPressEvent(QKeyEvent* event) override;
    // Everything drawn anew at the size the window has now.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildScoreTable();
    void buildCommands();
    void buildTools();
    void buildBestPlaysIcon();
    void buildStatisticsIcon();
    void buildRackCommands();
    void buildZoomKeys();
    // A key for each command and tool the mouse alone reached, told in its tooltip.
    void buildCommandKeys();
    // The info line says to a screen reader what changed: the play just made, then the line's text.
    void speakInfoLine();
    void recordLayout();
    void applyScale();
    void placeControls();
    void moveInLayout(QWidget* widget, std::optional<int> left, std::optional<int> top);
    // One step larger (1) or smaller (-1), or back to 100 % (0).
    void zoom(int step);
    // The client area the available room of the screen holds, beside the title bar.
    QSize largestClientSize() const;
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
    QPushButton* takeBackButton = nullptr;
    QPointer<UnseenTilesWindow> unseenWindow;
    QString infoLineSaid;
    int playsSaid = 0;
    QPointer<StatisticsWindow> statisticsWindow;

    // A control as the layout at 100 % places it.
    struct Placed {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        QSize iconSize;
    };
    std::vector<Placed> layout;
    // The diagnostics' frames beyond the layout: behind the board while the window is scaled.
    std::vector<QPointer<QWidget>> beyondLayout;
    QSize normalSize;
    QFont normalFont;
    qreal currentScale = 1;
    QPointF layoutOrigin;
};

}  // namespace vorbix
