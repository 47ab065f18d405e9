/*
 * Turns the game state and the window's display into plain lines of text for the text front end.
 * boardLines and rackLine read the board square by square and the rack slot by slot through
 * shownLetter, so a blank is told apart from a lettered tile only by case. stateLines gathers the
 * score table, the clocks, the info line and the enabled game commands as "key: value" entries.
 * shownRack picks the rack whose display flag is set; its zero means there is no rack for rackLine
 * to print.
 */
#include "text/game_report.h"

#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "model/game_state.h"
#include "text/command_reader.h"

namespace vorbix {

namespace {

// The names of the game commands in the order of GameCommand.
const QStringList CommandNames{QStringLiteral("count"),    QStringLiteral("return"),    QStringLiteral("pass"),
                               QStringLiteral("exchange"), QStringLiteral("remaining"), QStringLiteral("save")};

// A blank still carries the letter it stands for, and lower case marks it, e.g. a blank played as
// E shows "e" where a lettered E shows "E".
QChar shownLetter(const GameState& game, int tile)
{
    const QChar letter = QChar::fromLatin1(letterOf(game, tile));
    return isBlank(tile) ? letter.toLower() : letter;
}

// An empty value leaves just "key:" with no trailing blank, e.g. entry("caption", "") gives
// "caption:" while entry("turn", "3") gives "turn: 3".
QString entry(const QString& key, const QString& value)
{
    return value.isEmpty() ? key + QLatin1Char(':') : key + QStringLiteral(": ") + value;
}

}  // namespace

QStringList boardLines(const GameState& game)
{
    QStringList lines;
    for (int row = 0; row < BoardSize; ++row) {
        QString line;
        for (int column = 0; column < BoardSize; ++column) {
            const int tile = tileOnSquare(game, squareAt(row, column));
            line += tile == NoTile ? QChar(u'.') : shownLetter(game, tile);
        }
        lines << line;
    }
    return lines;
}

int shownRack(const GameDisplay& display)
{
    // Rack 1 is tested before rack 2, so it wins if both flags are set; index 0 of rackShown is
    // never read.
    for (int rack = 1; rack <= 2; ++rack)
        if (display.rackShown[rack]) return rack;
    return 0;
}

QString rackLine(const GameState& game, int rack)
{
    QString letters;
    // Slots count from 1 to RackSize, and an empty slot keeps its place as ".", so each letter's
    // position matches its slot number.
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tile = tileInSlot(game, rack, slot);
        letters += tile == NoTile ? QChar(u'.') : shownLetter(game, tile);
    }
    return QStringLiteral("rack: ") + letters;
}

QStringList stateLines(const Program& program, bool openRacks)
{
    const GameState& game = *program.game;
    const GameDisplay& display = program.display;
    QStringList enabled;
    // The loop index picks the name, so CommandNames must keep the order of GameCommand or the
    // wrong words are listed.
    for (int command = 0; command < GameCommandCount; ++command)
        if (commandEnabled(program, static_cast<GameCommand>(command))) enabled << CommandNames[command];
    // With open racks the display's letters are given as they are; otherwise shownRackLetters
    // decides what each rack reveals.
    const auto letters = [&](int rack) {
        return openRacks ? display.rackLetters[rack] : shownRackLetters(program, rack);
    };
    QString info = display.infoLine;
    // Each CR LF pair in the info line becomes a literal backslash and n, so the entry stays on
    // one output line.
    info.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    QStringList lines{
        entry(QStringLiteral("caption"), display.caption),
        entry(QStringLiteral("mode"), modeName(game.mode)),
        entry(QStringLiteral("player 1"), game.player1.name),
        entry(QStringLiteral("player 2"), game.player2.name),
        entry(QStringLiteral("current player"), QString::number(game.currentPlayer)),
        entry(QStringLiteral("turn"), QString::number(game.turnNumber)),
        entry(QStringLiteral("score 1"), QString::number(game.player1.score)),
        entry(QStringLiteral("score 2"), QString::number(game.player2.score)),
        entry(QStringLiteral("average 1"), game.player1.average),
        entry(QStringLiteral("average 2"), game.player2.average),
        entry(QStringLiteral("letters 1"), letters(1)),
        entry(QStringLiteral("letters 2"), letters(2)),
        entry(QStringLiteral("total"), QString::number(game.gameTotal)),
        entry(QStringLiteral("game average"), game.gameAverage),
        entry(QStringLiteral("bag"), QString::number(bagCount(game))),
        entry(QStringLiteral("info"), info),
        entry(QStringLiteral("game time"), display.gameClock),
        entry(QStringLiteral("turn time"), display.turnClock),
        entry(QStringLiteral("game over"), game.gameOver ? QStringLiteral("yes") : QStringLiteral("no")),
        entry(QStringLiteral("enabled"), enabled.join(QLatin1Char(' '))),
    };
    // Inserted at index 4, just after "player 2", and only when the computer player has a level,
    // so every later entry moves down one line in such games.
    if (const std::optional<ComputerLevel> level = game.computer[ComputerPlayer])
        lines.insert(4, entry(QStringLiteral("computer"), levelName(*level)));
    return lines;
}

}  // namespace vorbix
