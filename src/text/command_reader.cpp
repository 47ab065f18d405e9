/*
 * Turns a line of input bytes into a command or an answer for an open box, and turns a command
 * back into its text. Each reader first passes the line through textOf, which refuses overlong,
 * non-UTF-8 or control-laden lines and drops blank and '#' lines, then splits it on blanks.
 * readCommand finds the verb in the Verbs table; the row's Arguments kind picks the parser that
 * fills the Command's first, second, texts, mode, setting or computer. printCommand walks the same
 * table the other way, and commandHelp prints its usage and help columns. The answer readers
 * accept only their box's words, and they list the expected answers when a command or other text
 * comes instead.
 */
#include "text/command_reader.h"

#include <QHostAddress>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "dictionary/dictionary_answer.h"
#include "model/board_theme.h"
#include "model/game_state.h"
#include "model/plain_letters.h"
#include "model/player_names.h"
#include "model/square.h"
#include "model/text_columns.h"

namespace vorbix {

namespace {

// How a verb reads its arguments.
enum class Arguments {
    None,
    New,
    // In SlotSquare, SquareSlot and SlotSlot, the two words give the order of the two arguments:
    // twoPlaces reads a board square where the name says Square and a rack slot where it says
    // Slot.
    SlotSquare,
    SquareSlot,
    SlotSlot,
    Mode,
    Word,
    Text,
    Option,
    Seconds,
    // Plays takes N alone or N followed by the word "value"; the command's second holds 1 for the
    // second form.
    Plays,
    Play,
    Theme,
    // FileTurn takes a file and a turn number of 1 or more, in that order.
    FileTurn,
    // Reset takes nothing, or the one word "reset" in any case.
    Reset,
    Files,
    Host,
    Join
};

// verbNamed compares the lower-cased first token with name, so every name here is lower case;
// printCommand also starts its text with this name.
struct VerbRow {
    const char* name;
    Verb verb;
    Arguments arguments;
    // How the arguments are written in a message.
    const char* usage;
    // What the command does, for the help.
    const char* help;
};

// commandHelp prints the rows in this order. A lookup by name or by verb takes the first row that
// matches, and rowOf falls back on the first row, "new", when no row matches.
constexpr std::array<VerbRow, 41> Verbs{{
    {"new", Verb::New, Arguments::New, "new training NAME | new classic NAME1 NAME2 | new duplicate NAME1 NAME2",
     "starts a game; new classic NAME --computer LEVEL plays the computer"},
    {"board", Verb::Board, Arguments::None, "board", "prints the board, row A first, . for an empty square"},
    {"rack", Verb::Rack, Arguments::None, "rack", "prints the rack on display"},
    {"state", Verb::State, Arguments::None, "state", "prints the game's state as key: value lines"},
    {"place", Verb::Place, Arguments::SlotSquare, "place SLOT SQUARE", "lays the tile of a slot on a square (1 to 225 or H8)"},
    {"take", Verb::Take, Arguments::SquareSlot, "take SQUARE SLOT", "takes a tile of this turn back to a free slot"},
    {"slot", Verb::Slot, Arguments::SlotSlot, "slot FROM TO", "moves a tile inside the rack, onto a free slot or another tile"},
    {"count", Verb::Count, Arguments::None, "count", "Count the points"},
    {"return", Verb::Return, Arguments::None, "return", "Letters on the rack"},
    {"pass", Verb::Pass, Arguments::None, "pass", "Skip your turn"},
    {"exchange", Verb::Exchange, Arguments::None, "exchange", "Trade letters off"},
    {"remaining", Verb::Remaining, Arguments::None, "remaining", "Remaining letters"},
    {"print", Verb::Print, Arguments::None, "print", "writes the game history to histori.txt and opens it"},
    {"save", Verb::Save, Arguments::None, "save", "saves the game"},
    {"open", Verb::Open, Arguments::None, "open", "opens a saved game"},
    {"delete", Verb::Delete, Arguments::None, "delete", "deletes a saved game"},
    {"history", Verb::History, Arguments::None, "history", "prints the game history"},
    {"scores", Verb::Scores, Arguments::Mode, "scores MODE", "prints the high scores of mode 1, 2 or 3"},
    {"lookup", Verb::Lookup, Arguments::Word, "lookup WORD", "tells whether a word is in the word list"},
    {"find", Verb::Find, Arguments::Text, "find TEXT", "lists the words made of these letters, by length"},
    {"option", Verb::Option, Arguments::Option, "option NAME VALUE", "sets one field of the settings"},
    {"tick", Verb::Tick, Arguments::Seconds, "tick N", "moves the clocks on by N seconds"},
    {"newgame", Verb::NewGame, Arguments::None, "newgame", "New game"},
    {"close", Verb::Close, Arguments::None, "close", "closes the main window, with its questions"},
    {"quit", Verb::Quit, Arguments::None, "quit", "ends at once, nothing written"},
    {"top", Verb::Top, Arguments::Plays, "top N", "lists the N best plays of the player to move"},
    {"hint", Verb::Hint, Arguments::None, "hint", "tells the best play's points and whether one lays seven tiles"},
    {"play", Verb::Play, Arguments::Play, "play WORD SQUARE DIRECTION",
     "lays a word across or down as typed on the board, a to z for a blank"},
    {"shuffle", Verb::Shuffle, Arguments::None, "shuffle", "Shuffle: the rack in another order"},
    {"unseen", Verb::Unseen, Arguments::None, "unseen", "lists the tiles the player to move cannot see"},
    {"review", Verb::Review, Arguments::None, "review", "each turn of the persons beside the best play, and the summary"},
    {"undo", Verb::Undo, Arguments::None, "undo", "Take back: the last turn of a Training game, again and again"},
    {"theme", Verb::Theme, Arguments::Theme, "theme [classic | high-contrast | marked]",
     "chooses the look of the board for good in vorbix.ini; alone, prints the one chosen"},
    {"export", Verb::Export, Arguments::Text, "export FILE", "Save as GCG: writes the game into a GCG file"},
    {"import", Verb::Import, Arguments::Text, "import FILE", "Open GCG: replays a GCG file in place of the game"},
    {"continue", Verb::Continue, Arguments::FileTurn, "continue FILE TURN",
     "Continue GCG in Training: the game of a GCG file goes on in Training from that turn"},
    {"stats", Verb::Stats, Arguments::Reset, "stats | stats reset",
     "prints the statistics of the finished games; stats reset forgets them, after a question"},
    {"analyse", Verb::Analyse, Arguments::Files, "analyse [--csv] FILE...",
     "reviews saved games and prints, for each and in total, the points lost, best plays and worvanes"},
    {"host", Verb::Host, Arguments::Host, "host [--port N] [--address A]",
     "hosts a Classic game over the network for the first Classic name, and prints the invitation to send"},
    {"join", Verb::Join, Arguments::Join, "join INVITATION NAME", "joins the game of an invitation under the name"},
    {"wait", Verb::Wait, Arguments::None, "wait", "in a game over the network: waits for the other player's turn"},
}};

// What a setting accepts from the text; the options window's own steps judge the rest.
enum class SettingValue { Text, Number, Time };

// option matches name without regard to case, and printCommand writes it exactly as it stands
// here.
struct SettingRow {
    const char* name;
    SettingName setting;
    SettingValue value;
    // The choices of a field set by buttons or boxes; none for the others.
    int lowest;
    // The sevenTileBonus row sets INT_MAX here; option treats that as no upper limit and reports
    // the range as "a number".
    int highest;
};

// Only Number rows use lowest and highest. Text and Time rows carry 0 and 0, which option never
// reads.
constexpr std::array<SettingRow, 13> Settings{{
    {"trainingName", SettingName::TrainingName, SettingValue::Text, 0, 0},
    {"classicName1", SettingName::ClassicName1, SettingValue::Text, 0, 0},
    {"classicName2", SettingName::ClassicName2, SettingValue::Text, 0, 0},
    {"duplicateName1", SettingName::DuplicateName1, SettingValue::Text, 0, 0},
    {"duplicateName2", SettingName::DuplicateName2, SettingValue::Text, 0, 0},
    {"wordChecking", SettingName::WordChecking, SettingValue::Number, 1, 2},
    {"wordListChoice", SettingName::WordListChoice, SettingValue::Number, 1, 3},
    {"boardColour", SettingName::BoardColour, SettingValue::Number, 1, 4},
    {"timingOn", SettingName::TimingOn, SettingValue::Number, 0, 1},
    {"reminder1", SettingName::Reminder1, SettingValue::Time, 0, 0},
    {"reminder2", SettingName::Reminder2, SettingValue::Time, 0, 0},
    {"soundOn", SettingName::SoundOn, SettingValue::Number, 0, 1},
    {"sevenTileBonus", SettingName::SevenTileBonus, SettingValue::Number, 0, INT_MAX},
}};

// A mode's index here plus one is its GameMode value: newGame turns "classic", at index 1, into
// mode 2, and modeName subtracts one to go back.
const QStringList ModeNames{QStringLiteral("training"), QStringLiteral("classic"), QStringLiteral("duplicate")};
// readCommand uses these words to give a typed answer its own reason when no box is open. "close"
// is also a verb, and the verb lookup runs first.
const QStringList AnswerWords{QStringLiteral("ok"),    QStringLiteral("cancel"), QStringLiteral("yes"), QStringLiteral("no"),
                              QStringLiteral("close"), QStringLiteral("1"),      QStringLiteral("2")};

// The buttons of a box, in the order it shows them.
std::vector<MessageAnswer> buttonAnswers(MessageButtons buttons)
{
    // The order matters: buttonNames lists the names in this same order, and readWord returns the
    // answer at the index of the name it matched.
    switch (buttons) {
    case MessageButtons::OkCancel: return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo: return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel: return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case MessageButtons::Ok: break;
    }
    // Ok, and any value the switch does not list, give the single Ok button.
    return {MessageAnswer::Ok};
}

QString answerName(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Cancel: return QStringLiteral("cancel");
    case MessageAnswer::Yes: return QStringLiteral("yes");
    case MessageAnswer::No: return QStringLiteral("no");
    case MessageAnswer::Ok: break;
    }
    // Ok, and any answer the switch does not list, reads as "ok".
    return QStringLiteral("ok");
}

// Quoted in a message: long tokens are cut so that the reason stays short.
QString quoted(const QString& token)
{
    // characterCount counts whole characters. A 30-character token shows as its first 24
    // characters followed by "...", and a 24-character token shows whole.
    constexpr int Shown = 24;
    const QString shown = characterCount(token) > Shown ? firstCharacters(token, Shown) + QStringLiteral("...") : token;
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Judged by whole characters: a character beyond the basic plane is a letter like any other.
bool isRefusedCharacter(char32_t c)
{
    // The tab is a control character, but tokensOf splits on it like a blank, so it is the one
    // control that passes.
    if (c == U'\t') return false;
    // Unassigned code points and lone surrogates are refused along with the controls. So are the
    // line and paragraph separators, which would start a new line inside the text.
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

// The text of a line, without its line end and its outer blanks; nothing for
// an empty line or a comment.
std::variant<Ignored, QString, ReadError> textOf(QByteArrayView line)
{
    // The check counts the raw bytes, a trailing CR included, so an overlong line is refused
    // before any decoding work.
    if (line.size() > MaxLineBytes)
        return ReadError{QStringLiteral("the line is longer than %1 bytes and is ignored").arg(MaxLineBytes)};
    // Only a trailing CR from a CR LF line end is dropped. Any other CR, or an LF left inside the
    // line, is a control character and the check below refuses the line.
    if (line.endsWith('\r')) line.chop(1);
    // Stateless: each line is decoded on its own, so a multi-byte sequence cut off at the end of a
    // line is an error and is not carried into the next line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(line);
    if (decoder.hasError()) return ReadError{QStringLiteral("the line is not UTF-8 text")};
    // toUcs4 joins surrogate pairs, so a character beyond the basic plane is judged as a single
    // code point.
    for (const char32_t c : text.toUcs4())
        if (isRefusedCharacter(c)) return ReadError{QStringLiteral("the line holds control characters")};
    // Only blanks and tabs are trimmed, the same two characters tokensOf splits on; other kinds of
    // space stay in the text.
    QString trimmed = text;
    while (!trimmed.isEmpty() && (trimmed.front() == u' ' || trimmed.front() == u'\t')) trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'\t')) trimmed.chop(1);
    // A '#' starts a comment only as the first character after trimming: "new training #1" keeps
    // its '#' as part of the name.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) return Ignored{};
    return trimmed;
}

// A run of blanks and tabs counts as one separator. textOf never returns an empty text, so the
// list always has at least one token, and callers index tokens[0] without a check.
QStringList tokensOf(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

// The match ignores case only because every row name is lower case: "BOARD" and "Board" both find
// the board row.
const VerbRow* verbNamed(const QString& token)
{
    const QString name = token.toLower();
    for (const VerbRow& row : Verbs)
        if (name == QLatin1String(row.name)) return &row;
    return nullptr;
}

// Falls back on the first row when no row carries the verb.
const VerbRow& rowOf(Verb verb)
{
    for (const VerbRow& row : Verbs)
        if (row.verb == verb) return row;
    return Verbs.front();
}

// Falls back on the trainingName row when no row carries the setting.
const SettingRow& rowOf(SettingName setting)
{
    for (const SettingRow& row : Settings)
        if (row.setting == setting) return row;
    return Settings.front();
}

// Besides the listed box words, any token that begins with '=' counts as an answer, the form of
// typed text.
bool isAnswerWord(const QString& token) { return AnswerWords.contains(token.toLower()) || token.startsWith(u'='); }

// Decimal digits only; a number too long to hold reads as the largest one.
std::optional<int> numberOf(const QString& token)
{
    // An empty token, a sign or any character other than an ASCII digit gives nothing, so "-3" and
    // "+3" are refused; "007" reads as 7.
    if (token.isEmpty()) return std::nullopt;
    for (const QChar c : token)
        if (c < u'0' || c > u'9') return std::nullopt;
    // Ten or more digits could overflow int, so such a token reads as INT_MAX and then fails any
    // range that has an upper bound. Nine digits, at most 999999999, always fit.
    if (token.size() > 9) return INT_MAX;
    return token.toInt();
}

std::optional<int> slotOf(const QString& token)
{
    const std::optional<int> slot = numberOf(token);
    // Both ends of the range are included: 1 to RackSize.
    if (slot && *slot >= 1 && *slot <= RackSize) return slot;
    return std::nullopt;
}

std::optional<int> squareOf(const QString& token)
{
    // A token made only of digits is read as a square number. It is never retried as a row letter
    // followed by a column.
    if (const std::optional<int> number = numberOf(token)) {
        if (isSquare(*number)) return number;
        return std::nullopt;
    }
    // Otherwise the first character is the row letter, counted from A in either case, and the rest
    // is the column, counted from 1: "H8" and "h8" both give row 7 and column index 7. A first
    // character outside A to O gives a row below 0 or past the board and is refused.
    if (token.size() < 2) return std::nullopt;
    const int row = token.front().toUpper().unicode() - u'A';
    const std::optional<int> column = numberOf(token.mid(1));
    if (row < 0 || row >= BoardSize || !column || *column < 1 || *column > BoardSize) return std::nullopt;
    return squareAt(row, *column - 1);
}

ReadError notASlot(const QString& token) { return {quoted(token) + QStringLiteral(" is not a rack slot (1 to 7)")}; }

ReadError notASquare(const QString& token)
{
    return {quoted(token) + QStringLiteral(" is not a square (1 to 225, or A1 to O15)")};
}

// The wording depends only on the counts: fewer than wanted is a missing argument and any other
// count is too many. Callers therefore call it only when the counts differ.
ReadError wrongCount(const QString& usage, qsizetype given, qsizetype wanted)
{
    const QString what = given < wanted ? QStringLiteral("missing argument") : QStringLiteral("too many arguments");
    return {what + QStringLiteral(": ") + usage};
}

ReadError wrongCount(const VerbRow& row, qsizetype given, qsizetype wanted)
{
    return wrongCount(QLatin1String(row.usage), given, wanted);
}

using Parsed = std::variant<Command, ReadError>;

// squareFirst and squareSecond say which of the two tokens is a square; the others are rack slots.
// Only the first bad token is reported. first and second keep the two places in the order they
// were typed.
Parsed twoPlaces(Command command, const QStringList& arguments, bool squareFirst, bool squareSecond)
{
    const auto place = [](const QString& token, bool square) { return square ? squareOf(token) : slotOf(token); };
    const std::optional<int> first = place(arguments[0], squareFirst);
    if (!first) return squareFirst ? notASquare(arguments[0]) : notASlot(arguments[0]);
    const std::optional<int> second = place(arguments[1], squareSecond);
    if (!second) return squareSecond ? notASquare(arguments[1]) : notASlot(arguments[1]);
    command.first = *first;
    command.second = *second;
    return command;
}

const QStringList Directions{QStringLiteral("across"), QStringLiteral("down")};

// The length is counted in UTF-16 units, which equals the letter count for the ASCII letters
// allowed. BoardSize bounds it because no word is longer than a row.
bool isPlayedWord(const QString& word)
{
    if (word.isEmpty() || word.size() > BoardSize) return false;
    return std::all_of(word.begin(), word.end(), [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); });
}

// play WORD SQUARE DIRECTION: letters A to Z, a lower-case one for a blank;
// an accented letter stands for its plain letter.
Parsed playedWord(Command command, const QStringList& arguments)
{
    // plainLetters runs before the check, so an accented letter passes as its plain letter. Case
    // is kept, so a lower-case letter still means a blank.
    const QString word = plainLetters(arguments[0]);
    if (!isPlayedWord(word))
        return ReadError{quoted(arguments[0]) + QStringLiteral(" is not a word of 1 to 15 letters A to Z (a to z for a blank)")};
    const std::optional<int> square = squareOf(arguments[1]);
    if (!square) return notASquare(arguments[1]);
    // The direction is matched in any case. Its index, 0 for across and 1 for down, goes into
    // second, and printCommand reads it back from Directions.
    const qsizetype direction = Directions.indexOf(arguments[2].toLower());
    if (direction < 0) return ReadError{quoted(arguments[2]) + QStringLiteral(" is not a direction (across or down)")};
    // texts holds the word as plainLetters returned it, not as it was typed.
    command.texts = {word};
    command.first = *square;
    command.second = static_cast<int>(direction);
    return command;
}

const QString ComputerOption = QStringLiteral("--computer");
const QString ResetWord = QStringLiteral("reset");
const QString CsvOption = QStringLiteral("--csv");
const QString PortOption = QStringLiteral("--port");
const QString AddressOption = QStringLiteral("--address");
// top N value: the plays by value rather than by points.
const QString ByValue = QStringLiteral("value");

// new classic NAME --computer LEVEL: the name's player against the computer.
Parsed gameAgainstComputer(Command command, const QStringList& arguments)
{
    const QString usage = QStringLiteral("new classic NAME --computer LEVEL");
    // The counts leave out the mode word: "new classic Ann --computer" has 3 arguments, reported
    // as 2 of 3, which is a missing argument.
    if (arguments.size() != 4) return wrongCount(usage, arguments.size() - 1, 3);
    command.computer = levelNamed(arguments[3]);
    if (!command.computer)
        return ReadError{QStringLiteral("unknown level ") + quoted(arguments[3]) +
                         QStringLiteral(": beginner, club or expert")};
    // texts keeps only the player's name; the option and the level live in computer.
    command.texts = {arguments[1]};
    return command;
}

Parsed newGame(Command command, const VerbRow& row, const QStringList& arguments)
{
    if (arguments.isEmpty()) return wrongCount(row, 0, 1);
    const qsizetype mode = ModeNames.indexOf(arguments[0].toLower());
    if (mode < 0) return ReadError{QStringLiteral("unknown mode ") + quoted(arguments[0]) + QStringLiteral(": training, classic or duplicate")};
    // Index 0, 1 or 2 becomes GameMode 1, 2 or 3.
    command.mode = static_cast<GameMode>(mode + 1);
    // The computer form is tried only for Classic, and only when the third argument is the option
    // in any case. It must then have exactly four arguments, so "new classic Ann Bob" stays a
    // two-player game.
    if (command.mode == GameMode::Classic && arguments.size() >= 3 && arguments[2].toLower() == ComputerOption)
        return gameAgainstComputer(command, arguments);
    // hasSecondPlayer sets how many names the mode takes: "new duplicate Ann" gives 1 name where 2
    // are wanted, a missing argument, with usage "new duplicate NAME1 NAME2".
    const qsizetype names = hasSecondPlayer(command.mode) ? 2 : 1;
    if (arguments.size() - 1 != names)
        return wrongCount(QStringLiteral("new ") + modeName(command.mode) +
                              (names == 1 ? QStringLiteral(" NAME") : QStringLiteral(" NAME1 NAME2")),
                          arguments.size() - 1, names);
    // The names are kept as typed, case included.
    command.texts = arguments.mid(1);
    return command;
}

Parsed option(Command command, const VerbRow& row, const QStringList& arguments)
{
    // An option needs exactly two tokens, so a text value that contains a blank splits in two and
    // is refused.
    if (arguments.size() != 2) return wrongCount(row, arguments.size(), 2);
    const SettingRow* setting = nullptr;
    // The loop goes on after a match, but no two names are the same, so at most one row matches.
    for (const SettingRow& each : Settings)
        if (arguments[0].compare(QLatin1String(each.name), Qt::CaseInsensitive) == 0) setting = &each;
    if (!setting) return ReadError{QStringLiteral("unknown setting ") + quoted(arguments[0])};
    command.setting = setting->setting;
    const QString& value = arguments[1];
    const QString name = QLatin1String(setting->name);
    switch (setting->value) {
    // A text setting takes its value as typed; nothing here checks it.
    case SettingValue::Text: command.texts = {value}; return command;
    case SettingValue::Number: {
        const std::optional<int> number = numberOf(value);
        // Both bounds are included: wordListChoice takes 1, 2 or 3, and "4" is refused with "(1 to
        // 3)". With INT_MAX as the highest, every digit string passes, because numberOf reads an
        // overlong one as INT_MAX.
        if (!number || *number < setting->lowest || *number > setting->highest) {
            const QString range = setting->highest == INT_MAX
                                      ? QStringLiteral("a number")
                                      : QStringLiteral("%1 to %2").arg(setting->lowest).arg(setting->highest);
            return ReadError{quoted(value) + QStringLiteral(" is not a value of ") + name + QStringLiteral(" (") + range +
                             QStringLiteral(")")};
        }
        command.first = *number;
        return command;
    }
    // Time leaves the switch and is checked by the pattern below.
    case SettingValue::Time: break;
    }
    // Exactly two digits on each side: "5:30" is refused, while "05:30" gives first 5 and second
    // 30. The pattern does not bound either part.
    static const QRegularExpression time(QStringLiteral("^([0-9]{2}):([0-9]{2})$"));
    const QRegularExpressionMatch match = time.match(value);
    if (!match.hasMatch()) return ReadError{quoted(value) + QStringLiteral(" is not a time of ") + name + QStringLiteral(" (mm:ss)")};
    command.first = match.captured(1).toInt();
    command.second = match.captured(2).toInt();
    return command;
}

// host [--port N] [--address A]: any free port and every address when left out.
Parsed hostOptions(Command& command, const QStringList& arguments)
{
    // Options come in name and value pairs, and a later option of the same name overwrites an
    // earlier one. Names are compared with case, unlike --computer.
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        // With an odd count of tokens, the last name has no value.
        if (i + 1 >= arguments.size())
            return ReadError{quoted(arguments[i]) + QStringLiteral(" needs a value: host [--port N] [--address A]")};
        const QString& value = arguments[i + 1];
        if (arguments[i] == PortOption) {
            const std::optional<int> port = numberOf(value);
            if (!port || *port < 1 || *port > 65535)
                return ReadError{quoted(value) + QStringLiteral(" is not a port (1 to 65535)")};
            // A port is at least 1, so printCommand can treat a first of 0 as no port given.
            command.first = *port;
        } else if (arguments[i] == AddressOption) {
            // Any text that QHostAddress can parse as an address is accepted; anything it cannot
            // parse is refused.
            if (QHostAddress(value).isNull()) return ReadError{quoted(value) + QStringLiteral(" is not an address")};
            command.texts = {value};
        } else {
            return ReadError{quoted(arguments[i]) + QStringLiteral(" is not --port or --address")};
        }
    }
    return command;
}

