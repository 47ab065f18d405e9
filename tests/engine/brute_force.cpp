/*
 * Lists every legal play for a position by exhaustive search, for checking a faster generator
 * against. For each direction and line, BruteForce narrows the word list to words the rack and
 * that line's letters could spell. It tries every span of two or more squares on the line, matches
 * each word to the span's committed letters, and fills the empty squares from the rack in every
 * way, using a tile of the letter or a blank. Each filling is scored and checked through
 * wordThrough. The board is changed in place and restored as the recursion unwinds.
 */
#include "brute_force.h"

#include <algorithm>
#include <string>

#include "dictionary/word_list.h"
#include "model/premiums.h"
#include "model/tiles.h"

namespace vorbix::testing {

using namespace engine;

namespace {

// Expects an uppercase letter; a blank's value is handled by the caller, which scores it as zero.
int valueOf(char letter) { return LetterRows[static_cast<std::size_t>(letter - 'A')].value; }

// Called only for squares laid this turn, so a premium under a committed tile is never counted
// again.
int letterFactor(int square)
{
    switch (kindOf(square)) {
    case SquareKind::DoubleLetter: return 2;
    case SquareKind::TripleLetter: return 3;
    default: return 1;
    }
}

// The centre star doubles the word, the same as a double word square.
int wordFactor(int square)
{
    switch (kindOf(square)) {
    case SquareKind::DoubleWord:
    case SquareKind::CentreStar: return 2;
    case SquareKind::TripleWord: return 3;
    default: return 1;
    }
}

// The board with the tiles of one candidate laid on it.
struct Board {
    // Indexed by square from 1 to SquareCount; index 0 is unused. A zero letter means the square
    // is empty.
    std::array<char, SquareCount + 1> letters{};
    std::array<bool, SquareCount + 1> blank{};
    std::array<bool, SquareCount + 1> laid{};

    // Squares off the board count as empty, so the walks in wordThrough stop at the edges.
    bool filled(int row, int column) const
    {
        return row >= 0 && row < BoardSize && column >= 0 && column < BoardSize && letters[squareAt(row, column)] != 0;
    }
};

struct Word {
    std::string text;
    int points = 0;
    bool holdsCommitted = false;
};

// The word through a square along a step (1 across, BoardSize down).
Word wordThrough(const Board& board, int square, bool across)
{
    const int row = rowOf(square);
    const int column = columnOf(square);
    const int dr = across ? 0 : 1;
    const int dc = across ? 1 : 0;
    int r = row;
    int c = column;
    while (board.filled(r - dr, c - dc)) r -= dr, c -= dc;
    Word word;
    int sum = 0;
    int factor = 1;
    for (; board.filled(r, c); r += dr, c += dc) {
        const int at = squareAt(r, c);
        word.text += board.letters[at];
        const int value = board.blank[at] ? 0 : valueOf(board.letters[at]);
        // Only newly laid tiles take premiums. For example, laid tiles worth 1, 1 and 4 with one
        // on a double word give (1+1+4)×2 = 12.
        if (board.laid[at]) {
            sum += value * letterFactor(at);
            factor *= wordFactor(at);
        } else {
            sum += value;
            // Reaching a committed letter is what counts as joining the existing tiles.
            word.holdsCommitted = true;
        }
    }
    word.points = sum * factor;
    return word;
}

struct Span {
    bool across;
    int line;
    int first;
    int last;

