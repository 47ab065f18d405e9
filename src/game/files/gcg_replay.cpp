/*
 * Replays a parsed GCG file through the game's own turn functions, on a separate Program wired to
 * a ReplayPlatform, so the caller's program is only read. replayGcg first refuses a file that
 * names another of the game's word lists. It then builds a Replay, which deals a new game with the
 * file's players and mode, and feeds it each turn line up to the limit. For every line, play
 * rebuilds the racks from the file, applies the play, pass, trade or withdrawn play, and checks
 * that it was accepted and scored as the file says. checkEnd then compares each player's score
 * with the file's last total, and result moves the game, played turns, review turns and display
 * out of the replay's program.
 */
#include "game/files/gcg_replay.h"

#include <QCoreApplication>

#include <algorithm>

#include "dictionary/word_list_files.h"
#include "game/files/gcg_export.h"
#include "game/files/replay_platform.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/fill_racks.h"
#include "game/turns/move_validation.h"
#include "game/turns/pass_and_exchange.h"
#include "game/turns/word_challenge.h"
#include "model/player_names.h"

namespace vorbix {

namespace {

// The texts are marked with QT_TRANSLATE_NOOP where they are used, and translated here in the same
// context.
QString reason(const char* text) { return QCoreApplication::translate("GcgReplay", text); }

// One replay: a program of its own, out of sight, with the list and the settings of the one it serves.
class Replay {
public:
    Replay(const Program& source, const GcgGame& gcg);
    std::optional<GcgFailure> play(std::size_t at, const GcgTurn* next);
    std::optional<GcgFailure> checkEnd(const GcgTurn& last);
    ReplayedGame result();

private:
    int playerOf(const QString& nick) const;
    std::optional<GcgFailure> prepareRack(std::size_t at, int player);
    QString nextRackOf(int player, std::size_t after) const;
    std::optional<GcgFailure> layWord(const GcgTurn& turn);
    std::optional<GcgFailure> countWord(const GcgTurn& turn, int player);
    bool takeTile(QChar letter, int rack);
    void fillFromBag(int rack);
    GameState& game() { return *program.game; }

