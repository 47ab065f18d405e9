// The move engine on positions read from outside: a saved game, whose player
// to move it looks at as an opened game gives it, or a position written as
// text (the board's 15 rows joined by "/", a blank, the rack), as the
// benchmarks and tests write them. Any bytes give a position or a refusal,
// and every play the engine lists is one that a count would accept, on the
// English list.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "dictionary/word_lookup.h"
#include "engine/move_generator.h"
#include "engine/word_graph.h"
#include "english_graph.h"
#include "fuzz_check.h"
#include "game/turns/tile_positions.h"
#include "storage/saved_game_file.h"
#include "storage/text_file.h"

using namespace vorbix;
using fuzzing::englishGraph;
using fuzzing::englishList;
using engine::Direction;
using engine::Placement;
using engine::Play;
using engine::Position;

namespace {

// The tiles of the saved game laid as an open lays them; the rack of the player to move.
std::optional<Position> savedGamePosition(const QByteArray& input)
{
    const auto parsed = parseSavedGame(splitTextLines(input));
    const SavedGame* saved = std::get_if<SavedGame>(&parsed);
    if (!saved) return std::nullopt;
    const auto placed = placedTiles(*saved);
    if (!std::holds_alternative<PlacedTiles>(placed)) return std::nullopt;
    GameState game;
    game.mode = static_cast<GameMode>(saved->mode);
    game.currentPlayer = game.mode == GameMode::Classic ? saved->currentPlayerAgain : 1;
    layTiles(game, *saved, std::get<PlacedTiles>(placed));
    return engine::positionOf(game, rackOfCurrentPlayer(game));
}

std::optional<Position> textPosition(const QByteArray& input)
{
    const QList<QByteArray> parts = input.trimmed().split(' ');
    if (parts.size() > 2) return std::nullopt;
    const std::string board = parts.value(0).toStdString();
    const std::string rack = parts.value(1).toStdString();
    return engine::parsePosition(board, rack);
}

// The letters of the board by square, 0 for an empty square.
struct Board {
    std::array<char, SquareCount + 1> letters;

    bool filled(int row, int column) const
    {
        return row >= 0 && row < BoardSize && column >= 0 && column < BoardSize && letters[squareAt(row, column)] != 0;
    }

    // The word through a square along a direction: every tile joined to it there, in capitals.
    QString wordThrough(int square, Direction direction) const
    {
        const int down = direction == Direction::Down ? 1 : 0;
        const int across = 1 - down;
        int row = rowOf(square);
        int column = columnOf(square);
        while (filled(row - down, column - across)) row -= down, column -= across;
        QString word;
        for (; filled(row, column); row += down, column += across) word += QChar::fromLatin1(letters[squareAt(row, column)]);
        return word.toUpper();
    }
};

Board withPlay(const Position& position, const Play& play)
{
    Board board{position.letters};
    for (const Placement& placement : engine::placementsOf(play)) board.letters[placement.square] = placement.letter;
    return board;
}

bool touchesATile(const Position& position, int square)
{
    const Board board{position.letters};
    const int row = rowOf(square);
    const int column = columnOf(square);
    return board.filled(row - 1, column) || board.filled(row + 1, column) || board.filled(row, column - 1) ||
           board.filled(row, column + 1);
}

// What a count would check of a play: its tiles come from the rack and lie on
// empty squares, it is joined to the board, and every word it forms is listed.
void checkPlay(const Position& position, const Play& play)
{
    const std::vector<Placement> placements = engine::placementsOf(play);
    FUZZ_CHECK(!placements.empty() && static_cast<int>(placements.size()) == play.tileCount());
    FUZZ_CHECK(play.points > 0);
    std::array<int, engine::BlankIndex + 1> used{};
    bool touches = false;
    bool onCentre = false;
    for (const Placement& placement : placements) {
        FUZZ_CHECK(placement.square >= 1 && placement.square <= SquareCount);
        FUZZ_CHECK(position.letters[placement.square] == 0);
        FUZZ_CHECK(engine::letterCode(placement.letter) >= 0);
        const int code = placement.blank ? engine::BlankIndex : engine::letterCode(placement.letter);
        FUZZ_CHECK(++used[code] <= position.rack[code]);
        touches = touches || touchesATile(position, placement.square);
        onCentre = onCentre || placement.square == CentreSquare;
    }
    // The first play covers the centre with two tiles at least; every other touches a committed tile.
    if (position.boardEmpty())
        FUZZ_CHECK(onCentre && placements.size() >= 2);
    else
        FUZZ_CHECK(touches);

    const Board board = withPlay(position, play);
    const QString mainWord = board.wordThrough(placements.front().square, play.direction);
    FUZZ_CHECK(mainWord.size() >= 2);
    FUZZ_CHECK(mainWord == QString::fromLatin1(play.word().data(), static_cast<qsizetype>(play.word().size())).toUpper());
    FUZZ_CHECK(isWordValid(englishList(), mainWord));
    const Direction across = play.direction == Direction::Across ? Direction::Down : Direction::Across;
    for (const Placement& placement : placements) {
        const QString crossWord = board.wordThrough(placement.square, across);
        FUZZ_CHECK(crossWord.size() < 2 || isWordValid(englishList(), crossWord));
    }
}

void checkPlays(const Position& position)
{
    const engine::MoveGenerator generator(englishGraph());
    std::vector<Play> plays = generator.allPlays(position);
    const std::optional<Play> best = generator.bestPlay(position);
    FUZZ_CHECK(best.has_value() == !plays.empty());
    if (plays.empty()) return;
    FUZZ_CHECK(*best == *std::min_element(plays.begin(), plays.end(), engine::comesBefore));
    engine::sortPlays(plays);
    FUZZ_CHECK(std::adjacent_find(plays.begin(), plays.end()) == plays.end());
    for (const Play& play : plays) checkPlay(position, play);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<Position> position = savedGamePosition(input);
    if (!position) position = textPosition(input);
    if (position) checkPlays(*position);
    return 0;
}
