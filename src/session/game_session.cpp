/*
 * Runs a Classic two-player game on a GameState it refers to but does not own: act checks whose
 * turn it is and sends the action to play, trade or pass. A play is laid, scored and its words
 * looked up on a copy of the game, and the copy replaces the game only when every check passes. A
 * trade or a pass changes the game only after its own checks. Each accepted action ends in
 * finishTurn, which hands the turn on, refills the racks and settles the end; dealFirstRacks draws
 * the opening racks before the first act.
 */
#include "session/game_session.h"

#include <algorithm>

#include "dictionary/word_lookup.h"
#include "model/turn_record.h"
#include "session/game_end.h"
#include "session/play_checks.h"
#include "session/tile_trade.h"
#include "session/turn_credit.h"
#include "session/word_scoring.h"

namespace vorbix {

namespace {

bool isCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }

// The tile of the rack, not yet taken, that can show the laid tile's letter.
int rackTileFor(const GameState& game, int rack, const LaidTile& laid, const std::vector<int>& taken)
{
    // Walks slots 1 to RackSize and returns the first matching tile not yet in `taken`: a laid
    // blank wants any blank tile, a laid letter wants a tile that is not blank and has the same
    // table letter. Because earlier matches go into `taken`, two laid E's need two E tiles; with E
    // in slots 2 and 5, the first gets slot 2 and the second slot 5.
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        if (tile == NoTile || std::find(taken.begin(), taken.end(), tile) != taken.end()) continue;
        if (laid.blank ? isBlank(tile) : !isBlank(tile) && TileTable[tile].letter == laid.letter) return tile;
    }
    return NoTile;
}

// The squares are on the board, empty, each named once, and the letters capitals.
std::optional<TurnRefusal> checkSquares(const GameState& game, const PlayAction& action)
{
    // The checks run in this order and the first that fails names the refusal, so an empty play is
    // refused before any square is looked at.
    if (action.tiles.empty()) return TurnRefusal::NoTile;
    std::vector<int> seen;
    for (const LaidTile& laid : action.tiles) {
        if (!isSquare(laid.square)) return TurnRefusal::SquareOffBoard;
        if (tileOnSquare(game, laid.square) != NoTile) return TurnRefusal::SquareTaken;
        // A square is recorded only after all its checks pass, so a repeat is caught against the
        // squares already accepted.
        if (std::find(seen.begin(), seen.end(), laid.square) != seen.end()) return TurnRefusal::SameSquareTwice;
        if (!isCapital(laid.letter)) return TurnRefusal::BadLetter;
        seen.push_back(laid.square);
    }
    return std::nullopt;
}

// Every text of two letters or more that the count read.
QStringList wordsOf(const WordScore& score)
{
    QStringList words;
    // Texts shorter than two letters are single tiles, not words, and are never looked up.
    for (const auto* texts : {&score.rowWords, &score.columnWords})
        for (const QString& text : *texts)
            if (text.size() >= 2) words << text;
    return words;
}

bool tradeable(const QString& letters)
{
    // Only A to Z and the blank sign pass, so lower case is refused; an empty string passes, which
    // is why the caller checks for it first.
    for (const QChar letter : letters)
        if (!(letter >= QLatin1Char('A') && letter <= QLatin1Char('Z')) && letter != QLatin1Char(BlankLetter))
            return false;
    return true;
}

// The result of the mover's action, before its points and its words.
TurnResult resultOf(const GameState& game, ActionKind kind)
{
    TurnResult result;
    // Player and turn are read before finishTurn hands the turn on, so the result names the mover.
    result.player = game.currentPlayer;
    result.kind = kind;
    result.turn = game.turnNumber;
    return result;
}

}  // namespace

// game and words are held by reference and must outlive the session; draw is used for every rack
// fill.
GameSession::GameSession(GameState& game, const WordList& words, SessionRules rules, TileDraw draw)
    : game_(game), words_(words), rules_(rules), draw_(std::move(draw))
{
}

void GameSession::dealFirstRacks() { fillRacks(); }

TurnOutcome GameSession::act(int player, const PlayerAction& action)
{
    if (game_.gameOver) return TurnRefusal::GameOver;
    if (player != game_.currentPlayer) return TurnRefusal::NotYourTurn;
    return std::visit(
        [this](const auto& chosen) -> TurnOutcome {
            using Chosen = std::decay_t<decltype(chosen)>;
            if constexpr (std::is_same_v<Chosen, PlayAction>)
                return play(chosen);
            else if constexpr (std::is_same_v<Chosen, TradeAction>)
                return trade(chosen);
            else
                return pass();
        },
        action);
}

std::variant<TurnRefusal, GameState> GameSession::layTiles(const PlayAction& action) const
{
    // Squares are checked before the copy is made, and every laid tile is matched to a rack tile
    // before any tile moves, so a tile not held refuses the play without laying half of it.
    if (const std::optional<TurnRefusal> refusal = checkSquares(game_, action)) return *refusal;
    GameState trial = game_;
    const int rack = rackOfCurrentPlayer(trial);
    std::vector<int> taken;
    for (const LaidTile& laid : action.tiles) {
        const int tile = rackTileFor(trial, rack, laid, taken);
        if (tile == NoTile) return TurnRefusal::TileNotHeld;
        taken.push_back(tile);
    }
    // taken[i] was found for action.tiles[i], so the two lists pair up by index; a blank also
    // takes the letter it stands for.
    for (std::size_t i = 0; i < taken.size(); ++i) {
        moveToSquare(trial, taken[i], action.tiles[i].square);
        if (isBlank(taken[i])) trial.tiles[taken[i]].assignedLetter = action.tiles[i].letter;
    }
    return trial;
}

