#pragma once

#include <QWidget>

#include "game/advice/best_plays_view.h"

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
    // Where it was left, else beside the main window (WindowPlaces).
    explicit BestPlaysWindow(Program& program);
    ~BestPlaysWindow() override;

    void bestPlaysChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void showRows();
    void selectionChanged();
    void openReview();

    Program& program;
    FocusSink* focusSink = nullptr;
    QLabel* bestLine = nullptr;
    QLabel* sevenLine = nullptr;
    QPushButton* showButton = nullptr;
    QTreeWidget* list = nullptr;
    // Twips the list gives up on a screen too low for the whole window.
    int shortening = 0;
    QPushButton* layButton = nullptr;
    QLabel* comparison = nullptr;
    QCheckBox* byValue = nullptr;
    QPushButton* reviewButton = nullptr;
};

}  // namespace vorbix