    // Held by reference: a Replay must not outlive the GcgGame it was given.
    const GcgGame& gcg;
    // Declared before program because program is built with it, and members are built in
    // declaration order.
    ReplayPlatform platform;
    Program program;
};

// A file naming another of the game's lists is played on that list only; another
// program's lexicon cannot be matched to ours, and is played on the list in use.
std::optional<GcgFailure> otherListNamed(const Program& program, const GcgGame& gcg)
{
    // Only a lexicon naming a list other than the one in use is refused; a lexicon naming the list
    // in use, or no known list, plays on the list in use.
    const WordListFile* inUse = wordListFile(program.settings.wordListChoice);
    for (const WordListFile& list : WordListFiles) {
        if (&list != inUse && gcg.lexicon.compare(lexiconName(list), Qt::CaseInsensitive) == 0)
            return GcgFailure{gcg.lexiconLine,
                              reason(QT_TRANSLATE_NOOP("GcgReplay", "the game was played on another word list of the "
                                                                    "game: choose it in the options first"))};
    }
    return std::nullopt;
}

// The full name when the file gives one, else the nick, passed through playedName.
QString nameOf(const GcgPlayer& player) { return playedName(player.name.isEmpty() ? player.nick : player.name); }

Replay::Replay(const Program& source, const GcgGame& gcg) : gcg(gcg), program(platform, source.directory)
{
    // The replay plays by the caller's settings and word list, so the scores match what the game
    // would count.
    program.settings = source.settings;
    program.wordList = source.wordList;
    program.wordListMissing = source.wordListMissing;
    const GameMode mode = modeOfGcg(gcg);
    const QString first = nameOf(gcg.players.front());
    const QString second = gcg.players.size() > 1 ? nameOf(gcg.players[1]) : QString();
    // In Classic with at least one turn, the first turn's player leads: a file whose first line is
    // by the second listed player gives leader 2. Otherwise player 1 leads.
    const int leader = gcg.turns.empty() || mode != GameMode::Classic ? 1 : playerOf(gcg.turns.front().nick);
    program.game = newGameState(mode, first, second, leader);
    game().leaderName = leader == 1 ? first : second;
    // The computer's turns are the file's: it never plays one of its own here.
    holdComputerTurn(program);
    // A computer level is taken from the file only in Classic.
    if (mode == GameMode::Classic) game().computer[ComputerPlayer] = levelNamed(gcg.computer);
    // As a game begins: a file without a turn leaves the racks dealt.
    fillRacks(program);
    // These flags are what play checks before a pass or a trade: passes only in Classic, and
    // trades in every mode but Duplicate.
    program.display.setEnabled(GameCommand::SkipTurn, mode == GameMode::Classic);
    program.display.setEnabled(GameCommand::TradeLetters, mode != GameMode::Duplicate);
    program.display.setEnabled(GameCommand::RemainingLetters, true);
    program.display.rackShown[1] = true;
}

// The player's place in the file's list, counted from 1: the first listed nick gives 1.
int Replay::playerOf(const QString& nick) const
{
    const auto named =
        std::find_if(gcg.players.begin(), gcg.players.end(), [&](const GcgPlayer& p) { return p.nick == nick; });
    return static_cast<int>(named - gcg.players.begin()) + 1;
}

// Takes the lowest-numbered bag tile with that letter into the rack's first free slot; a blank is
// asked for by BlankLetter. False when the bag holds no such tile.
bool Replay::takeTile(QChar letter, int rack)
{
    for (int tile = 1; tile <= TileCount; ++tile)
        if (inBag(game(), tile) && QChar::fromLatin1(TileTable[tile].letter) == letter) {
            moveToSlot(game(), tile, rack, firstFreeSlot(game(), rack));
            return true;
        }
    return false;
}

// In the order of the tiles, as far as the bag goes.
void Replay::fillFromBag(int rack)
{
    // Stops once the rack holds RackSize tiles or the tiles run out.
    for (int tile = 1; tile <= TileCount && rackCount(game(), rack) < RackSize; ++tile)
        if (inBag(game(), tile)) moveToSlot(game(), tile, rack, firstFreeSlot(game(), rack));
}

// The file's rack, or the tiles the turn needs when it does not tell the rack.
QString tilesNeeded(const GcgTurn& turn)
{
    // A lowercase letter in the word is a blank and "." is a tile already on the board, so the
    // word "CA.t" needs C, A and a blank.
    if (!turn.rack.isEmpty()) return turn.rack;
    if (turn.kind == GcgTurn::Kind::Trade) return turn.tiles;
    QString tiles;
    for (QChar letter : turn.word)
        if (letter != u'.') tiles += letter.isLower() ? QChar(BlankLetter) : letter;
    return tiles;
}

// The rack the player's next turn line shows, or the tiles the end finds on it; empty when no line tells.
QString Replay::nextRackOf(int player, std::size_t after) const
{
    // Only the player's later lines are read, and the first one that gives a rack wins. An end
    // line stops the search: with a negative score it gives its tiles, otherwise nothing.
    for (std::size_t at = after + 1; at < gcg.turns.size(); ++at) {
        const GcgTurn& turn = gcg.turns[at];
        if (playerOf(turn.nick) != player) continue;
        if (turn.kind == GcgTurn::Kind::EndRack) return turn.score < 0 ? turn.tiles : QString();
        if (!turn.rack.isEmpty()) return turn.rack;
    }
    return {};
}

// The mover's rack is the file's; where the file does not tell a rack, the
// tiles the turn needs, then the other player keeps the tiles his next rack
// shows, and the bag tops up the rest, so that a rack empties where the file's did.
std::optional<GcgFailure> Replay::prepareRack(std::size_t at, int player)
{
    const GcgTurn& turn = gcg.turns[at];
    GameState& state = game();
    const int rack = rackOfCurrentPlayer(state);
    // Both racks go back to the bag first, so each line's racks are built from what the file
    // tells, not from what earlier draws left.
    for (int other = 1; other <= 2; ++other)
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(state, other, slot); tile != NoTile) returnToBag(state, tile);
    // The mover's tiles are drawn first, so a bag lacking one of them fails the line rather than
    // being shared with the other rack.
    for (QChar letter : tilesNeeded(turn))
        if (!takeTile(letter, rack))
            return GcgFailure{turn.line,
                              reason(QT_TRANSLATE_NOOP("GcgReplay", "the bag does not hold the tiles of the rack"))};
    const int other = 3 - player;
    // Only in Classic does the other player hold a rack of his own; the tiles his next rack shows
    // are kept out of the mover's top-up, and a letter missing from the bag is passed over.
    if (state.mode == GameMode::Classic)
        for (QChar letter : nextRackOf(other, at)) takeTile(letter, other);
    // A rack the file gives is kept exactly, without a top-up.
    if (turn.rack.isEmpty()) fillFromBag(rack);
    if (state.mode == GameMode::Classic) fillFromBag(other);
    return std::nullopt;
}

std::optional<GcgFailure> Replay::layWord(const GcgTurn& turn)
{
    GameState& state = game();
    const int rack = rackOfCurrentPlayer(state);
    // Down steps a whole row: square 20 down with "AB" lays on 20 and 20 + BoardSize.
    const int step = turn.place.down ? BoardSize : 1;
    for (int at = 0; at < turn.word.size(); ++at) {
        const int square = turn.place.square + at * step;
        const QChar letter = turn.word[at];
        const bool onBoard = tileOnSquare(state, square) != NoTile;
        if (letter == u'.') {
            if (!onBoard)
                return GcgFailure{turn.line,
                                  reason(QT_TRANSLATE_NOOP("GcgReplay", "a \".\" stands for an empty square"))};
            continue;
        }
        if (onBoard)
            return GcgFailure{turn.line,
                              reason(QT_TRANSLATE_NOOP("GcgReplay", "a tile is laid on a square that holds one"))};
        // A lowercase letter must come from a blank on the rack; the first matching slot is used.
        const char wanted = letter.isLower() ? BlankLetter : static_cast<char>(letter.unicode());
        int tile = NoTile;
        for (int slot = 1; slot <= RackSize && tile == NoTile; ++slot)
            if (const int held = tileInSlot(state, rack, slot); held != NoTile && TileTable[held].letter == wanted)
                tile = held;
        if (tile == NoTile)
            return GcgFailure{turn.line, reason(QT_TRANSLATE_NOOP("GcgReplay", "the rack cannot make the word"))};
        moveToSquare(state, tile, square);
        // The blank shows the uppercase letter: "e" lays a blank read as E.
        if (isBlank(tile)) state.tiles[tile].assignedLetter = static_cast<char>(letter.toUpper().unicode());
    }
    return std::nullopt;
}

// countPoints locks the tiles it accepts, so an unlocked tile left on the board means the play was
// refused.
bool tilesLeftUnlocked(const GameState& game)
{
    for (int square = 1; square <= SquareCount; ++square)
        if (const int tile = tileOnSquare(game, square); tile != NoTile && !game.tiles[tile].locked) return true;
    return false;
}

std::optional<GcgFailure> Replay::countWord(const GcgTurn& turn, int player)
{
    const int before = vorbix::playerOf(game(), player).score;
    // Any earlier message is discarded first, so the message read after a refused count is the one
    // this count left.
    platform.earner = player;
    platform.takeLastMessage();
    countPoints(program);
    if (tilesLeftUnlocked(game())) return GcgFailure{turn.line, platform.takeLastMessage().simplified()};
    // The play's points are the player's score after the count minus the score before it, and must
    // equal the line's score.
    const int points = vorbix::playerOf(game(), player).score - before;
    if (points != turn.score)
        return GcgFailure{turn.line, reason(QT_TRANSLATE_NOOP("GcgReplay", "the play scores %1 points here, not %2"))
                                         .arg(points)
                                         .arg(turn.score)};
    return std::nullopt;
}

std::optional<GcgFailure> Replay::play(std::size_t at, const GcgTurn* next)
{
    const GcgTurn& turn = gcg.turns[at];
    // A withdrawal was replayed with its play; the tiles left at the end are counted by the end rule.
    if (turn.kind == GcgTurn::Kind::Withdrawn || turn.kind == GcgTurn::Kind::EndRack) return std::nullopt;
    GameState& state = game();
    const int player = playerOf(turn.nick);
    // A line after the game has ended fails rather than being played.
    if (gameEnded(state))
        return GcgFailure{turn.line, reason(QT_TRANSLATE_NOOP("GcgReplay", "the game is over here before this turn"))};
    // Turn order is checked only in Classic.
    if (state.mode == GameMode::Classic && player != state.currentPlayer)
        return GcgFailure{turn.line, reason(QT_TRANSLATE_NOOP("GcgReplay", "it is the other player's turn"))};
    if (std::optional<GcgFailure> bad = prepareRack(at, player)) return bad;
    switch (turn.kind) {
    case GcgTurn::Kind::Play: {
        if (std::optional<GcgFailure> bad = layWord(turn)) return bad;
        // A play challenged off on the next line is laid and then taken off with the file's score
        // instead of being counted; that next line is then skipped as Withdrawn.
        if (next && next->kind == GcgTurn::Kind::Withdrawn) {
            if (state.mode != GameMode::Classic)
                return GcgFailure{next->line, reason(QT_TRANSLATE_NOOP(
                                                  "GcgReplay", "a play is challenged off only between two players"))};
            takeOffPlay(program, turn.score);
            break;
        }
        if (std::optional<GcgFailure> bad = countWord(turn, player)) return bad;
        break;
    }
    case GcgTurn::Kind::Pass:
        // SkipTurn was enabled in the constructor only for Classic.
        if (!program.display.isEnabled(GameCommand::SkipTurn))
            return GcgFailure{turn.line, reason(QT_TRANSLATE_NOOP("GcgReplay", "a turn is skipped only in Classic"))};
        skipTurn(program);
        break;
    case GcgTurn::Kind::Trade:
        if (!program.display.isEnabled(GameCommand::TradeLetters))
            return GcgFailure{turn.line, reason(QT_TRANSLATE_NOOP("GcgReplay", "no trade is allowed here"))};
        // Trades the line's tiles out of the rack prepareRack built.
        tradeTiles(program, rackOfCurrentPlayer(state), turn.tiles);
        break;
    case GcgTurn::Kind::Withdrawn:
    case GcgTurn::Kind::EndRack:
        break;
    }
    // Runs what the turn left pending on the replay's platform before the next line is played.
    platform.runPending();
    return std::nullopt;
}

std::optional<GcgFailure> Replay::checkEnd(const GcgTurn& last)
{
    // For each player, the total on his last line at or before the last line played; a player with
    // no such line must have 0. With totals 30 then 55 on his lines, his score must be 55.
    for (std::size_t at = 0; at < gcg.players.size(); ++at) {
        int total = 0;
        for (const GcgTurn& turn : gcg.turns)
            if (turn.line <= last.line && turn.nick == gcg.players[at].nick) total = turn.total;
        const int score = vorbix::playerOf(game(), static_cast<int>(at) + 1).score;
        if (score != total)
            return GcgFailure{last.line, reason(QT_TRANSLATE_NOOP("GcgReplay", "%1 ends with %2 points here, not %3"))
                                             .arg(gcg.players[at].nick)
                                             .arg(score)
                                             .arg(total)};
    }
    return std::nullopt;
}

ReplayedGame Replay::result()
{
    // Moves everything out of the replay's program; the Replay is not used after this.
    return {std::move(*program.game), std::move(program.playedTurns), std::move(program.turnsToReview),
            std::move(program.display)};
}

}  // namespace

