#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/board_lines.h"
#include "engine/play.h"
#include "engine/position.h"
#include "engine/word_graph.h"

namespace vorbix::engine {

// The plays of one line that start from one anchor, so that every play is
// found once in each direction: from the anchor, the GADDAG reads or places
// letters leftwards, then past its separator rightwards. A play through
// committed tiles starts from the last tile of its leftmost run of them; any
// other play from its leftmost empty anchor. The collector takes each legal
// play, after `wants` agreed to its points.
template <typename Collector>
class PlaySearch {
public:
    PlaySearch(const WordGraph& graph, const Position& position, int sevenTileBonus, Collector& collector)
        : graph(graph), bonus(sevenTileBonus), collector(collector), counts(position.rack)
    {
        for (int letter = 0; letter < LetterCount; ++letter)
            if (counts[letter] > 0) rackLetters |= bitOf(letter);
        tilesLeft = position.rackSize();
    }

    void run(const BoardLines& board, int line, int place)
    {
        lines = &board;
        squares = board.lines[line].data();
        lineIndex = line;
        anchor = place;
        leftmost = squares[place].leftmost;
        rightmost = squares[place].rightmost;
        for (int at = 0; at < BoardSize; ++at) shown[at] = squares[at].shown;
        const WordGraph::Node root = graph.gaddagRoot();
        if (squares[anchor].empty()) {
            tryLetters(graph.children(root) & squares[anchor].cross, root, anchor, Score{}, 0,
                       [&](WordGraph::Node node, bool ends, Score score, std::uint16_t laid) {
                           goLeft(node, ends, anchor - 1, score, laid);
                       });
            return;
        }
        // The run of committed tiles that ends here is read first: it rules
        // out most left parts before a tile is laid.
        WordGraph::Node node = root;
        bool ends = false;
        Score score;
        int at = anchor;
        for (; at >= 0 && !squares[at].empty(); --at) {
            const int letter = squares[at].letter;
            if (!(graph.children(node) & bitOf(letter))) return;
            ends = graph.ends(node) & bitOf(letter);
            node = graph.child(node, letter);
            score.main += squares[at].value;
        }
        goLeft(node, ends, at, score, 0);
    }

private:
    // The main word's letter points and word factor so far, and the points of the perpendicular words.
    struct Score {
        int main = 0;
        int factor = 1;
        int cross = 0;
    };

    LetterSet available() const { return counts[BlankIndex] > 0 ? AllLetters : rackLetters; }

    static Score withTile(Score score, const LineSquare& square, int value)
    {
        const int letterPoints = value * square.letterFactor;
        score.main += letterPoints;
        score.factor *= square.wordFactor;
        if (square.hasCross) score.cross += (square.crossSum + letterPoints) * square.wordFactor;
        return score;
    }

    // Lays each allowed letter at `place`, from a tile of that letter and then from a blank.
    template <typename Next>
    void tryLetters(LetterSet allowed, WordGraph::Node node, int place, Score score, std::uint16_t laid, Next next)
    {
        if (tilesLeft == 0) return;
        const LineSquare& square = squares[place];
        --tilesLeft;
        for (LetterSet rest = allowed & available(); rest; rest &= rest - 1) {
            const int letter = std::countr_zero(rest);
            const WordGraph::Node child = graph.child(node, letter);
            const bool ends = graph.ends(node) & bitOf(letter);
            const std::uint16_t withThis = laid | static_cast<std::uint16_t>(1u << place);
            if (counts[letter] > 0) {
                const LetterSet before = rackLetters;
                if (--counts[letter] == 0) rackLetters &= ~bitOf(letter);
                shown[place] = static_cast<char>('A' + letter);
                next(child, ends, withTile(score, square, LetterValues[letter]), withThis);
                ++counts[letter];
                rackLetters = before;
            }
            if (counts[BlankIndex] > 0) {
                --counts[BlankIndex];
                shown[place] = static_cast<char>('a' + letter);
                next(child, ends, withTile(score, square, 0), withThis);
                ++counts[BlankIndex];
            }
        }
        ++tilesLeft;
    }

    // Squares place + 1 to the anchor hold the letters read so far; `place` is empty or off the board.
    void goLeft(WordGraph::Node node, bool ends, int place, Score score, std::uint16_t laid)
    {
        const int first = place + 1;
        if (ends) record(first, anchor, score, laid);
        if (anchor < rightmost && (graph.children(node) & bitOf(Separator)))
            goRight(graph.child(node, Separator), false, anchor + 1, first, score, laid);
        if (place < leftmost) return;
        tryLetters(graph.children(node) & squares[place].cross, node, place, score, laid,
                   [&](WordGraph::Node next, bool nextEnds, Score nextScore, std::uint16_t nextLaid) {
                       goLeft(next, nextEnds, place - 1, nextScore, nextLaid);
                   });
    }

    // The word starts at `first`; squares up to place - 1 hold its letters.
    void goRight(WordGraph::Node node, bool ends, int place, int first, Score score, std::uint16_t laid)
    {
        if (place < BoardSize && !squares[place].empty()) {
            const int letter = squares[place].letter;
            if (!(graph.children(node) & bitOf(letter))) return;
            score.main += squares[place].value;
            goRight(graph.child(node, letter), graph.ends(node) & bitOf(letter), place + 1, first, score, laid);
            return;
        }
        if (ends) record(first, place - 1, score, laid);
        if (place > rightmost) return;
        tryLetters(graph.children(node) & squares[place].cross, node, place, score, laid,
                   [&](WordGraph::Node next, bool nextEnds, Score nextScore, std::uint16_t nextLaid) {
                       goRight(next, nextEnds, place + 1, first, nextScore, nextLaid);
                   });
    }

    void record(int first, int last, Score score, std::uint16_t laid)
    {
        const int tiles = std::popcount(laid);
        if (tiles == 0) return;
        // A single tile that also forms an across word is an across play.
        if (lines->direction == Direction::Down && tiles == 1 && squares[std::countr_zero(laid)].hasCross) return;
        const int points = score.main * score.factor + score.cross + (tiles == RackCapacity ? bonus : 0);
        if (points == 0 || !collector.wants(points)) return;
        Play play;
        std::copy(shown.begin() + first, shown.begin() + last + 1, play.letters.begin());
        play.newTiles = static_cast<std::uint16_t>(laid >> first);
        play.points = static_cast<std::int16_t>(points);
        play.start = static_cast<std::uint8_t>(lines->squareOf(lineIndex, first));
        play.length = static_cast<std::uint8_t>(last - first + 1);
        play.direction = lines->direction;
        collector.take(play);
    }

    const WordGraph& graph;
    const int bonus;
    Collector& collector;
    std::array<std::uint8_t, BlankIndex + 1> counts;
    LetterSet rackLetters = 0;
    int tilesLeft = 0;

    const BoardLines* lines = nullptr;
    const LineSquare* squares = nullptr;
    int lineIndex = 0;
    int anchor = 0;
    // The squares this anchor's plays may lay tiles on, each way.
    int leftmost = 0;
    int rightmost = 0;
    // The letters of the line, with the tiles laid so far.
    std::array<char, BoardSize> shown{};
};

}  // namespace vorbix::engine