std::optional<TurnRefusal> GameSession::checkWords(const QStringList& words) const
{
    for (const QString& word : words)
        if (!isWordValid(words_, word)) return TurnRefusal::UnknownWord;
    return std::nullopt;
}

TurnOutcome GameSession::play(const PlayAction& action)
{
    std::variant<TurnRefusal, GameState> laid = layTiles(action);
    if (const auto* refusal = std::get_if<TurnRefusal>(&laid)) return *refusal;
    GameState& trial = std::get<GameState>(laid);
    // Read before lockLaidTiles, which is the step that turns this play's tiles into committed
    // ones.
    const bool firstWord = isFirstWord(trial);
    std::variant<TurnRefusal, WordScore> counted = scoreLaidTiles(trial, firstWord);
    if (const auto* refusal = std::get_if<TurnRefusal>(&counted)) return *refusal;
    WordScore& score = std::get<WordScore>(counted);
    addSevenTileBonus(score, rules_.sevenTileBonus);
    chooseMainWord(score);
    // Must follow the count, because the count is what marks the committed tiles that a play
    // joins.
    if (!firstWord && !joinsCommittedTile(trial)) return TurnRefusal::NotConnected;
    const QStringList words = wordsOf(score);
    if (const std::optional<TurnRefusal> refusal = checkWords(words)) return *refusal;

    // The first change to the real game: every refusal above left it untouched.
    game_ = std::move(trial);
    TurnResult result = resultOf(game_, ActionKind::Play);
    result.points = score.points();
    result.mainWord = score.mainWord;
    result.words = words;
    result.laid = action.tiles;
    // Tiles are locked and points credited before the history line is made, so moveLine shows the
    // mover's average after this play.
    lockLaidTiles(game_);
    creditClassicPlay(game_, score.points());
    game_.history << moveLine(game_, playerOf(game_, game_.currentPlayer), score.mainWord, score.points());
    finishTurn(result);
    return result;
}

TurnOutcome GameSession::trade(const TradeAction& action)
{
    if (action.letters.isEmpty()) return TurnRefusal::NothingToTrade;
    if (action.letters.size() > RackSize) return TurnRefusal::TooManyLetters;
    if (!tradeable(action.letters)) return TurnRefusal::BadLetter;
    if (bagTooLowToTrade(game_)) return TurnRefusal::BagTooLow;
    const int rack = rackOfCurrentPlayer(game_);
    if (!rackHoldsLetters(game_, rack, action.letters)) return TurnRefusal::TileNotHeld;

    TurnResult result = resultOf(game_, ActionKind::Trade);
    result.tradedCount = static_cast<int>(action.letters.size());
    // The traded tiles go back to the bag before finishTurn refills the rack.
    returnChosenTiles(game_, rack, action.letters);
    game_.history << TurnRecord::twoPlayerExchange(game_.turnNumber, playerOf(game_, game_.currentPlayer).name).line();
    countTurnPoints(game_, 0);
    finishTurn(result);
    return result;
}

TurnOutcome GameSession::pass()
{
    TurnResult result = resultOf(game_, ActionKind::Pass);
    game_.history << TurnRecord::pass(game_.turnNumber, playerOf(game_, game_.currentPlayer).name).line();
    countTurnPoints(game_, 0);
    finishTurn(result);
    return result;
}

void GameSession::finishTurn(TurnResult& result)
{
    game_.historyCount = static_cast<std::int16_t>(game_.history.size());
    game_.firstTurnDone = true;
    handOverTurn(game_);
    fillRacks();
    // fillRack stops short of a full rack only when the bag is empty, so an empty rack here means
    // the bag is empty too. Rack 1 is settled before rack 2, and the scoreless end is checked only
    // when neither rack is empty.
    if (rackCount(game_, 1) == 0)
        settleRackPlayedOut(game_, 1);
    else if (rackCount(game_, 2) == 0)
        settleRackPlayedOut(game_, 2);
    else if (rules_.scorelessEnd && game_.scorelessTurns >= ScorelessTurnsToEnd)
        settleScorelessEnd(game_);
    // The game is over whenever endReason is nonzero, whichever step set it.
    game_.gameOver = game_.endReason != 0;
    result.gameOver = game_.gameOver;
    result.endReason = game_.endReason;
}

// As the windows fill them: the first rack, then the second once the first is full.
void GameSession::fillRacks()
{
    // Rack 2 is drawn only when rack 1 ends full: if the bag runs out while rack 1 fills, rack 2
    // gets nothing this time.
    fillRack(game_, 1, draw_);
    if (rackCount(game_, 1) == RackSize) fillRack(game_, 2, draw_);
}

}  // namespace vorbix
