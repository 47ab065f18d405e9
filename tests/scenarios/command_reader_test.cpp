/*
 * Checks the reader that turns typed lines into commands and answers. A table of lines runs
 * through readCommand: each line either prints back in a normal form through printCommand, and
 * that form must read again as the same command, or it is refused with a reason. Further tests
 * cover ignored lines, the length and shape of reasons, and the readers for message-box buttons,
 * input boxes, game dialogs and file answers, each of which takes only the answers its own box
 * offers.
 */
#include <gtest/gtest.h>

#include <QString>

#include "text/command_reader.h"

using namespace vorbix;

namespace {

// Empty for any result that is not a ReadError, so the refusal check below passes only when a line
// is refused with a non-empty reason.
QString reasonOf(const CommandLine& line)
{
    const auto* error = std::get_if<ReadError>(&line);
    return error ? error->reason : QString();
}

// One row of the table: a description that only shows up in test output, the raw bytes typed, and
// the printed form expected.
struct CommandCase {
    const char* what;
    QByteArray line;
    QString printed;  // the command printed back; empty for a refused line
};

// Lets GoogleTest show a failing row by its description instead of a dump of its bytes.
void PrintTo(const CommandCase& row, std::ostream* out) { *out << row.what; }

class CommandLines : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandLines, ReadAsTheCommandOrRefused)
{
    const CommandCase& row = GetParam();
    const CommandLine read = readCommand(row.line);
    // An empty expected form marks a row that must be refused, and the check goes through the
    // reason because reasonOf is empty for any other result.
    if (row.printed.isEmpty()) {
        EXPECT_FALSE(reasonOf(read).isEmpty());
        return;
    }
    const auto* command = std::get_if<Command>(&read);
    ASSERT_NE(command, nullptr) << reasonOf(read).toStdString();
    EXPECT_EQ(printCommand(*command), row.printed);
    // Printing and then reading again must give an equal command, so the printed form is itself a
    // valid line: "place 1 h8" prints as "place 1 113", which reads back as the same placement.
    EXPECT_EQ(std::get<Command>(readCommand(printCommand(*command).toUtf8())), *command);
}

