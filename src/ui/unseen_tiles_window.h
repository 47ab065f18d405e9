#pragma once

#include <QWidget>

class QLabel;

namespace vorbix {

struct Program;

// "Unseen tiles": the tiles the player at the board cannot see, by letter,
// with the vowels, the consonants and the bag; it follows the game while open.
class UnseenTilesWindow : public QWidget {
public:
    UnseenTilesWindow(Program& program, QWidget* owner);

    void gameChanged();

private:
    Program& program;
    QLabel* letters = nullptr;
    QLabel* totals = nullptr;
};

}  // namespace vorbix
