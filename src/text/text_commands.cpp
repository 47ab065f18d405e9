/*
 * Carries out each parsed Command for the text session. execute first handles the verbs that need
 * no game, then, only when needsGame allows, refuses top, hint, review and undo in a network game
 * and dispatches the rest to game procedures, to the board, rack and state reports, or to the
 * session's own helpers for tiles, typed words, options and searches. Failures are told through
 * refuse as one line of reason, not by a return value. The six game commands pass through
 * gameCommand, which checks the command is enabled and, over the network, waits for the host's
 * answer. Options are changed by opening the options form, changing it as the window would, then
 * closing it.
 */
#include "game/advice/unseen_tiles.h"
#include "game/files/gcg_export.h"
#include "game/files/gcg_import.h"
#include "game/files/high_score_listing.h"
#include "game/files/history.h"
#include "game/files/saved_games.h"
#include "game/network/network_play.h"
#include "game/program/new_game.h"
#include "game/program/options.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/move_validation.h"
#include "game/turns/pass_and_exchange.h"
#include "game/turns/placement.h"
#include "game/turns/rack_order.h"
#include "game/turns/take_back.h"
#include "game/turns/typed_play.h"
#include "game/words/dictionary_lookup.h"
#include "game/words/word_finder_search.h"
#include "model/square_name.h"
#include "model/text_columns.h"
#include "storage/settings.h"
#include "text/game_report.h"
#include "text/text_console.h"
#include "text/text_platform.h"
#include "text/text_session.h"

