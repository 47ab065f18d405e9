/*
 * Test helpers for the engine: word lists built from given words, the delivered lists read and
 * kept with their graphs, positions laid from named words, positions from random games, and
 * failure text for plays. Each delivered list and its graph is built once per choice and held in a
 * static map for the whole run, so its references stay valid. randomPositions seeds each game from
 * one generator made from its seed, so the same seed and graph give the same positions. describe
 * and differences turn plays into the messages the tests print.
 */
#include "engine_fixture.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "dictionary/word_list_files.h"
#include "dictionary/word_list_reading.h"
#include "model/tiles.h"

namespace vorbix::testing {

using namespace engine;

WordList listOf(const QStringList& words)
{
    // join leaves the last word without a line end, so one is appended; the count passed is the
    // number of entries given, duplicates and unplayable ones included.
    const QByteArray text = words.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    return *WordList::fromText(text, static_cast<int>(words.size()), {});
}

const DeliveredList& delivered(int choice)
{
    // A list is read and its graph built only on the first request for that choice; later calls
    // return the same object.
    static std::map<int, std::unique_ptr<DeliveredList>> lists;
    std::unique_ptr<DeliveredList>& entry = lists[choice];
    if (!entry) {
        // choice is counted from 1, so choice 1 reads WordListFiles[0].
        const WordListFile& file = WordListFiles[static_cast<std::size_t>(choice - 1)];
        auto read = readWordList(QStringLiteral(VORBIX_DATA "/") + QString::fromLatin1(file.fileName), file);
        // std::get throws if the reading gave anything but a WordList, which fails the running
        // test.
        WordList list = std::get<WordList>(std::move(read));
        WordGraph graph = WordGraph::fromWordList(list);
        entry = std::make_unique<DeliveredList>(DeliveredList{std::move(list), std::move(graph)});
    }
    return *entry;
}

// "H8" gives row 'H' - 'A' = 7 and column 8 - 1 = 7, the square squareAt(7, 7).
int squareNamed(std::string_view name) { return squareAt(name[0] - 'A', std::stoi(std::string(name.substr(1))) - 1); }

Position positionWith(const std::vector<Laid>& words, const char* rack)
{
    Position position;
    for (const Laid& word : words) {
        // Across moves one square per letter, Down a whole row of BoardSize squares.
        const int step = word.direction == Direction::Across ? 1 : BoardSize;
        int square = squareNamed(word.start);
        for (const char* c = word.letters; *c; ++c, square += step) {
            // A lower-case letter is a blank stored as its capital; a BlankLetter character stays
            // as it is, a blank with no letter.
            const bool blank = (*c >= 'a' && *c <= 'z') || *c == BlankLetter;
            position.letters[square] = *c >= 'a' && *c <= 'z' ? static_cast<char>(*c - 'a' + 'A') : *c;
            position.blanks[square] = blank;
        }
    }
    for (const char* c = rack; *c; ++c) ++position.rack[*c == '?' ? BlankIndex : letterCode(*c)];
    return position;
}

namespace {

// One game of random plays: the bag, the board and the rack.
class RandomGame {
public:
    RandomGame(const WordGraph& graph, unsigned seed) : generator(graph), random(seed)
    {
        // The bag holds the letter of each tile of TileTable, from 1 to TileCount.
        for (int tile = 1; tile <= TileCount; ++tile) bag.push_back(TileTable[tile].letter);
        std::shuffle(bag.begin(), bag.end(), random);
        draw();
    }

    // Plays one random legal play, or changes the whole rack when there is none.
    void playTurn()
    {
        generator.allPlays(position, plays);
        // Without a play, the whole rack goes back into the bag, which is shuffled again before a
        // new rack is drawn; this takes the turn.
        if (plays.empty()) {
            for (int code = 0; code <= BlankIndex; ++code)
                for (; position.rack[code] > 0; --position.rack[code])
                    bag.push_back(code == BlankIndex ? '?' : static_cast<char>('A' + code));
            std::shuffle(bag.begin(), bag.end(), random);
            draw();
            return;
        }
        // Each listed play is equally likely.
        const Play& play = plays[std::uniform_int_distribution<std::size_t>(0, plays.size() - 1)(random)];
        for (const Placement& placement : placementsOf(play)) {
            position.letters[placement.square] = placement.letter;
            position.blanks[placement.square] = placement.blank;
            --position.rack[placement.blank ? BlankIndex : letterCode(placement.letter)];
        }
        draw();
    }

    // Now and then a rack of fewer tiles, as at the end of a game.
    void shortenRack()
    {
        // One chance in five; then one to six tiles are taken away, from the lowest letter codes
        // up, stopping early if the rack empties.
        if (std::uniform_int_distribution<int>(0, 4)(random) != 0) return;
        int drop = std::uniform_int_distribution<int>(1, 6)(random);
        for (int code = 0; code <= BlankIndex && drop > 0; ++code)
            while (position.rack[code] > 0 && drop > 0) --position.rack[code], --drop;
    }

    Position position;

private:
    void draw()
    {
        // Draws from the back of the shuffled bag until the rack holds RackCapacity tiles or the
        // bag is empty.
        while (position.rackSize() < RackCapacity && !bag.empty()) {
            const char letter = bag.back();
            bag.pop_back();
            ++position.rack[letter == '?' ? BlankIndex : letterCode(letter)];
        }
    }

    MoveGenerator generator;
    std::mt19937 random;
    std::vector<char> bag;
    std::vector<Play> plays;
};

}  // namespace

std::vector<Position> randomPositions(const WordGraph& graph, unsigned seed, int count, int maxTurns)
{
    std::vector<Position> positions;
    std::mt19937 random(seed);
    for (int n = 0; n < count; ++n) {
        RandomGame game(graph, static_cast<unsigned>(random()));
        // Zero turns is possible, so some positions keep an empty board.
        const int turns = std::uniform_int_distribution<int>(0, maxTurns)(random);
        for (int turn = 0; turn < turns; ++turn) game.playTurn();
        game.shortenRack();
        positions.push_back(game.position);
    }
    return positions;
}

std::string describe(const Play& play)
{
    std::ostringstream text;
    // Row letter, then column counted from 1: a play starting at row 7, column 5 reads "H6".
    text << play.word() << " at " << static_cast<char>('A' + rowOf(play.start)) << columnOf(play.start) + 1
         << (play.direction == Direction::Across ? " across, " : " down, ") << play.points << " points";
    return text.str();
}

std::string differences(const std::vector<Play>& expected, const std::vector<Play>& found)
{
    std::vector<Play> missing;
    std::vector<Play> extra;
    // Both lists must be sorted by comesBefore; at most five missing and five extra plays are
    // written.
    std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(), std::back_inserter(missing),
                        comesBefore);
    std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(), std::back_inserter(extra),
                        comesBefore);
    std::ostringstream text;
    text << expected.size() << " plays expected, " << found.size() << " found";
    for (std::size_t i = 0; i < std::min<std::size_t>(missing.size(), 5); ++i)
        text << "\n missing " << describe(missing[i]);
    for (std::size_t i = 0; i < std::min<std::size_t>(extra.size(), 5); ++i) text << "\n extra " << describe(extra[i]);
    return text.str();
}

}  // namespace vorbix::testing
