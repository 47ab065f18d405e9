#pragma once

#include <QWidget>

#include "game/best_plays_view.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vorbix {

class FocusSink;
struct Program;

// "Best plays": the hints of the position of the player to move, then the
// best plays, one of which it lays on the board. The core keeps what it
// shows; the window paints it and forwards the player's clicks.
class BestPlaysWindow : public QWidget, public BestPlaysView {
public:
    // Beside the main window, whose frame is given, as far as the screen allows.
    BestPlaysWindow(Program& program, const QRect& mainWindowFrame);
    ~BestPlaysWindow() override;

    void bestPlaysChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void showRows();
    void selectionChanged();
    void placeBeside(const QRect& mainWindowFrame);
    void openReview();

    Program& program;
    FocusSink* focusSink = nullptr;
    QLabel* bestLine = nullptr;
    QLabel* sevenLine = nullptr;
    QPushButton* showButton = nullptr;
    QTreeWidget* list = nullptr;
    QPushButton* layButton = nullptr;
    QLabel* comparison = nullptr;
    QCheckBox* byValue = nullptr;
    QPushButton* reviewButton = nullptr;
};

}  // namespace vorbix
