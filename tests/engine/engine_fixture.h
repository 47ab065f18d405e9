#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include <random>
#include <vector>

#include "dictionary/word_list.h"
#include "engine/move_generator.h"
#include "engine/play.h"
#include "engine/position.h"
#include "engine/word_graph.h"

namespace vorbix::testing {

// A list of these words, in this order, without length ranges.
WordList listOf(const QStringList& words);

// A delivered list (1 English, 2 French, 3 Spanish) and its graph, read and built once per run.
struct DeliveredList {
    WordList list;
    engine::WordGraph graph;
};
const DeliveredList& delivered(int choice);

// Committed words written as the tables give them; a lower-case letter is a
// blank, "?" a blank never given a letter.
struct Laid {
    const char* letters;
    const char* start;
    engine::Direction direction = engine::Direction::Across;
};
engine::Position positionWith(const std::vector<Laid>& words, const char* rack);

// "H8" names row H and column 8, as the board is labelled.
int squareNamed(std::string_view name);

// Positions of games played with random legal plays from a shuffled bag of
// the game's tiles, after 0 to maxTurns turns, with the rack of the player to
// move (now and then fewer than seven tiles).
std::vector<engine::Position> randomPositions(const engine::WordGraph& graph, unsigned seed, int count, int maxTurns);

// How a play reads in a failure.
std::string describe(const engine::Play& play);

// The differences between two sorted lists of plays, for a failure message.
std::string differences(const std::vector<engine::Play>& expected, const std::vector<engine::Play>& found);

}  // namespace vorbix::testing