Parsed argumentsOf(const VerbRow& row, const QStringList& arguments)
{
    Command command;
    command.verb = row.verb;
    // expect returns nothing when the count is right, and otherwise the count error built from the
    // row's usage.
    const auto expect = [&](qsizetype wanted) -> std::optional<ReadError> {
        if (arguments.size() == wanted) return std::nullopt;
        return wrongCount(row, arguments.size(), wanted);
    };
    switch (row.arguments) {
    case Arguments::None:
        if (!arguments.isEmpty()) return ReadError{quoted(QLatin1String(row.name)) + QStringLiteral(" takes no argument")};
        return command;
    case Arguments::New: return newGame(command, row, arguments);
    case Arguments::SlotSquare:
    case Arguments::SquareSlot:
    case Arguments::SlotSlot:
        if (auto error = expect(2)) return *error;
        // Of the three kinds, only SquareSlot has the square first and only SlotSquare has it
        // second.
        return twoPlaces(command, arguments, row.arguments == Arguments::SquareSlot, row.arguments == Arguments::SlotSquare);
    case Arguments::Mode: {
        if (auto error = expect(1)) return *error;
        const std::optional<int> mode = numberOf(arguments[0]);
        if (!mode || *mode < 1 || *mode > 3)
            return ReadError{quoted(arguments[0]) + QStringLiteral(" is not a mode (1 Training, 2 Classic, 3 Duplicate)")};
        // Values 1 to 3 are the GameMode values, as in ModeNames.
        command.mode = static_cast<GameMode>(*mode);
        return command;
    }
    case Arguments::Word:
        if (auto error = expect(1)) return *error;
        // The limit counts whole characters, not UTF-16 units.
        if (characterCount(arguments[0]) > DictionaryWordLength)
            return ReadError{QStringLiteral("the dictionary takes words of at most %1 characters").arg(DictionaryWordLength)};
        command.texts = arguments;
        return command;
    case Arguments::Text:
        // Exactly one token: a file path or text that contains a blank splits into several tokens
        // and is refused as too many arguments.
        if (auto error = expect(1)) return *error;
        command.texts = arguments;
        return command;
    case Arguments::Option: return option(command, row, arguments);
    case Arguments::Theme:
        // Zero or one argument. With none, texts stays empty, which asks for the chosen theme to
        // be printed.
        if (arguments.size() > 1) return wrongCount(row, arguments.size(), 1);
        if (!arguments.isEmpty()) {
            const std::optional<BoardTheme> theme = themeNamed(arguments[0]);
            if (!theme)
                return ReadError{QStringLiteral("unknown theme ") + quoted(arguments[0]) +
                                 QStringLiteral(": classic, high-contrast or marked")};
            // The theme is stored under the name themeName gives it, so any spelling themeNamed
            // accepts is printed back in one form.
            command.texts = {themeName(*theme)};
        }
        return command;
    case Arguments::Seconds: {
        if (auto error = expect(1)) return *error;
        const std::optional<int> seconds = numberOf(arguments[0]);
        // Both ends of the range are included: 1 to MaxTickSeconds.
        if (!seconds || *seconds < 1 || *seconds > MaxTickSeconds)
            return ReadError{quoted(arguments[0]) + QStringLiteral(" is not a number of seconds (1 to %1)").arg(MaxTickSeconds)};
        command.first = *seconds;
        return command;
    }
    case Arguments::Play:
        if (auto error = expect(3)) return *error;
        return playedWord(command, arguments);
    case Arguments::Reset:
        if (arguments.size() > 1) return wrongCount(row, arguments.size(), 1);
        if (arguments.size() == 1 && arguments[0].toLower() != ResetWord)
            return ReadError{quoted(arguments[0]) + QStringLiteral(" is not \"reset\": stats reset forgets the statistics")};
        // first is 1 for "stats reset" and 0 for a bare "stats".
        command.first = arguments.size();
        return command;
    case Arguments::Files: {
        // --csv counts only as the first argument and only as written; in any later place it is
        // taken as a file name.
        const bool csv = !arguments.isEmpty() && arguments[0] == CsvOption;
        command.texts = arguments.mid(csv ? 1 : 0);
        // "analyse --csv" with nothing after it is missing its file.
        if (command.texts.isEmpty()) return wrongCount(row, 0, 1);
        command.first = csv ? 1 : 0;
        return command;
    }
    case Arguments::Host: return hostOptions(command, arguments);
    case Arguments::Join:
        if (auto error = expect(2)) return *error;
        // The invitation and the name are passed on as typed, unchecked here.
        command.texts = arguments;
        return command;
    case Arguments::Plays: {
        // One or two arguments pass. For 0, or 3 and more, expect reports the count against the
        // usage "top N".
        if (arguments.size() != 2)
            if (auto error = expect(1)) return *error;
        const std::optional<int> plays = numberOf(arguments[0]);
        // There is no upper bound: 0 is accepted, and an overlong number reads as INT_MAX.
        if (!plays) return ReadError{quoted(arguments[0]) + QStringLiteral(" is not a number of plays (0 or more)")};
        command.first = *plays;
        // Only "value" in lower case is accepted here.
        if (arguments.size() == 2 && arguments[1] != ByValue)
            return ReadError{quoted(arguments[1]) + QStringLiteral(" is not \"value\": top N value lists by value")};
        command.second = arguments.size() == 2 ? 1 : 0;
        return command;
    }
    case Arguments::FileTurn: {
        if (auto error = expect(2)) return *error;
        const std::optional<int> turn = numberOf(arguments[1]);
        // The file stays in texts unchecked; only the turn is read as a number.
        if (!turn || *turn < 1) return ReadError{quoted(arguments[1]) + QStringLiteral(" is not a turn (1 or more)")};
        command.texts = {arguments[0]};
        command.first = *turn;
        return command;
    }
    }
    return command;
}

