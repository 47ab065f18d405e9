#pragma once

#include <QObject>
#include <QSize>

#include <array>

#include "game/program/diagnostics.h"
#include "model/square.h"

class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vorbix {

class PlayArea;
class TileOverlay;
struct Program;

// The hidden test commands of the main window, "Controle", unlocked by a code
// typed on the window's focus sink, and the frames beyond the window's
// visible area that show the game's internals once the window is enlarged.
class DiagnosticsPanel : public QObject {
public:
    DiagnosticsPanel(Program& program, QWidget* window, PlayArea* area, QWidget* focusSink);

    // Repaints the frames from the game.
    void displayChanged();
    QGroupBox* commands() const { return controlFrame; }
    // While its commands have the window enlarged or maximised, the game keeps its layout at 100 %.
    bool enlargesWindow() const { return enlarging; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCounterFrame();
    void buildDragFrame();
    void buildMarkGrid();
    void buildValueGrid();
    void buildCommands();
    QGroupBox* addFrame(const QString& name, const QString& caption, QPoint twips, QSize sizeTwips);
    QPushButton* addCommand(const QString& name, const QString& caption, int row);
    QLabel* addGridLabel(QGroupBox* frame, const QString& prefix, int square);
    void unlockKeys(const QString& typed);
    void followDrag(const QEvent* event);
    void showAllTilesEnlarged();
    void setMaximised(bool maximised);

    Program& program;
    QWidget* window;
    PlayArea* area;
    QWidget* focusSink;
    QSize normalSize;
    UnlockMarks marks;
    TileOverlay* overlay = nullptr;
    QGroupBox* controlFrame = nullptr;
    QLabel* turnClock = nullptr;
    QLabel* gameClock = nullptr;
    QLabel* counter = nullptr;
    // The dragged tile, then the square, rack 1 slot and rack 2 slot last pointed at.
    std::array<QLabel*, 4> dragValues{};
    std::array<int, 4> dragTrace{};
    bool dragging = false;
    bool enlarging = false;
    std::array<QLabel*, SquareCount + 1> markLabels{};
    std::array<QLabel*, SquareCount + 1> valueLabels{};
};

}  // namespace vorbix