// Squares are numbered 1 to 225 as (row letter − 1) × 15 + column, so H8 gives 7 × 15 + 8 = 113,
// H4 gives 109 and O15 gives 225. Numbers print without leading zeros, and verbs, levels, themes
// and directions print in lower case. Fifteen characters beyond the basic plane pass the lookup
// limit and sixteen do not, so the limit counts characters, not UTF-16 units. Rows are named by
// index because their descriptions hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Reader, CommandLines,
    testing::Values(CommandCase{"coordinates name squares", "place 1 h8", "place 1 113"},
                    CommandCase{"the last square", "place 7 O15", "place 7 225"},
                    CommandCase{"numbers name squares", "take 225 1", "take 225 1"},
                    CommandCase{"blanks, tabs and CR LF around", " \tslot 2\t 6 \r", "slot 2 6"},
                    CommandCase{"verbs in any case", "BOARD", "board"},
                    CommandCase{"classic with two names", "new classic Anne Bob", "new classic Anne Bob"},
                    CommandCase{"classic against the computer", "new classic Anne --computer Expert",
                                "new classic Anne --computer expert"},
                    CommandCase{"the computer without its level", "new classic Anne --computer", ""},
                    CommandCase{"the computer at an unknown level", "new classic Anne --computer master", ""},
                    CommandCase{"the computer after two names", "new classic Anne Bob --computer club", ""},
                    CommandCase{"the computer in Duplicate", "new duplicate Anne --computer club", ""},
                    CommandCase{"reminder with leading zeros", "option Reminder1 03:05", "option reminder1 03:05"},
                    CommandCase{"bonus read as a number", "option sevenTileBonus 070", "option sevenTileBonus 70"},
                    CommandCase{"longest tick", "tick 86400", "tick 86400"},
                    CommandCase{"a theme in any case", "theme High-Contrast", "theme high-contrast"},
                    CommandCase{"the theme chosen asked", "theme", "theme"},
                    CommandCase{"an unknown theme", "theme dark", ""},
                    CommandCase{"two themes", "theme classic marked", ""},
                    CommandCase{"slot 0", "place 0 H8", ""},
                    CommandCase{"slot 8", "place 8 H8", ""},
                    CommandCase{"square 0", "place 1 0", ""},
                    CommandCase{"square 226", "place 1 226", ""},
                    CommandCase{"row past O", "place 1 Z9", ""},
                    CommandCase{"column 16", "place 1 A16", ""},
                    CommandCase{"a number too long for an int", "place 1 99999999999999999999", ""},
                    CommandCase{"missing argument", "place 1", ""},
                    CommandCase{"extra argument", "board now", ""},
                    CommandCase{"training takes one name", "new training Anne Bob", ""},
                    CommandCase{"an answer as a command", "yes", ""},
                    CommandCase{"unknown setting", "option colour 2", ""},
                    CommandCase{"colour out of its buttons", "option boardColour 5", ""},
                    CommandCase{"a time without its colon", "option reminder2 0330", ""},
                    CommandCase{"a word longer than the dictionary box", "lookup ABCDEFGHIJKLMNOP", ""},
                    CommandCase{"a name beyond the basic plane", "new training \xF0\x9F\x98\x80Zo\xC3\xAB",
                                QString::fromUtf8("new training \xF0\x9F\x98\x80Zo\xC3\xAB")},
                    CommandCase{"fifteen characters beyond the basic plane to look up",
                                "lookup " + QByteArray("\xF0\x9F\x98\x80").repeated(15),
                                QStringLiteral("lookup ") + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(15)},
                    CommandCase{"sixteen characters to look up", "lookup " + QByteArray("\xF0\x9F\x98\x80").repeated(16), ""},
                    CommandCase{"a text beyond the basic plane to find", "find A\xF0\x9F\x98\x80",
                                QString::fromUtf8("find A\xF0\x9F\x98\x80")},
                    CommandCase{"no tick of 0 seconds", "tick 0", ""},
                    CommandCase{"a number of plays read as a number", "top 020", "top 20"},
                    CommandCase{"top 0 only counts the plays", "TOP 0", "top 0"},
                    CommandCase{"top needs a number", "top all", ""},
                    CommandCase{"hint takes no argument", "hint 3", ""},
                    CommandCase{"export takes a file", "export game.gcg", "export game.gcg"},
                    CommandCase{"import takes one file", "import a.gcg b.gcg", ""},
                    CommandCase{"continue reads its turn as a number", "continue a.gcg 012", "continue a.gcg 12"},
                    CommandCase{"continue needs a turn from 1", "continue a.gcg 0", ""},
                    CommandCase{"a word played across", "play QUIET H4 across", "play QUIET 109 across"},
                    CommandCase{"a blank's letter in lower case, the direction in any case", "PLAY quIet 7 DOWN",
                                "play quIet 7 down"},
                    CommandCase{"a word of fifteen letters", "play ABCDEFGHIJKLMNO A1 down", "play ABCDEFGHIJKLMNO 1 down"},
                    CommandCase{"a word of sixteen letters", "play ABCDEFGHIJKLMNOP A1 down", ""},
                    CommandCase{"a word with a letter no tile stands for", "play Q\xC3\x98TE H8 across", ""},
                    CommandCase{"accented letters stand for their plain letters, the case kept",
                                "play \xC3\x89T\xC3\xA9 H8 across", "play ETe 113 across"},
                    CommandCase{"a word with a digit", "play QU1ET H8 across", ""},
                    CommandCase{"a direction neither across nor down", "play QUIET H8 up", ""},
                    CommandCase{"a play off the squares", "play QUIET P8 across", ""},
                    CommandCase{"a play without its direction", "play QUIET H8", ""},
                    CommandCase{"the statistics", "STATS", "stats"},
                    CommandCase{"the statistics reset", "stats Reset", "stats reset"},
                    CommandCase{"stats takes reset only", "stats clear", ""},
                    CommandCase{"stats takes one word", "stats reset now", ""},
                    CommandCase{"games analysed", "analyse a.par b.par", "analyse a.par b.par"},
                    CommandCase{"games analysed as comma-separated values", "analyse --csv a.par", "analyse --csv a.par"},
                    CommandCase{"analyse needs a file", "analyse", ""},
                    CommandCase{"analyse --csv needs a file", "analyse --csv", ""},
                    CommandCase{"invalid UTF-8", QByteArray("board \xff\xfe"), ""},
                    CommandCase{"a control character", QByteArray("board\x1b[2J"), ""},
                    CommandCase{"a line past the limit", QByteArray(MaxLineBytes + 1, 'a'), ""}),
    [](const testing::TestParamInfo<CommandCase>& info) { return "case" + std::to_string(info.index); });