// Where an answer is expected, a command gets this reason.
ReadError commandInsteadOfAnswer(const QString& token, const QStringList& answers)
{
    // The reason names the token, then lists the answers the box accepts, separated by commas.
    return {quoted(token) + QStringLiteral(" is a command, but the box waits for its answer: ") +
            answers.join(QStringLiteral(", "))};
}

ReadError notAnAnswer(const QString& token, const QStringList& answers)
{
    // The whole answer is quoted, shortened to 24 characters by quoted.
    return {quoted(token) + QStringLiteral(" does not answer the box: ") + answers.join(QStringLiteral(", "))};
}

// An answer that is one of a few words.
template <typename Value>
AnswerLine<Value> readWord(QByteArrayView line, const QStringList& names, const std::vector<Value>& values)
{
    auto text = textOf(line);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    if (std::holds_alternative<Ignored>(text)) return Ignored{};
    const QString& answer = std::get<QString>(text);
    const QStringList tokens = tokensOf(answer);
    // A known word must stand alone: "yes please" matches nothing, even though its first word is
    // an answer.
    const qsizetype at = tokens.size() == 1 ? names.indexOf(tokens[0].toLower()) : -1;
    // names and values must line up index by index: for ConfirmPoints, readDialogChoice's "yes",
    // "cancel" and "close" give First, Second and Closed.
    if (at >= 0) return values[static_cast<std::size_t>(at)];
    // This check comes after the names, so a word that is both a verb and an answer, such as
    // "close", answers the box when it stands alone, while "close now" is told it is a command.
    if (verbNamed(tokens[0])) return commandInsteadOfAnswer(tokens[0], names);
    return notAnAnswer(answer, names);
}