namespace vorbix {

namespace {

// The captions of the game commands in the order of GameCommand.
const QStringList CommandCaptions{QStringLiteral("Count the points"),  QStringLiteral("Letters on the rack"),
                                  QStringLiteral("Skip your turn"),    QStringLiteral("Trade letters off"),
                                  QStringLiteral("Remaining letters"), QStringLiteral("Save game")};

// The save command's procedure, whatever it returns.
void saveCommand(Program& program) { saveGame(program); }

// Steps a counter of the options window towards a value, as the player would
// press "+" or "-"; false when the window refuses a step or cannot show the value.
template <typename Step>
bool stepTo(OptionsForm& form, int target, const int& counter, Step step)
{
    // counter is a reference into the form, so each change the step makes is seen on the next
    // test; e.g. from 1 to target 3, two steps of +1 are taken.
    while (counter != target) {
        const int direction = target > counter ? 1 : -1;
        if (!step(form, direction)) return false;
        // A step that moves the counter past the target would make the loop turn back and could
        // swing without end, so an overshoot counts as a refusal.
        if ((direction > 0 && counter > target) || (direction < 0 && counter < target)) return false;
    }
    return true;
}

bool stepTimeTo(OptionsForm& form, TimeBox box, int target)
{
    // The counter is taken by reference from timeCounters at the box's index, so it follows every
    // stepTime call.
    return stepTo(form, target, form.timeCounters[static_cast<int>(box)],
                  [box](OptionsForm& f, int direction) { return stepTime(f, box, direction); });
}

}  // namespace

// The verbs of the first switch run with or without a game and return at once; every other verb
// goes on only when needsGame returns true.
void TextSession::execute(const Command& command)
{
    switch (command.verb) {
    case Verb::New: startGame(command); return;
    // Quit only sets ended; the session and a running tick both stop on it.
    case Verb::Quit: ended = true; return;
    case Verb::Tick: tick(command.first); return;
    case Verb::Option: setOption(command); return;
    case Verb::Theme: setTheme(command.texts.value(0)); return;
    case Verb::Scores: showScores(command.mode); return;
    case Verb::Lookup: lookUp(command.texts.value(0)); return;
    case Verb::Find: find(command.texts.value(0)); return;
    // For stats and analyse, first == 1 chooses reset or comma-separated values; any other number
    // gives the table.
    case Verb::Stats: showStatistics(command.first == 1); return;
    case Verb::Analyse: analyse(command.texts, command.first == 1); return;
    case Verb::Host: hostGame(command); return;
    case Verb::Join: joinGame(command); return;
    case Verb::Wait: waitForTurn(); return;
    default: break;
    }
    if (!needsGame()) return;
    // These four are refused before the game is touched; every other verb runs as in a local game.
    if (program.network) {
        switch (command.verb) {
        case Verb::Top:
        case Verb::Hint:
        case Verb::Review:
        case Verb::Undo: refuse(QStringLiteral("not in a game against a person over the network")); return;
        default: break;
        }
    }
    GameState& game = *program.game;
    switch (command.verb) {
    case Verb::Board: print(boardLines(game)); return;
    case Verb::Rack:
        // A zero from shownRack means no rack is shown, which the if reads as false.
        if (const int rack = shownRack(program.display))
            print({rackLine(game, rack)});
        else
            refuse(QStringLiteral("no rack is shown"));
        return;
    case Verb::State: print(stateLines(program, openRacks)); return;
    case Verb::Place: place(command.first, command.second); return;
    case Verb::Take: take(command.first, command.second); return;
    case Verb::Slot: moveInRack(command.first, command.second); return;
    // Each of the six goes through gameCommand, so a disabled command is refused by its caption
    // before the procedure runs.
    case Verb::Count: gameCommand(GameCommand::CountPoints, countPoints); return;
    case Verb::Return: gameCommand(GameCommand::ReturnTiles, returnTilesToRack); return;
    case Verb::Pass: gameCommand(GameCommand::SkipTurn, passTurn); return;
    case Verb::Exchange: gameCommand(GameCommand::TradeLetters, exchangeLetters); return;
    case Verb::Remaining: gameCommand(GameCommand::RemainingLetters, showBagLetters); return;
    case Verb::Save: gameCommand(GameCommand::SaveGame, saveCommand); return;
    case Verb::Open: openGame(program); return;
    case Verb::Export: exportGameTo(program, command.texts.value(0)); return;
    case Verb::Import: importGameFrom(program, command.texts.value(0)); return;
    case Verb::Continue: continueInTrainingFrom(program, command.texts.value(0), command.first); return;
    case Verb::Delete: deleteSavedGame(program); return;
    case Verb::Print: printHistory(program); return;
    case Verb::History: print(game.history); return;
    case Verb::NewGame: newGame(program); return;
    case Verb::Close: closeWindow(); return;
    // second == 1 lists the plays by value; first is how many.
    case Verb::Top: showTopPlays(command.first, command.second == 1); return;
    case Verb::Hint: showHint(); return;
    case Verb::Review: showReview(); return;
    case Verb::Undo:
        if (canTakeBack(program))
            takeBack(program);
        else
            refuse(QStringLiteral("\"Take back\" is disabled"));
        return;
    // second == 1 lays the word down, any other value across.
    case Verb::Play: playWord(command.texts.value(0), command.first, command.second == 1); return;
    case Verb::Shuffle:
        if (!shuffleRack(program)) refuse(QStringLiteral("no rack is played from now"));
        return;
    case Verb::Unseen: {
        const UnseenTiles unseen = unseenTiles(game);
        print({QStringLiteral("unseen: %1; vowels %2, consonants %3, bag %4")
                   .arg(letterCounts(unseen, QStringLiteral("none")))
                   .arg(unseen.vowels)
                   .arg(unseen.consonants)
                   .arg(unseen.bag)});
        return;
    }
    default: return;
    }
}

// The caption at the command's enum index names the refusal, e.g. "\"Skip your turn\" is disabled"
// for SkipTurn, so CommandCaptions must follow GameCommand's order.
void TextSession::gameCommand(GameCommand command, void (*procedure)(Program&))
{
    if (!commandEnabled(program, command)) {
        refuse(QLatin1Char('"') + CommandCaptions[static_cast<int>(command)] + QStringLiteral("\" is disabled"));
        return;
    }
    procedure(program);
    // Over the network the host answers the action sent.
    if (program.network && !program.network->answered) awaitAnswer();
}

// The tile of that slot of the rack on display, when the player may pick it up; else refused.
int TextSession::tileToPickUp(int slot)
{
    const GameState& game = *program.game;
    const int rack = shownRack(program.display);
    // With no rack shown the rack number is 0 and the slot is taken as empty, so the player gets
    // the empty-slot refusal.
    const int tile = rack ? tileInSlot(game, rack, slot) : NoTile;
    // A refusal is printed before NoTile is returned, so callers need only stop on NoTile.
    if (tile == NoTile) {
        refuse(QStringLiteral("slot %1 of the rack is empty").arg(slot));
        return NoTile;
    }
    if (!canPickUp(game, tile, false)) {
        refuse(QStringLiteral("the tile of slot %1 cannot be picked up").arg(slot));
        return NoTile;
    }
    return tile;
}

void TextSession::place(int slot, int square)
{
    const int tile = tileToPickUp(slot);
    if (tile == NoTile) return;
    // The slot is checked before the square, so a bad slot is reported even when the square is
    // also taken.
    if (!canDropOnSquare(*program.game, square)) {
        refuse(QStringLiteral("square ") + squareName(square) + QStringLiteral(" holds a tile"));
        return;
    }
    dropOnSquare(program, tile, square);
}

void TextSession::take(int square, int slot)
{
    const GameState& game = *program.game;
    const int tile = tileOnSquare(game, square);
    // rack may be 0 here; dropOnFreeSlot's canDropOnSlot then decides whether the slot can take
    // the tile.
    const int rack = shownRack(program.display);
    // Refusals come in this order: empty square, tile not laid this turn, then slot not free.
    if (tile == NoTile) {
        refuse(QStringLiteral("square ") + squareName(square) + QStringLiteral(" is empty"));
    } else if (!canPickUp(game, tile, false)) {
        refuse(QStringLiteral("the tile on ") + squareName(square) + QStringLiteral(" was not laid this turn"));
    } else {
        dropOnFreeSlot(tile, rack, slot);
    }
}

// On another tile of the rack the tile takes that slot, the tiles between closing up.
void TextSession::moveInRack(int from, int to)
{
    const int tile = tileToPickUp(from);
    if (tile == NoTile) return;
    const int rack = shownRack(program.display);
    // The namespace qualifier is needed because this member function hides the free moveInRack.
    // When the target slot is the same, empty, or the shift returns false, the tile is dropped as
    // on a free slot, which may still be refused.
    if (from != to && tileInSlot(*program.game, rack, to) != NoTile && vorbix::moveInRack(program, tile, rack, to)) return;
    dropOnFreeSlot(tile, rack, to);
}

// layWord gives no refusal when the word was laid; each reason becomes one line naming the square
// or letter at fault.
void TextSession::playWord(const QString& word, int square, bool down)
{
    const std::optional<WordRefusal> refusal = layWord(program, word, square, down);
    if (!refusal) return;
    using Reason = WordRefusal::Reason;
    switch (refusal->reason) {
    case Reason::NoRackInPlay: refuse(QStringLiteral("no rack is played from now")); return;
    case Reason::OffBoard: refuse(QStringLiteral("the word runs off the board")); return;
    case Reason::OtherLetter:
        refuse(QStringLiteral("square ") + squareName(refusal->square) + QStringLiteral(" holds another letter, ") +
               refusal->letter);
        return;
    case Reason::MissingLetter: refuse(QStringLiteral("the rack has no ") + refusal->letter); return;
    case Reason::MissingBlank:
        refuse(QStringLiteral("the rack has no blank for ") + refusal->letter);
        return;
    case Reason::NoNewTile: refuse(QStringLiteral("the word lays no tile")); return;
    }
}

void TextSession::dropOnFreeSlot(int tile, int rack, int slot)
{
    // take and moveInRack both end here, so the free-slot check and its refusal are shared.
    if (!canDropOnSlot(*program.game, program.display, rack, slot)) {
        refuse(QStringLiteral("slot %1 of the rack is not free").arg(slot));
        return;
    }
    dropOnSlot(program, tile, rack, slot);
}

void TextSession::showScores(GameMode mode)
{
    const HighScoreListing listing = loadHighScores(program, mode);
    print(listing.shown);
    if (listing.helped) console.print(helpedLegend());
    // When no line was read, tellNoHighScores follows whatever lines and legend were printed
    // above.
    if (listing.linesRead == 0) tellNoHighScores(program, mode);
}

void TextSession::lookUp(const QString& word)
{
    // Nothing is printed when lookUpTypedWord gives no answer.
    if (const std::optional<DictionaryAnswer> answer = lookUpTypedWord(program, word)) print(answer->lines());
}

void TextSession::find(const QString& typed)
{
    // A text longer than MaxSearchLength characters is cut by cutSearchText before the
    // two-character test, so the test and the search see the cut text.
    const QString text = characterCount(typed) > MaxSearchLength ? cutSearchText(program, typed) : typed;
    if (!canLookFor(text)) {
        refuse(QStringLiteral("\"Look for\" needs a text of two characters or more"));
        return;
    }
    const FinderSearch search = searchWords(program, text);
    // One line per length from ShortestRangedLength to LongestRangedLength even with no result,
    // e.g. "7 (0):" when none was found and "7 (2): " then the two words otherwise.
    for (int length = ShortestRangedLength; length <= LongestRangedLength; ++length) {
        const QStringList words = search.found ? wordsOf(program.wordList, (*search.found)[length]) : QStringList();
        const QString head = QStringLiteral("%1 (%2):").arg(length).arg(words.size());
        console.print(words.isEmpty() ? head : head + QLatin1Char(' ') + words.join(QLatin1Char(' ')));
    }
}

void TextSession::setOption(const Command& command)
{
    // Every case ends in closeOptions, also after a refusal; name fields go straight into the
    // settings while the others change the form as the window's controls would.
    OptionsForm form = openOptions(program);
    Settings& settings = program.settings;
    bool shown = true;
    switch (command.setting) {
    case SettingName::TrainingName: settings.trainingName = command.texts.value(0); break;
    case SettingName::ClassicName1: settings.classicName1 = command.texts.value(0); break;
    case SettingName::ClassicName2: settings.classicName2 = command.texts.value(0); break;
    case SettingName::DuplicateName1: settings.duplicateName1 = command.texts.value(0); break;
    case SettingName::DuplicateName2: settings.duplicateName2 = command.texts.value(0); break;
    case SettingName::WordChecking: cancelWordChecking(program, form, command.first == 2); break;
    case SettingName::BoardColour: chooseBoardColour(program, form, command.first); break;
    case SettingName::TimingOn: tickTiming(form, command.first == 1); break;
    case SettingName::SoundOn: tickSound(program, form, command.first == 1); break;
    case SettingName::WordListChoice:
        // The button of the list in use is disabled.
        if (form.wordList == command.first) {
            refuse(QStringLiteral("the ") + wordListName(command.first) + QStringLiteral(" list is in use already"));
            break;
        }
        switchWordList(program, form, command.first);
        // Work the list switch left on the platform is run now, before the command returns.
        platform.runDeferredWork();
        break;
    case SettingName::Reminder1:
        // Minutes are stepped before seconds, and && stops at the first refusal, so a refused
        // minute leaves the seconds untouched.
        shown = stepTimeTo(form, TimeBox::Minutes1, command.first) && stepTimeTo(form, TimeBox::Seconds1, command.second);
        break;
    case SettingName::Reminder2:
        shown = stepTimeTo(form, TimeBox::Minutes2, command.first) && stepTimeTo(form, TimeBox::Seconds2, command.second);
        break;
    case SettingName::SevenTileBonus: shown = stepTo(form, command.first, form.bonusCounter, stepBonus); break;
    }
    if (!shown) {
        // The form is rebuilt from the settings so that steps taken before the refusal are dropped
        // before it is closed.
        form = optionsFormOf(settings);
        refuse(QStringLiteral("the options window cannot set ") + printCommand(command).mid(7));
    }
    closeOptions(program, form);
}

// The look is the window's; here it is only chosen, as the options window's list chooses it.
void TextSession::setTheme(const QString& name)
{
    // An unknown name, such as "none", prints the chosen theme, or "desktop" when none is chosen,
    // and leaves the options unopened.
    const std::optional<BoardTheme> theme = themeNamed(name);
    if (!theme) {
        print({QStringLiteral("theme: ") +
               (program.chosenTheme ? themeName(*program.chosenTheme) : QStringLiteral("desktop"))});
        return;
    }
    OptionsForm form = openOptions(program);
    chooseTheme(program, form, *theme);
    closeOptions(program, form);
}

void TextSession::tick(int seconds)
{
    // One tickSecond per second, so a tick of 90 runs up to 90 steps; the loop stops as soon as a
    // second's work ends the session.
    for (int second = 0; second < seconds && !ended; ++second) platform.tickSecond();
}

// The computer's turn as a person's commands would read, then the history line it added.
void TextSession::tellComputerStep(const ComputerStep& step)
{
    const QString computer = QStringLiteral("computer: ");
    switch (step.kind) {
    case ComputerStep::Kind::Begins:
        // The rack's letters are printed only with open racks; otherwise the start of the turn
        // prints nothing.
        if (openRacks) console.print(QStringLiteral("computer rack: ") + step.letters);
        return;
    case ComputerStep::Kind::Lays: {
        QString line = computer + QStringLiteral("place %1 ").arg(step.slot) + squareName(step.square);
        // A nonzero blankLetter marks a blank and adds " = " with the letter it stands for after
        // the square.
        if (step.blankLetter != 0) line += QStringLiteral(" = ") + QChar::fromLatin1(step.blankLetter);
        console.print(line);
        return;
    }
    case ComputerStep::Kind::Counts: console.print(computer + QStringLiteral("count")); return;
    case ComputerStep::Kind::Skips: console.print(computer + QStringLiteral("pass")); return;
    case ComputerStep::Kind::Trades: console.print(computer + QStringLiteral("exchange")); return;
    case ComputerStep::Kind::Ends: break;
    }
    // Only Ends reaches here; the game and its history are checked first since either may be
    // absent, then the last history line is printed.
    if (program.game && !program.game->history.isEmpty()) print({program.game->history.last()});
}

}  // namespace vorbix
