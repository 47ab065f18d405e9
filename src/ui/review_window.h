#pragma once

#include <QWidget>

#include "game/game_review.h"

class QLabel;
class QTreeWidget;

namespace vorbix {

// "Review": each turn of the persons beside the best plays of its rack, and
// how much of the best they found; above them, where the review starts when
// the turns before an opening are not known. A picture of the game when it opened.
class ReviewWindow : public QWidget {
public:
    ReviewWindow(const GameReview& review, QWidget* owner);

private:
    void showReview(const GameReview& review);
    void fitToLines(int lines);

    QLabel* opening = nullptr;
    QTreeWidget* list = nullptr;
    QLabel* summary = nullptr;
};

}  // namespace vorbix