// The text after "=", without the one blank that may follow it.
QString typedText(const QString& answer)
{
    QString typed = answer.mid(1);
    // Only one blank is dropped: "=  two" keeps " two" with one leading blank. "=" alone gives an
    // empty text, because textOf has already trimmed trailing blanks.
    if (typed.startsWith(u' ') || typed.startsWith(u'\t')) typed.remove(0, 1);
    return typed;
}

}  // namespace

CommandLine readCommand(QByteArrayView line)
{
    auto text = textOf(line);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    if (std::holds_alternative<Ignored>(text)) return Ignored{};
    const QStringList tokens = tokensOf(std::get<QString>(text));
    // Verbs are looked up before answer words, so "close" typed with no box open is the close
    // command.
    const VerbRow* row = verbNamed(tokens[0]);
    if (!row) {
        if (isAnswerWord(tokens[0]))
            return ReadError{quoted(tokens[0]) + QStringLiteral(" answers a box, but no box is open: a command is expected")};
        return ReadError{QStringLiteral("unknown command ") + quoted(tokens[0])};
    }
    // The parser receives only the tokens after the verb.
    Parsed parsed = argumentsOf(*row, tokens.mid(1));
    if (auto* error = std::get_if<ReadError>(&parsed)) return *error;
    return std::get<Command>(parsed);
}

