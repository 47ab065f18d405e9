#pragma once

#include <optional>
#include <string>

#include "dictionary/word_list.h"
#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "engine/move_generator.h"
#include "engine/position.h"
#include "network/protocol_message.h"

// The honest player of the network tests: the engine's best play from what
// his table shows, on the English list.
namespace vorbix::testing {

inline WordList englishList()
{
    return std::get<WordList>(readWordList(QStringLiteral(VORBIX_DATA "/vorbix1.ret"), *wordListFile(1)));
}

// The best play of the table's rack on the board it shows, or a pass.
inline ClientMessage honestAction(const engine::MoveGenerator& generator, const Table& table)
{
    std::string board(BoardSize * (BoardSize + 1) - 1, '/');
    for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column) board[row * (BoardSize + 1) + column] = '.';
    for (const LaidTile& tile : table.board)
        board[rowOf(tile.square) * (BoardSize + 1) + columnOf(tile.square)] =
            tile.blank ? static_cast<char>(tile.letter - 'A' + 'a') : tile.letter;
    const auto position = engine::parsePosition(board, table.rack.toStdString());
    const std::optional<engine::Play> best = generator.bestPlay(*position);
    if (!best) return PassMessage{table.seq};
    PlayAction play;
    for (const engine::Placement& laid : engine::placementsOf(*best))
        play.tiles.push_back({laid.square, laid.letter, laid.blank});
    return PlayMessage{table.seq, play};
}

}  // namespace vorbix::testing
