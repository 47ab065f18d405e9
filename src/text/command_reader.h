#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

#include "model/computer_level.h"
#include "model/game_mode.h"
#include "platform/platform.h"

// The lines of the text front end, read without any game: a line is a
// command, an answer to the box on show, nothing (empty or a comment), or
// refused with one line of reason.
namespace vorbix {

// Longer lines are refused whole, unread.
constexpr int MaxLineBytes = 4096;
// A tick moves the clocks by at most a day.
constexpr int MaxTickSeconds = 86400;

enum class Verb {
    New,
    Board,
    Rack,
    State,
    Place,
    Take,
    Slot,
    Count,
    Return,
    Pass,
    Exchange,
    Remaining,
    Print,
    Save,
    Open,
    Delete,
    History,
    Scores,
    Lookup,
    Find,
    Option,
    Tick,
    NewGame,
    Close,
    Quit,
    Top,
    Hint,
    Play,
    Shuffle,
    Unseen,
    Review,
    Undo,
    Theme,
    Export,
    Import,
    Continue,
    Stats,
    Analyse,
    Host,
    Join,
    Wait,
};

// The thirteen settings fields, by the names the options take.
enum class SettingName {
    TrainingName,
    ClassicName1,
    ClassicName2,
    DuplicateName1,
    DuplicateName2,
    WordChecking,
    WordListChoice,
    BoardColour,
    TimingOn,
    Reminder1,
    Reminder2,
    SoundOn,
    SevenTileBonus,
};

struct Command {
    Verb verb = Verb::Board;
    // new, scores
    GameMode mode = GameMode::Training;
    // place: slot, square; take: square, slot; slot: from, to; tick: seconds;
    // option: the number of a numeric field, or minutes and seconds of a reminder;
    // top: how many plays, second 1: by value; play: the square, then 0 across or 1 down;
    // continue: the turn; stats: 1 to reset; analyse: 1 for comma-separated values; host: the port, 0 for any.
    int first = 0;
    int second = 0;
    // new: the names; lookup, play: the word; find: the text; option: the value of a name field;
    // theme: the theme's name, none to print the one chosen; export, import, continue: the file;
    // analyse: the files; host: the address to listen on, if any; join: the invitation and the name.
    QStringList texts;
    SettingName setting = SettingName::TrainingName;
    // new classic NAME --computer LEVEL: the computer plays the second player.
    std::optional<ComputerLevel> computer{};

    bool operator==(const Command&) const = default;
};

struct ReadError {
    // One line, without the "error: " that the session puts before it.
    QString reason;
};

struct Ignored {};

// What a line holds where a command is expected.
using CommandLine = std::variant<Ignored, Command, ReadError>;
CommandLine readCommand(QByteArrayView line);
// Each command as it is written, then on a line of its own what it does.
QStringList commandHelp();
// The line that reads back as the same command.
QString printCommand(const Command& command);

// What a line holds where a box waits for its answer.
template <typename Value>
using AnswerLine = std::variant<Ignored, Value, ReadError>;

AnswerLine<MessageAnswer> readButton(QByteArrayView line, MessageButtons buttons);

// An input box: the text typed, the text it shows kept ("ok"), or Cancel.
struct InputAnswer {
    enum class Kind { Typed, KeepShown, Cancel };
    Kind kind = Kind::Cancel;
    QString text;
};
AnswerLine<InputAnswer> readInput(QByteArrayView line);

AnswerLine<DialogChoice> readDialogChoice(QByteArrayView line, GameDialogKind kind);

// A file dialog: a path (relative to the working folder or absolute), or Cancel.
struct FileAnswer {
    bool cancelled = true;
    QString path;
};
AnswerLine<FileAnswer> readFileAnswer(QByteArrayView line);

// The answer names of a box, in order, as its header lists them.
QStringList buttonNames(MessageButtons buttons);
QStringList choiceNames(GameDialogKind kind);
QString settingNameText(SettingName setting);
// How the commands name a mode: training, classic, duplicate.
QString modeName(GameMode mode);


}  // namespace vorbix