QStringList commandHelp()
{
    QStringList lines;
    for (const VerbRow& row : Verbs) {
        // Two lines per verb, in table order: the usage indented by two blanks and the help by
        // six.
        lines << QStringLiteral("  ") + QLatin1String(row.usage);
        lines << QStringLiteral("      ") + QLatin1String(row.help);
    }
    return lines;
}

QString printCommand(const Command& command)
{
    // Builds the text from the tables, with the verb name, mode and setting names as they stand
    // there and every number in decimal. Squares come back as numbers, never as a letter and
    // column, so "place 3 H8" prints the square's number.
    const VerbRow& row = rowOf(command.verb);
    QStringList words{QLatin1String(row.name)};
    switch (row.arguments) {
    case Arguments::None: break;
    case Arguments::New:
        words << modeName(command.mode) << command.texts;
        if (command.computer) words << ComputerOption << levelName(*command.computer).toLower();
        break;
    case Arguments::SlotSquare:
    case Arguments::SquareSlot:
    case Arguments::SlotSlot: words << QString::number(command.first) << QString::number(command.second); break;
    // The scores mode is printed as its number, 1 to 3, the form the Mode parser reads.
    case Arguments::Mode: words << QString::number(static_cast<int>(command.mode)); break;
    case Arguments::Word:
    case Arguments::Text:
    case Arguments::Theme: words << command.texts; break;
    // A time is padded to two digits on each side, so first 5 and second 30 print as "05:30",
    // which option's pattern accepts.
    case Arguments::Option: {
        const SettingRow& setting = rowOf(command.setting);
        words << QLatin1String(setting.name);
        if (setting.value == SettingValue::Text)
            words << command.texts;
        else if (setting.value == SettingValue::Number)
            words << QString::number(command.first);
        else
            words << QStringLiteral("%1:%2").arg(command.first, 2, 10, QLatin1Char('0')).arg(command.second, 2, 10, QLatin1Char('0'));
        break;
    }
    case Arguments::Seconds: words << QString::number(command.first); break;
    case Arguments::Plays:
        words << QString::number(command.first);
        if (command.second == 1) words << ByValue;
        break;
    // Directions.value gives an empty string when second is neither 0 nor 1.
    case Arguments::Play: words << command.texts << QString::number(command.first) << Directions.value(command.second); break;
    case Arguments::FileTurn: words << command.texts << QString::number(command.first); break;
    case Arguments::Reset:
        if (command.first == 1) words << ResetWord;
        break;
    case Arguments::Files:
        if (command.first == 1) words << CsvOption;
        words << command.texts;
        break;
    case Arguments::Host:
        // A port of 0 is left out, and the address only appears when texts holds one.
        if (command.first != 0) words << PortOption << QString::number(command.first);
        if (!command.texts.isEmpty()) words << AddressOption << command.texts;
        break;
    case Arguments::Join: words << command.texts; break;
    }
    return words.join(QLatin1Char(' '));
}

