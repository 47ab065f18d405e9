#include "engine/board_lines.h"

#include "engine/position.h"
#include "model/premiums.h"
#include "model/tiles.h"

namespace vorbix::engine {

namespace {

using Lines = std::array<std::array<LineSquare, BoardSize>, BoardSize>;

bool filled(const Lines& lines, int line, int place)
{
    return static_cast<unsigned>(line) < BoardSize && static_cast<unsigned>(place) < BoardSize &&
           !lines[line][place].empty();
}

bool takesTiles(const std::array<LineSquare, BoardSize>& line, int place)
{
    return line[place].empty() && (place == 0 || line[place - 1].empty());
}

// A play through committed tiles is searched from its leftmost run, so it lays
// no tile next to a run further left; any other play from its leftmost empty
// anchor, so it lays none next to a run at all, nor on an anchor left of it.
void setReach(std::array<LineSquare, BoardSize>& line, int place)
{
    LineSquare& anchor = line[place];
    const bool run = !anchor.empty();
    int leftmost = place;
    if (run)
        while (leftmost > 0 && !line[leftmost - 1].empty()) --leftmost;
    while (leftmost > 0 && takesTiles(line, leftmost - 1) && (run || !line[leftmost - 1].anchor)) --leftmost;
    int rightmost = run ? BoardSize - 1 : place;
    if (!run)
        while (rightmost + 1 < BoardSize && (rightmost + 2 == BoardSize || line[rightmost + 2].empty())) ++rightmost;
    anchor.leftmost = static_cast<std::int8_t>(leftmost);
    anchor.rightmost = static_cast<std::int8_t>(rightmost);
}

void markAnchors(Lines& lines, bool boardEmpty)
{
    if (boardEmpty) {
        lines[rowOf(CentreSquare)][columnOf(CentreSquare)].anchor = true;
    } else {
        for (int line = 0; line < BoardSize; ++line)
            for (int place = 0; place < BoardSize; ++place) {
                LineSquare& square = lines[line][place];
                const bool runBeside = filled(lines, line, place - 1) || filled(lines, line, place + 1);
                square.anchor = square.empty() ? !runBeside && (filled(lines, line - 1, place) || filled(lines, line + 1, place))
                                               : !filled(lines, line, place + 1);
            }
    }
    for (auto& line : lines)
        for (int place = 0; place < BoardSize; ++place)
            if (line[place].anchor) setReach(line, place);
}

// Follows `count` committed letters at one place, from line `from` one `step` at a time.
WordGraph::Node follow(const WordGraph& graph, WordGraph::Node node, const Lines& lines, int place, int from, int step,
                       int count, bool& found)
{
    for (int line = from; found && line != from + count * step; line += step) {
        const int letter = lines[line][place].letter;
        found = graph.children(node) & bitOf(letter);
        if (found) node = graph.child(node, letter);
    }
    return node;
}

// The letters x for which the committed letters of lines top to bottom, with
// x at `line`, read as a word.
LetterSet lettersBetween(const WordGraph& graph, const Lines& lines, int place, int top, int line, int bottom)
{
    bool found = true;
    if (bottom == line) {
        const WordGraph::Node node = follow(graph, graph.dawgRoot(), lines, place, top, 1, line - top, found);
        return found ? graph.ends(node) & AllLetters : 0;
    }
    // The GADDAG reads the letters below upwards, then x, then the letters above upwards.
    const WordGraph::Node below = follow(graph, graph.gaddagRoot(), lines, place, bottom, -1, bottom - line, found);
    if (!found) return 0;
    if (top == line) return graph.ends(below) & AllLetters;
    LetterSet allowed = 0;
    for (LetterSet rest = graph.children(below) & AllLetters; rest; rest &= rest - 1) {
        const int letter = std::countr_zero(rest);
        bool through = true;
        const WordGraph::Node node =
            follow(graph, graph.child(below, letter), lines, place, line - 1, -1, line - 1 - top, through);
        if (through && (graph.ends(node) & bitOf(lines[top][place].letter))) allowed |= bitOf(letter);
    }
    return allowed;
}

void computeCrossChecks(Lines& lines, const WordGraph& graph)
{
    for (int line = 0; line < BoardSize; ++line)
        for (int place = 0; place < BoardSize; ++place) {
            LineSquare& square = lines[line][place];
            if (!square.empty()) continue;
            int top = line;
            while (filled(lines, top - 1, place)) --top;
            int bottom = line;
            while (filled(lines, bottom + 1, place)) ++bottom;
            if (top == line && bottom == line) continue;
            square.hasCross = true;
            for (int other = top; other <= bottom; ++other)
                if (other != line)
                    square.crossSum = static_cast<std::int16_t>(square.crossSum + lines[other][place].value);
            square.cross = lettersBetween(graph, lines, place, top, line, bottom);
        }
}

}  // namespace

// The squares of both directions are read from the position once: the down
// lines are the across lines turned about the diagonal.
BoardPair prepareBoards(const Position& position, const WordGraph& graph)
{
    BoardPair boards;
    BoardLines& across = boards[0];
    BoardLines& down = boards[1];
    across.direction = Direction::Across;
    down.direction = Direction::Down;
    for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column) {
            const int square = squareAt(row, column);
            LineSquare& at = across.lines[row][column];
            at.letterFactor = static_cast<std::uint8_t>(letterFactorOf(kindOf(square)));
            at.wordFactor = static_cast<std::uint8_t>(wordFactorOf(kindOf(square)));
            if (const char letter = position.letters[square]; letter != 0) {
                const bool blank = position.blanks[square];
                const int code = letterCode(letter);
                if (code < 0) {
                    // A tile without a letter (a blank never given one) is in no word of the list.
                    at.letter = NoWordLetter;
                    at.shown = BlankLetter;
                } else {
                    at.letter = static_cast<std::int8_t>(code);
                    at.value = blank ? 0 : LetterValues[static_cast<std::size_t>(code)];
                    at.shown = blank ? static_cast<char>(letter - 'A' + 'a') : letter;
                }
            }
            down.lines[column][row] = at;
        }
    const bool boardEmpty = position.boardEmpty();
    for (BoardLines& board : boards) {
        markAnchors(board.lines, boardEmpty);
        computeCrossChecks(board.lines, graph);
    }
    return boards;
}

const BoardPair& boardLines(const Position& position, const WordGraph& graph)
{
    // Several racks are often tried on one board: its lines are kept for the next call.
    struct Prepared {
        // No graph has this serial: the first call prepares its board.
        std::uint64_t graphSerial = ~std::uint64_t{0};
        std::array<char, SquareCount + 1> letters{};
        std::array<bool, SquareCount + 1> blanks{};
        BoardPair boards;
    };
    thread_local Prepared prepared;
    if (prepared.graphSerial != graph.serial() || prepared.letters != position.letters ||
        prepared.blanks != position.blanks) {
        prepared.boards = prepareBoards(position, graph);
        prepared.graphSerial = graph.serial();
        prepared.letters = position.letters;
        prepared.blanks = position.blanks;
    }
    return prepared.boards;
}

}  // namespace vorbix::engine
