#pragma once

#include <QWidget>

#include "game/views/history_view.h"

class QListWidget;
class QPushButton;

namespace vorbix {

struct Program;

// FrmRec: the lines of the game history under their column headers. Hiding
// it keeps the list; it goes with its owner, the main window of the game, or
// when the history is cleared.
class HistoryWindow : public QWidget, public HistoryView {
public:
    HistoryWindow(Program& program, QWidget* owner);
    ~HistoryWindow() override;

    // "History": shows the window, made and centred at its first showing.
    static HistoryWindow* showFor(Program& program, QWidget* owner);

    void historyChanged() override;
    void unloadHistory() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildHeaders();
    QPushButton* addButton(const QString& name, const QString& text, QRect twips);
    void hideWindow();

    Program& program;
    QListWidget* list = nullptr;
    // The default button, outside the visible area: Enter hides the window.
    QPushButton* focusButton = nullptr;
};

}  // namespace vorbix
