/*
 * Writes the game as a GCG file built from the turns played. gcgOfGame turns each played turn into
 * one or two lines, keeps a running total for each player, adds the review's notes and the
 * end-rack adjustments; exportGame asks for a path, adds ".gcg" and writes through exportGameTo.
 * When the turns played are not known nothing is written and the player is told; a failed write
 * goes to the error report with ExportLocation.
 */
#include "game/files/file_extension.h"
#include "game/files/gcg_export.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <map>

#include "dictionary/word_list_files.h"
#include "game/advice/best_plays.h"
#include "game/advice/game_review.h"
#include "game/program/error_report.h"
#include "game/program/program.h"
#include "game/views/view_updates.h"
#include "game/words/word_graphs.h"
#include "model/error_code.h"
#include "platform/platform.h"
#include "storage/gcg_file.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

const QString ExportLocation = QStringLiteral("117");

QString nickOf(const QString& name, int player)
{
    // Runs of blanks are squeezed and spaces become underscores, so " Blue  team " becomes
    // "Blue_team"; an empty name becomes "player1" or "player2".
    QString nick = name.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
    return nick.isEmpty() ? QStringLiteral("player%1").arg(player) : nick;
}

std::vector<GcgPlayer> playersOf(const GameState& game)
{
    std::vector<GcgPlayer> players{{nickOf(game.player1.name, 1), game.player1.name}};
    // Training has one player only.
    if (game.mode == GameMode::Training) return players;
    players.push_back({nickOf(game.player2.name, 2), game.player2.name});
    // Two equal nicks are told apart by "_2" on the second.
    if (players[1].nick == players[0].nick) players[1].nick += QStringLiteral("_2");
    return players;
}

QString lexiconOf(const Program& program)
{
    const WordListFile* list = wordListFile(program.settings.wordListChoice);
    return list ? lexiconName(*list) : QString();
}

// The computer's rack is known once the game is over; the persons' always.
bool rackShown(const GameState& game, int player)
{
    // A computer's rack in Classic stays hidden until the game has ended; every other rack is
    // shown.
    return game.mode != GameMode::Classic || !game.computer[player] || gameEnded(game);
}

GcgTurn playLine(const engine::Play& play, int points)
{
    GcgTurn line;
    line.place = {play.start, play.direction == engine::Direction::Down};
    // Bit at of newTiles marks a tile laid this turn: those letters are written, squares already
    // on the board become ".": CAT with bits 101 gives "C.T".
    for (int at = 0; at < play.length; ++at)
        line.word += (play.newTiles >> at) & 1 ? QChar(play.letters[static_cast<std::size_t>(at)]) : QChar(u'.');
    line.score = points;
    return line;
}

// One line a turn; a play challenged off takes two, the play and its withdrawal.
std::vector<GcgTurn> linesOf(const PlayedTurn& turn)
{
    GcgTurn line;
    if (turn.play) line = playLine(*turn.play, turn.points);
    switch (turn.kind) {
    case TurnKind::Play:
        return {line};
    case TurnKind::Pass:
        line.kind = GcgTurn::Kind::Pass;
        return {line};
    case TurnKind::Trade:
        line.kind = GcgTurn::Kind::Trade;
        line.tiles = turn.traded.toUpper();
        return {line};
    case TurnKind::Challenged: {
        GcgTurn withdrawn;
        withdrawn.kind = GcgTurn::Kind::Withdrawn;
        // The withdrawal takes the points back, so the running total returns to what it was before
        // the play.
        withdrawn.score = -turn.points;
        return {line, withdrawn};
    }
    }
    return {line};
}

// The review's line on each turn of a person, by turn and name, when the game can be reviewed. The
// window never waits for the list's graph: without it built, the file goes without the notes.
std::map<std::pair<int, QString>, QString> reviewNotes(Program& program)
{
    std::map<std::pair<int, QString>, QString> notes;
    // As in the statistics, no review without a word list, a reviewable game and turns to review.
    if (program.wordListMissing || !canReview(*program.game) || program.turnsToReview.empty()) return notes;
    const auto graph = program.waitForWordGraph ? wordGraph(program) : readyWordGraph(program);
    if (!graph) return notes;
    const GameReview review = reviewTurns(*graph, program.settings.sevenTileBonus, nullptr, program.turnsToReview);
    // Keyed by turn and name, so two persons on the same Duplicate turn each get their own note.
    for (const ReviewLine& line : review.lines) notes[{line.turn, line.name}] = reviewLineText(line);
    return notes;
}

