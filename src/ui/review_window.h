#pragma once

#include <QWidget>

#include <memory>

#include "game/advice/game_review.h"

class QLabel;
class QTreeWidget;

namespace vorbix {

struct Program;

// "Review": each turn of the persons beside the best plays of its rack, and
// how much of the best they found; above them, where the review starts when
// the turns before an opening are not known. A picture of the game when it opened.
// From it, the analysis of saved games on the same graph.
class ReviewWindow : public QWidget {
public:
    ReviewWindow(const GameReview& review, Program& program, std::shared_ptr<const engine::WordGraph> graph,
                 QWidget* owner);

private:
    void showReview(const GameReview& review);
    void fitToLines(int lines);
    void analyseGames();

    Program& program;
    std::shared_ptr<const engine::WordGraph> graph;

    QLabel* opening = nullptr;
    QTreeWidget* list = nullptr;
    QLabel* summary = nullptr;
};

}  // namespace vorbix