GameMode modeOfGcg(const GcgGame& gcg)
{
    // "duplicate" counts only with two players; any other count of players, such as one or three,
    // gives Training.
    if (gcg.mode == QLatin1String("duplicate") && gcg.players.size() == 2) return GameMode::Duplicate;
    return gcg.players.size() == 2 ? GameMode::Classic : GameMode::Training;
}

std::variant<ReplayedGame, GcgFailure> replayGcg(const Program& program, const GcgGame& gcg, int untilLine)
{
    // The list is checked before any game is dealt.
    if (std::optional<GcgFailure> other = otherListNamed(program, gcg)) return *other;
    Replay replay(program, gcg);
    const GcgTurn* last = nullptr;
    for (std::size_t at = 0; at < gcg.turns.size(); ++at) {
        const GcgTurn& turn = gcg.turns[at];
        // A limit above 0 stops at the first line past it; 0 plays every line.
        if (untilLine > 0 && turn.line > untilLine) break;
        // The next line is passed only within the limit, so a withdrawal past the limit is not
        // seen and the play before it is counted.
        const GcgTurn* next = at + 1 < gcg.turns.size() && (untilLine <= 0 || gcg.turns[at + 1].line <= untilLine)
                                  ? &gcg.turns[at + 1]
                                  : nullptr;
        if (std::optional<GcgFailure> bad = replay.play(at, next)) return *bad;
        last = &turn;
    }
    // A file with no turn line played skips the end check and returns the dealt game.
    if (last)
        if (std::optional<GcgFailure> bad = replay.checkEnd(*last)) return *bad;
    return replay.result();
}

}  // namespace vorbix