// Empty lines, blanks ending in CR and lines starting with # read as Ignored rather than as
// errors.
TEST(CommandReader, IgnoresEmptyLinesAndComments)
{
    for (const QByteArray& line : {QByteArray(""), QByteArray("   \r"), QByteArray("# a note")}) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(std::holds_alternative<Ignored>(readCommand(line)));
    }
}

// Even for a 3000-byte token, the reason quotes only part of it and stays on one line under 100
// characters.
TEST(CommandReader, ReasonsAreOneShortLine)
{
    const QString reason = reasonOf(readCommand("place 1 " + QByteArray(3000, 'Z')));
    EXPECT_FALSE(reason.contains(u'\n'));
    EXPECT_LT(reason.size(), 100);
    // A quoted token is cut between characters, never inside one.
    const QString quoted = reasonOf(readCommand(QByteArray("\xF0\x9F\x98\x80").repeated(30)));
    // Thirty characters beyond the basic plane are cut to 24 and followed by "...", and a round
    // trip through UTF-8 leaves the reason unchanged, which would fail if a surrogate pair had
    // been split.
    EXPECT_EQ(QString::fromUtf8(quoted.toUtf8()), quoted);
    EXPECT_TRUE(quoted.contains(QString::fromUtf8("\xF0\x9F\x98\x80").repeated(24) + QStringLiteral("...")));
}

// readButton takes only the buttons of the given box, in any case. A button from another box, such
// as cancel on a Yes/No box, is refused, and a command word is refused with a reason that calls it
// a command.
TEST(AnswerReader, ButtonsOfTheBoxOnly)
{
    EXPECT_EQ(std::get<MessageAnswer>(readButton("Yes", MessageButtons::YesNoCancel)), MessageAnswer::Yes);
    EXPECT_EQ(std::get<MessageAnswer>(readButton("cancel", MessageButtons::OkCancel)), MessageAnswer::Cancel);
    EXPECT_TRUE(std::holds_alternative<ReadError>(readButton("cancel", MessageButtons::YesNo)));
    const auto command = readButton("board", MessageButtons::Ok);
    ASSERT_TRUE(std::holds_alternative<ReadError>(command));
    EXPECT_TRUE(std::get<ReadError>(command).reason.contains(QStringLiteral("is a command")));
}

// An input answer is "=" followed by the typed text, with the space after "=" dropped ("= e e ?"
// gives "e e ?", and a bare "=" gives empty text), or "ok" to keep the shown text, or "cancel".
// Other bare text such as "E" is refused.
TEST(AnswerReader, InputBoxTakesTypedTextKeptTextOrCancel)
{
    const auto typed = std::get<InputAnswer>(readInput("= e e ?"));
    EXPECT_EQ(typed.kind, InputAnswer::Kind::Typed);
    EXPECT_EQ(typed.text, QStringLiteral("e e ?"));
    EXPECT_EQ(std::get<InputAnswer>(readInput("=")).text, QString());
    EXPECT_EQ(std::get<InputAnswer>(readInput("ok")).kind, InputAnswer::Kind::KeepShown);
    EXPECT_EQ(std::get<InputAnswer>(readInput("cancel")).kind, InputAnswer::Kind::Cancel);
    EXPECT_TRUE(std::holds_alternative<ReadError>(readInput("E")));
}

// Dialog choices are checked against the dialog kind: "2" picks Second for ChooseEarner, while "1"
// is refused for ConfirmPoints, which takes "close". A file answer is a path as typed, a path
// after "=", or "cancel"; the bare word "save" is refused, but "= save" gives the path "save".
TEST(AnswerReader, DialogsAndFiles)
{
    EXPECT_EQ(std::get<DialogChoice>(readDialogChoice("2", GameDialogKind::ChooseEarner)), DialogChoice::Second);
    EXPECT_EQ(std::get<DialogChoice>(readDialogChoice("close", GameDialogKind::ConfirmPoints)), DialogChoice::Closed);
    EXPECT_TRUE(std::holds_alternative<ReadError>(readDialogChoice("1", GameDialogKind::ConfirmPoints)));
    EXPECT_EQ(std::get<FileAnswer>(readFileAnswer("games/my game.par")).path, QStringLiteral("games/my game.par"));
    EXPECT_EQ(std::get<FileAnswer>(readFileAnswer("= save")).path, QStringLiteral("save"));
    EXPECT_TRUE(std::get<FileAnswer>(readFileAnswer("cancel")).cancelled);
    EXPECT_TRUE(std::holds_alternative<ReadError>(readFileAnswer("save")));
}

}  // namespace
