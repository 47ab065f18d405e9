/*
 * Counts the tiles the looking player cannot see, judged by where each tile lies. unseenTiles goes
 * over every tile once, tallying each letter in an ordered map along with the bag, vowel and
 * consonant counts, then lists the letters alphabetically with the blanks last; letterCounts turns
 * that list into one line of text.
 */
#include "game/advice/unseen_tiles.h"

#include <QStringList>

#include <map>
#include <string_view>

#include "model/game_state.h"

namespace vorbix {

namespace {

bool isVowel(char letter) { return std::string_view("AEIOUY").find(letter) != std::string_view::npos; }

// The rack the looking player sees.
int seenRack(const GameState& game)
{
    // Against the computer in Classic the person looks, whatever turn it is; with racks numbered 1
    // and 2, the person's rack is 3 - ComputerPlayer.
    if (game.mode == GameMode::Classic && game.computer[ComputerPlayer]) return 3 - ComputerPlayer;
    return rackOfCurrentPlayer(game);
}

}  // namespace

UnseenTiles unseenTiles(const GameState& game)
{
    const int seen = seenRack(game);
    std::map<char, int> counts;
    UnseenTiles unseen;
    for (int tile = 1; tile <= TileCount; ++tile) {
        const TileLocation& where = game.tiles[tile].location;
        const bool inBag = where.place == Place::InBag;
        // Only tiles in the bag or on a rack other than the seen one count; tiles on the board or
        // on the seen rack are skipped.
        if (!inBag && !(where.place == Place::OnRack && where.rack != seen)) continue;
        const char letter = TileTable[tile].letter;
        ++counts[letter];
        if (inBag) ++unseen.bag;
        // A blank is counted among its letter and the bag, but as neither vowel nor consonant.
        if (isBlank(tile)) continue;
        ++(isVowel(letter) ? unseen.vowels : unseen.consonants);
    }
    // The map orders the letters alphabetically; the blank is left out here and appended last, so
    // "?" always ends the list.
    for (const auto& [letter, count] : counts)
        if (letter != BlankLetter) unseen.letters.emplace_back(QChar::fromLatin1(letter), count);
    if (const auto blanks = counts.find(BlankLetter); blanks != counts.end())
        unseen.letters.emplace_back(QChar::fromLatin1(BlankLetter), blanks->second);
    return unseen;
}

QString letterCounts(const UnseenTiles& unseen, const QString& none, QChar beforeCount)
{
    if (unseen.letters.empty()) return none;
    QStringList parts;
    for (const auto& [letter, count] : unseen.letters) parts << QString(letter) + beforeCount + QString::number(count);
    return parts.join(QStringLiteral(", "));
}

}  // namespace vorbix