    // For an across span, line is the row and first+at the column; for a down span the two swap.
    int square(int at) const { return across ? squareAt(line, first + at) : squareAt(first + at, line); }
    int length() const { return last - first + 1; }
};

class BruteForce {
public:
    BruteForce(const WordList& list, const Position& position, int bonus) : list(list), position(position), bonus(bonus)
    {
        for (int index = 1; index <= list.count(); ++index) {
            const std::string_view word = list.word(index);
            // Only words of 2 to BoardSize letters, all of them A to Z, can be laid, so other
            // entries are skipped.
            if (word.size() < 2 || word.size() > BoardSize) continue;
            if (std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                byLength[word.size()].emplace_back(word);
        }
        for (int square = 1; square <= SquareCount; ++square) {
            board.letters[square] = position.letters[square];
            board.blank[square] = position.blanks[square];
        }
    }

    std::vector<Play> run()
    {
        for (const bool across : {true, false})
            for (int line = 0; line < BoardSize; ++line) {
                // Must run before the spans of this line, since trySpan reads ofLine.
                keepWordsOfLine(across, line);
                for (int first = 0; first < BoardSize; ++first)
                    for (int last = first + 1; last < BoardSize; ++last) trySpan({across, line, first, last});
            }
        // Equal plays sit side by side after the sort, so unique keeps one of each.
        std::sort(plays.begin(), plays.end(), comesBefore);
        plays.erase(std::unique(plays.begin(), plays.end()), plays.end());
        return plays;
    }

private:
    void trySpan(const Span& span)
    {
        // The squares just outside the span must be free, or the word would be longer.
        const auto outside = [&](int at) {
            return at < 0 || at >= BoardSize ||
                   position.letters[span.across ? squareAt(span.line, at) : squareAt(at, span.line)] == 0;
        };
        // Spans that cannot reach the existing tiles, or on the first turn the centre, are dropped
        // before any word is tried.
        if (!outside(span.first - 1) || !outside(span.last + 1) || !mayJoin(span)) return;
        for (const std::string* word : ofLine[static_cast<std::size_t>(span.length())]) tryWord(span, *word);
    }

    // Only the words made of the rack's tiles and the committed letters of the line, to save time.
    void keepWordsOfLine(bool across, int line)
    {
        std::array<int, 26> letters{};
        // The filter counts every committed letter on the line, not just those in the span, so it
        // only prunes and can never reject a word that fits.
        for (int code = 0; code < 26; ++code) letters[code] = position.rack[code];
        for (int at = 0; at < BoardSize; ++at)
            if (const char c = position.letters[across ? squareAt(line, at) : squareAt(at, line)]; c >= 'A' && c <= 'Z')
                ++letters[c - 'A'];
        for (std::size_t length = 2; length <= BoardSize; ++length) {
            ofLine[length].clear();
            for (const std::string& word : byLength[length]) {
                std::array<int, 26> left = letters;
                int missing = 0;
                for (const char c : word)
                    if (--left[c - 'A'] < 0) ++missing;
                // For example, with a rack of A and T and a C on the line, CAT is kept, while CATS
                // is kept only if the rack holds at least one blank.
                if (missing <= position.rack[BlankIndex]) ofLine[length].push_back(&word);
            }
        }
    }

    // A play must cover the centre on the first turn, or touch a committed tile afterwards.
    bool mayJoin(const Span& span) const
    {
        for (int at = 0; at < span.length(); ++at) {
            const int square = span.square(at);
            const int row = rowOf(square);
            const int column = columnOf(square);
            if (position.boardEmpty()
                    ? square == CentreSquare
                    : board.filled(row, column) || board.filled(row - 1, column) || board.filled(row + 1, column) ||
                          board.filled(row, column - 1) || board.filled(row, column + 1))
                return true;
        }
        return false;
    }

    void tryWord(const Span& span, const std::string& word)
    {
        std::vector<int> empties;
        for (int at = 0; at < span.length(); ++at) {
            const int square = span.square(at);
            if (position.letters[square] == 0)
                empties.push_back(at);
            else if (position.letters[square] != word[static_cast<std::size_t>(at)])
                return;
        }
        // A span with no empty square lays nothing, and one with more empties than the rack holds
        // cannot be filled.
        if (empties.empty() || static_cast<int>(empties.size()) > position.rackSize()) return;
        std::array<std::uint8_t, BlankIndex + 1> rack = position.rack;
        fill(span, word, empties, 0, rack);
    }

    // Every way of taking the letters of the empty squares from the rack: a tile of the letter, or a blank.
    void fill(const Span& span, const std::string& word, const std::vector<int>& empties, std::size_t next,
              std::array<std::uint8_t, BlankIndex + 1>& rack)
    {
        // All empties are filled, so the candidate is complete and goes to scoring.
        if (next == empties.size()) return check(span, empties);
        const int at = empties[next];
        const char letter = word[static_cast<std::size_t>(at)];
        const int square = span.square(at);
        board.letters[square] = letter;
        board.laid[square] = true;
        // Trying the letter's own tile first, then a blank, gives the two variants as separate
        // plays, with their different scores.
        for (const int source : {letter - 'A', BlankIndex}) {
            if (rack[static_cast<std::size_t>(source)] == 0) continue;
            --rack[static_cast<std::size_t>(source)];
            board.blank[square] = source == BlankIndex;
            fill(span, word, empties, next + 1, rack);
            ++rack[static_cast<std::size_t>(source)];
        }
        // Clears the square after both choices, so the board matches the position again for the
        // next candidate.
        board.letters[square] = 0;
        board.laid[square] = false;
        board.blank[square] = false;
    }

    void check(const Span& span, const std::vector<int>& empties)
    {
        const Word main = wordThrough(board, span.square(0), span.across);
        int points = main.points;
        bool joined = main.holdsCommitted;
        bool crossWord = false;
        for (const int at : empties) {
            const Word cross = wordThrough(board, span.square(at), !span.across);
            // A laid tile with no neighbour across the span forms no cross word and adds nothing.
            if (cross.text.size() < 2) continue;
            if (!list.contains(cross.text)) return;
            points += cross.points;
            joined = true;
            crossWord = true;
        }
        const int tiles = static_cast<int>(empties.size());
        if (position.boardEmpty()) {
            const bool onCentre =
                std::any_of(empties.begin(), empties.end(), [&](int at) { return span.square(at) == CentreSquare; });
            // The opening play must cover the centre and lay at least two tiles.
            if (!onCentre || tiles < 2) return;
        } else if (!joined) {
            return;
        }
        // A single tile that forms an across word is told as an across play.
        if (!span.across && tiles == 1 && crossWord) return;
        // The bonus applies when the whole rack capacity is laid.
        if (tiles == RackCapacity) points += bonus;
        // A play worth nothing, such as blanks only, is never listed.
        if (points == 0) return;
        plays.push_back(playOf(span, empties, points));
    }

    Play playOf(const Span& span, const std::vector<int>& empties, int points) const
    {
        Play play;
        for (int at = 0; at < span.length(); ++at) {
            const int square = span.square(at);
            const char letter = board.letters[square];
            play.letters[static_cast<std::size_t>(at)] =
                board.blank[square] ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
        // One bit per newly laid tile, by its offset in the span. For example, empties at 0 and 2
        // give 0b101, which is 5.
        for (const int at : empties) play.newTiles |= static_cast<std::uint16_t>(1 << at);
        play.points = static_cast<std::int16_t>(points);
        play.start = static_cast<std::uint8_t>(span.square(0));
        play.length = static_cast<std::uint8_t>(span.length());
        play.direction = span.across ? Direction::Across : Direction::Down;
        return play;
    }

    const WordList& list;
    const Position& position;
    const int bonus;
    std::array<std::vector<std::string>, BoardSize + 1> byLength;
    // Points into byLength, whose strings are left alone after the constructor, so the pointers
    // stay valid.
    std::array<std::vector<const std::string*>, BoardSize + 1> ofLine;
    Board board;
    std::vector<Play> plays;
};

}  // namespace

std::vector<Play> bruteForcePlays(const WordList& list, const Position& position, int sevenTileBonus)
{
    // A new searcher for each call, so no board or play list carries over from an earlier
    // position.
    return BruteForce(list, position, sevenTileBonus).run();
}

}  // namespace vorbix::testing