QStringList buttonNames(MessageButtons buttons)
{
    QStringList names;
    // The names come in buttonAnswers' order, which readWord relies on to map a name back to its
    // answer.
    for (const MessageAnswer answer : buttonAnswers(buttons)) names << answerName(answer);
    return names;
}

// Expects a GameMode of 1 to 3, the values ModeNames covers.
QString modeName(GameMode mode) { return ModeNames[static_cast<int>(mode) - 1]; }

QStringList choiceNames(GameDialogKind kind)
{
    // ConfirmPoints answers with yes, cancel or close; every other kind answers with 1, 2 or
    // close. readDialogChoice pairs both lists with First, Second and Closed.
    if (kind == GameDialogKind::ConfirmPoints) return {QStringLiteral("yes"), QStringLiteral("cancel"), QStringLiteral("close")};
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("close")};
}

QString settingNameText(SettingName setting) { return QLatin1String(rowOf(setting).name); }

AnswerLine<MessageAnswer> readButton(QByteArrayView line, MessageButtons buttons)
{
    return readWord(line, buttonNames(buttons), buttonAnswers(buttons));
}

AnswerLine<DialogChoice> readDialogChoice(QByteArrayView line, GameDialogKind kind)
{
    return readWord(line, choiceNames(kind), std::vector<DialogChoice>{DialogChoice::First, DialogChoice::Second, DialogChoice::Closed});
}

