#pragma once

#include <QWidget>

#include <array>

#include "dictionary/word_finder.h"
#include "platform/platform.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorbix {

class FocusSink;
struct Program;

// FrmMLPL, "All the words": the words of each length 2 to 9 that the letters
// of the rack or of a typed text allow.
class WordFinderWindow : public QWidget {
public:
    // Placed 1000 twips above the main window, whose top-left corner is given.
    WordFinderWindow(Program& program, QPoint mainWindowCorner);
    ~WordFinderWindow() override;

    // From the main window: the rack's letters 100 ms later, a search 300 ms later.
    void refillAndSearch();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void buildColumn(int length, int left);
    void buildSearchPanel(int left);
    void searchTextChanged(const QString& text);
    void refill();
    void lookFor();
    void showFound(const FoundWords& found);
    void clearResults();
    void showInfo();

    Program& program;
    TimerId refillTimer = 0;
    TimerId searchTimer = 0;
    FocusSink* focusSink = nullptr;
    QLineEdit* searchBox = nullptr;
    QLabel* lengthLabel = nullptr;
    QPushButton* lookButton = nullptr;
    std::array<QListWidget*, LongestRangedLength + 1> lists{};
    std::array<QLabel*, LongestRangedLength + 1> counts{};
};

}  // namespace vorbix
