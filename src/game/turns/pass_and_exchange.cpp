/*
 * Implements skipping a turn and trading letters. passTurn asks for consent, then either sends the
 * pass over the network or runs skipTurn. skipTurn records the turn, writes a history line,
 * restarts the turn clock, scores zero, hands over the turn and tests the scoreless-turns end.
 * exchangeLetters asks which rack letters to trade, refusing bad characters and letters not on the
 * rack. It then either sends the trade or runs tradeTiles, which keeps the turn for take-back and
 * returns the chosen tiles; a deferred refill replaces them.
 */
#include "game/turns/pass_and_exchange.h"

#include <QCoreApplication>
#include <QPoint>

#include <algorithm>

#include "game/files/history.h"
#include "game/program/error_trap.h"
#include "game/network/network_play.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/fill_racks.h"
#include "game/turns/game_clock.h"
#include "game/turns/placement.h"
#include "game/turns/scoreless_end.h"
#include "game/turns/take_back.h"
#include "game/turns/turn_commit.h"
#include "game/views/view_updates.h"
#include "model/line_break.h"
#include "model/turn_record.h"
#include "platform/platform.h"
#include "session/tile_trade.h"
#include "session/turn_credit.h"

namespace vorbix {

namespace {

// Locations reported for failures while passing and while exchanging.
const QString PassLocation = QStringLiteral("104");
const QString ExchangeLocation = QStringLiteral("105");
// Error reported when the answer names more than MaxTradedLetters characters.
constexpr ErrorCode SubscriptOutOfRange{9, QT_TRANSLATE_NOOP("ErrorCode", "Subscript out of range")};
// The eighth character of an answer makes it too long.
constexpr int MaxTradedLetters = 7;
// Where the Training question stands, from the main window's top-left corner.
constexpr QPoint TrainingQuestionOffset(300, 300);

bool playerAgreesToSkip(Program& program)
{
    MessageBox question{
        QCoreApplication::translate("PassAndExchange", "Warning : if you skip your turn, you pass      ") + LineBreak +
            QCoreApplication::translate("PassAndExchange", "the deal and do not earn any point."),
        QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::OkCancel};
    question.defaultButton = 1;
    // Only OK agrees to skip; any other answer keeps the turn.
    return program.platform.showMessage(question) == MessageAnswer::Ok;
}

const QString& moverName(const GameState& game) { return playerOf(game, game.currentPlayer).name; }

InputBox exchangeQuestion(const GameState& game, const QString& defaultText)
{
    // Outside Classic the question is short and placed at a fixed offset. In Classic it carries
    // the pass warning and has no set position.
    if (game.mode != GameMode::Classic)
        return {LineBreak + QCoreApplication::translate("PassAndExchange", "Trade a letter off."),
                QStringLiteral("Vorbix"), defaultText, TrainingQuestionOffset};
    const QString prompt =
        QCoreApplication::translate("PassAndExchange", "Select the letters you want to trade off.") + LineBreak +
        LineBreak +
        QCoreApplication::translate("PassAndExchange",
                                    "Warning : if you change one or all the letters of your strand, you pass the "
                                    "deal and do not earn any point.");
    return {prompt,
            game.currentPlayer == 1 ? QCoreApplication::translate("PassAndExchange", "Trade a letter off.")
                                    : QCoreApplication::translate("PassAndExchange", "Trade a letter off"),
            defaultText, std::nullopt};
}

bool isTradeable(const QString& character)
{
    // Accepts one character from A to Z, or the blank letter. upperCharacters has already raised
    // lower case.
    return character.size() == 1 && ((character[0] >= QLatin1Char('A') && character[0] <= QLatin1Char('Z')) ||
                                     character[0] == QLatin1Char(BlankLetter));
}

void refuseCharacter(Program& program, const QString& character)
{
    const GameState& game = *program.game;
    const QString text =
        game.mode == GameMode::Classic && game.currentPlayer == 1
            ? QCoreApplication::translate("PassAndExchange", "The character %1 is not valid.").arg(character)
            : QCoreApplication::translate("PassAndExchange", "The %1 character is not valid.").arg(character);
    program.platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
}

void refuseLetter(Program& program, const QString& letter)
{
    program.platform.showMessage(
        {QCoreApplication::translate("PassAndExchange", "Wrong keyboarding :") + LineBreak +
             QCoreApplication::translate("PassAndExchange", "the letter %1 can not be selected.       ").arg(letter),
         QCoreApplication::translate("PassAndExchange", "Error"), MessageIcon::Error, MessageButtons::Ok});
}

// The characters of a text, each in upper case.
QStringList upperCharacters(const QString& text)
{
    QStringList characters;
    // Walks code points rather than UTF-16 units, so each character stays whole before it is
    // upper-cased.
    for (char32_t code : text.toUcs4()) {
        const char32_t upper = QChar::toUpper(code);
        characters << QString::fromUcs4(&upper, 1);
    }
    return characters;
}

// The answer to the exchange question, checked against the rack's letters.
struct LetterChoice {
    enum class Outcome { GivenUp, TooLong, Accepted };
    Outcome outcome = Outcome::GivenUp;
    // In upper case, "?" for a blank.
    QString letters;
};

// Asks until the answer names letters of the rack, or the player gives up.
LetterChoice chooseLetters(Program& program, int rack)
{
    const GameState& game = *program.game;
    // The rack's letters in slot order, offered as the default answer the first time.
    const QString rackLetters = slotOrderLetters(game, rack);
    QString shown = rackLetters;
    for (;;) {
        const QString answer = program.platform.askText(exchangeQuestion(game, shown));
        // An empty answer gives up, and no trade is made.
        if (answer.isEmpty()) return {};
        const QStringList characters = upperCharacters(answer);
        for (int i = 0; i < characters.size(); ++i) {
            // Length is tested before validity. Eight valid letters give TooLong, while a bad
            // character among the first seven is refused first.
            if (i == MaxTradedLetters) return {LetterChoice::Outcome::TooLong, {}};
            if (isTradeable(characters[i])) continue;
            refuseCharacter(program, characters[i]);
            return {};
        }
        // Each letter must appear in the rack's letters. The first letter that does not is named,
        // and the question comes back showing the rejected answer.
        const auto missing = std::find_if(characters.begin(), characters.end(),
                                          [&](const QString& c) { return !rackLetters.contains(c); });
        if (missing == characters.end()) return {LetterChoice::Outcome::Accepted, characters.join(QString())};
        refuseLetter(program, *missing);
        shown = answer;
    }
}

void tradeLetters(Program& program)
{
    // Laid tiles go back to the rack first, so all the rack's letters are offered and can be
    // traded.
    returnTilesToRack(program);
    moveFocusToSink(program);
    const GameState& game = *program.game;
    // In Classic, the player is warned that trading passes the turn; declining ends the trade
    // here.
    if (game.mode == GameMode::Classic && !playerAgreesToSkip(program)) return;
    const int rack = rackOfCurrentPlayer(game);
    const LetterChoice choice = chooseLetters(program, rack);
    if (choice.outcome == LetterChoice::Outcome::GivenUp) return;
    // Only an accepted choice goes to the network. A too-long answer is reported locally, as in
    // any game.
    if (program.network && choice.outcome == LetterChoice::Outcome::Accepted)
        return sendNetworkTrade(program, choice.letters);
    if (choice.outcome == LetterChoice::Outcome::TooLong) {
        reportError(program, SubscriptOutOfRange, ExchangeLocation);
        // A refill request follows the error, as it does after a failed exchange.
        requestFillRacks(program);
        return;
    }
    tradeTiles(program, rack, choice.letters);
}

}  // namespace

void passTurn(Program& program)
{
    moveFocusToSink(program);
    if (!playerAgreesToSkip(program)) return;
    // Over the network the pass is sent, and the function returns without skipping locally.
    if (program.network) return sendNetworkPass(program);
    skipTurn(program);
    // Once the turn is handed over, the computer may be the next to move.
    startComputerTurnIfDue(program);
}

void skipTurn(Program& program)
{
    // Each step goes on after an unexpected failure of the one before.
    const auto step = [&program](auto&& work) { runTrapped(program, PassLocation, work); };
    // The turn is recorded for review when there is one to review, and always recorded as a played
    // pass worth 0 points.
    if (std::optional<TurnToReview> review = turnAboutToBePlayed(*program.game))
        recordTurnToReview(program, std::move(*review), TurnKind::Pass, 0);
    recordPlayedTurn(program, turnBeingPlayed(*program.game), TurnKind::Pass, 0);
    step([&] { returnTilesToRack(program); });
    step([&] {
        const GameState& game = *program.game;
        addHistoryLine(program, TurnRecord::pass(game.turnNumber, moverName(game)).line());
    });
    step([&] { startTurnClockLater(program); });
    program.display.lastPlay.clear();
    step([&] {
        // Zero points are counted before the turn passes to the other player.
        countTurnPoints(*program.game, 0);
        handOverTurn(program);
        showRackOfCurrentPlayer(program);
    });
    refreshView(program);
    // The scoreless-turns test runs last, after this pass has been counted and the view redrawn.
    step([&] { endIfScoreless(program); });
}

void exchangeLetters(Program& program)
{
    // A failure anywhere in the trade still requests a refill.
    if (!runTrapped(program, ExchangeLocation, [&] { tradeLetters(program); })) requestFillRacks(program);
}

void tradeTiles(Program& program, int rack, const QString& letters)
{
    // Kept before any change, so take-back can restore the turn as it stood before the trade.
    keepTurnForTakeBack(program);
    GameState& game = *program.game;
    if (std::optional<TurnToReview> review = turnAboutToBePlayed(game))
        recordTurnToReview(program, std::move(*review), TurnKind::Trade, 0);
    // The played record carries the traded letters and 0 points.
    PlayedTurn played = turnBeingPlayed(game);
    played.traded = letters;
    recordPlayedTurn(program, std::move(played), TurnKind::Trade, 0);
    // The chosen tiles leave the rack; requestFillRacks below replaces them 100 ms later.
    returnChosenTiles(game, rack, letters);
    const TurnRecord record = game.mode == GameMode::Classic
                                  ? TurnRecord::twoPlayerExchange(game.turnNumber, moverName(game))
                                  : TurnRecord::onePlayerExchange(game.turnNumber);
    addHistoryLine(program, record.line());
    startTurnClockLater(program);
    program.display.lastPlay.clear();
    // In Classic the trade passes the turn with zero points; in the other modes only the turn
    // number advances.
    if (game.mode == GameMode::Classic) {
        countTurnPoints(game, 0);
        handOverTurn(program);
    } else {
        ++game.turnNumber;
    }
    requestFillRacks(program);
    refreshView(program);
}

}  // namespace vorbix