QString modeName(GameMode mode)
{
    switch (mode) {
    case GameMode::Classic:
        return QStringLiteral("classic");
    case GameMode::Duplicate:
        return QStringLiteral("duplicate");
    case GameMode::Training:
        break;
    }
    return QStringLiteral("training");
}

QString foundBy(const QString& name) { return QCoreApplication::translate("GcgExport", "Found by %1.").arg(name); }

// The tiles left on the racks at the end, as the end rule moved their value between the scores.
void addEnding(const GameState& game, std::array<int, 3> totals, GcgGame& gcg)
{
    if (!gameEnded(game) || game.mode == GameMode::Training) return;
    for (int player = 1; player <= 2; ++player) {
        // The final score against the sum of the turn lines: what the end rule moved.
        const int change = playerOf(game, player).score - totals[player];
        // In Classic a gain came from the other player's rack and a loss from his own; other modes
        // have rack 1 only. A line total of 310 and a final score of 318 give +8, with rack 2's
        // tiles listed.
        const int rack = game.mode == GameMode::Classic ? (change > 0 ? 3 - player : player) : 1;
        // No line when nothing changed or the rack giving the value is empty.
        if (change == 0 || rackCount(game, rack) == 0) continue;
        GcgTurn line;
        line.kind = GcgTurn::Kind::EndRack;
        line.nick = gcg.players[static_cast<std::size_t>(player - 1)].nick;
        line.tiles = rackText(game, rack);
        line.score = change;
        line.total = playerOf(game, player).score;
        gcg.turns.push_back(line);
    }
}

void refuse(Program& program, const QString& text)
{
    program.platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
}

}  // namespace

QString lexiconName(const WordListFile& list)
{
    return QFileInfo(QString::fromLatin1(list.fileName)).completeBaseName();
}

std::optional<GcgGame> gcgOfGame(Program& program)
{
    if (!program.playedTurnsKnown) return std::nullopt;
    const GameState& game = *program.game;
    GcgGame gcg;
    gcg.players = playersOf(game);
    gcg.lexicon = lexiconOf(program);
    gcg.mode = modeName(game.mode);
    if (const std::optional<ComputerLevel> level = game.computer[ComputerPlayer])
        gcg.computer = levelName(*level).toLower();
    const auto notes = reviewNotes(program);
    // Indexed by player number 1 or 2; index 0 is unused.
    std::array<int, 3> totals{};
    for (const PlayedTurn& turn : program.playedTurns) {
        const QString& name = playerOf(game, turn.player).name;
        // Each line is a copy, filled in with the nick, rack and running total before it is added.
        for (GcgTurn line : linesOf(turn)) {
            line.nick = gcg.players[static_cast<std::size_t>(turn.player - 1)].nick;
            if (rackShown(game, turn.player)) line.rack = turn.rack;
            totals[turn.player] += line.score;
            line.total = totals[turn.player];
            gcg.turns.push_back(line);
        }
        // Notes go on the turn's last line: for a play challenged off, its withdrawal.
        GcgTurn& last = gcg.turns.back();
        if (game.mode == GameMode::Duplicate && turn.kind == TurnKind::Play) last.notes.append(foundBy(name));
        if (const auto note = notes.find({turn.turn, name}); note != notes.end()) last.notes.append(note->second);
    }
    addEnding(game, totals, gcg);
    return gcg;
}

bool exportGameTo(Program& program, const QString& path)
{
    const std::optional<GcgGame> gcg = gcgOfGame(program);
    if (!gcg) {
        refuse(program,
               QCoreApplication::translate("GcgExport",
                                           "The turns played before this game was opened are not known: it cannot be "
                                           "written as GCG."));
        return false;
    }
    // The whole text is written as UTF-8 in place of any file at that path.
    if (replaceFile(path, gcgText(*gcg).toUtf8())) return true;
    reportError(program, PathFileAccessError, ExportLocation);
    return false;
}

void exportGame(Program& program)
{
    const std::optional<ChosenFile> chosen = program.platform.chooseFileToSave(
        {QCoreApplication::translate("GcgExport", "Save as GCG"), program.startDirectory, QString(), GcgFilter});
    if (!chosen) return;
    const ChosenFile file = withExtension(*chosen, QLatin1String(".gcg"));
    // The chosen directory is kept as the start of the next file dialog.
    program.startDirectory = QFileInfo(file.path).absolutePath();
    exportGameTo(program, file.path);
    // Focus returns to the sink whether the write succeeded or not.
    moveFocusToSink(program);
}

}  // namespace vorbix