AnswerLine<InputAnswer> readInput(QByteArrayView line)
{
    auto text = textOf(line);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    if (std::holds_alternative<Ignored>(text)) return Ignored{};
    const QString& answer = std::get<QString>(text);
    // '=' is tested first, so "= cancel" is the typed text "cancel", not Cancel. Typed text keeps
    // its inner blanks.
    if (answer.startsWith(u'=')) return InputAnswer{InputAnswer::Kind::Typed, typedText(answer)};
    const QString word = answer.toLower();
    // The whole answer must be the word, in any case; "ok now" matches neither word.
    if (word == QLatin1String("ok")) return InputAnswer{InputAnswer::Kind::KeepShown, {}};
    if (word == QLatin1String("cancel")) return InputAnswer{InputAnswer::Kind::Cancel, {}};
    const QStringList answers{QStringLiteral("= TEXT"), QStringLiteral("="), QStringLiteral("ok"), QStringLiteral("cancel")};
    // textOf never returns an empty text, so front always has a token.
    const QString first = tokensOf(answer).front();
    if (verbNamed(first)) return commandInsteadOfAnswer(first, answers);
    return notAnAnswer(answer, answers);
}

AnswerLine<FileAnswer> readFileAnswer(QByteArrayView line)
{
    auto text = textOf(line);
    if (auto* error = std::get_if<ReadError>(&text)) return *error;
    if (std::holds_alternative<Ignored>(text)) return Ignored{};
    const QString& answer = std::get<QString>(text);
    // Cancel gives a default FileAnswer, unlike the FileAnswer{false, path} returned for a path.
    if (answer.toLower() == QLatin1String("cancel")) return FileAnswer{};
    const QString first = tokensOf(answer).front();
    // A bare path whose first word is a verb name is taken as a command. Written after '=', the
    // same text is a path: "= open games" gives the path "open games".
    if (!answer.startsWith(u'=') && verbNamed(first))
        return commandInsteadOfAnswer(first, {QStringLiteral("PATH"), QStringLiteral("= PATH"), QStringLiteral("cancel")});
    // The path is kept whole, blanks inside included; it is not split into tokens.
    const QString path = answer.startsWith(u'=') ? typedText(answer) : answer;
    // Only "=" with nothing after it can leave the path empty.
    if (path.isEmpty()) return ReadError{QStringLiteral("a path is needed, or cancel")};
    return FileAnswer{false, path};
}

}  // namespace vorbix
