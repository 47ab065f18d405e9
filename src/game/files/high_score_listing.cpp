/*
 * Turns a mode's stored high-score lines into the rows the listing shows, and also records, lists
 * and deletes high scores. Each stored line is matched against the fixed layout the game writes.
 * Its fields are then laid out again at the column starts, with a rank in front, the local decimal
 * separator in the average, the mode label translated and, from the notes kept in the own settings
 * file, a star for helped games and the computer's level. loadHighScores reads the table, looks up
 * each line's notes and shows the lines in order; noteHighScore writes notes only when there is
 * something to note.
 */
#include "game/files/high_score_listing.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

#include "game/program/error_report.h"
#include "game/program/error_trap.h"
#include "game/program/program.h"
#include "game/views/shown_names.h"
#include "model/average.h"
#include "model/text_columns.h"
#include "platform/platform.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

// Where each headed column starts; the blanks between them leave each header
// room in every language the game speaks.
constexpr std::array<int, HighScoreColumns> ColumnStarts{5, 15, 23, 36, 46, 55, 63, 79};

// The mode labels that close the stored lines, without their leading blank.
constexpr std::array<const char*, 3> ModeLabels{QT_TRANSLATE_NOOP("HighScoreListing", "Training."),
                                                QT_TRANSLATE_NOOP("HighScoreListing", "Two players."),
                                                QT_TRANSLATE_NOOP("HighScoreListing", "Duplicate.")};

// A stored line as the game writes it: points, date, time, the name's field,
// points, average, duration and mode label (see highScoreLine).
const QRegularExpression& storedLayout()
{
    // The first five characters, the points, are skipped. The groups are: date, time, the
    // 11-character name field, five characters of points, six of average, duration and the mode
    // label.
    static const QRegularExpression layout(QStringLiteral(
        R"(^.{5}(\d\d/\d\d/\d\d)  (\d\d:\d\d)  (.{11})   (.{5}) (.{6})  (\d\d:\d\d) (.*)$)"));
    return layout;
}

QString shownModeLabel(const QString& label)
{
    // Stored labels are English; a known one is translated for the listing, and any other is shown
    // as stored.
    for (const char* english : ModeLabels)
        if (label == QLatin1String(english)) return QCoreApplication::translate("HighScoreListing", english);
    return label;
}

// Blanks up to the column's start.
QString upTo(const QString& line, HighScoreColumn column)
{
    return padded(line, ColumnStarts[static_cast<int>(column)]);
}

QString withoutTrailingBlanks(QString line)
{
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return line;
}

QString shownColumns(const QString& rank, const QRegularExpressionMatch& stored, const HighScoreNotes& notes)
{
    // Each field is padded out to its column start before it is appended, so a short field never
    // shifts the next one.
    QString line = upTo(rank, HighScoreColumn::Date) + stored.captured(1);
    line = upTo(line, HighScoreColumn::Time) + stored.captured(2);
    // The name's field begins with a blank.
    line = upTo(line, HighScoreColumn::Player).chopped(1) + stored.captured(3);
    line = upTo(line, HighScoreColumn::Points) + stored.captured(4);
    // The stored average uses "."; the shown one uses the local separator.
    line = upTo(line, HighScoreColumn::Average) + stored.captured(5).replace(QLatin1Char('.'), decimalSeparator());
    line = upTo(line, HighScoreColumn::Duration) + stored.captured(6);
    line = upTo(line, HighScoreColumn::Type) + shownModeLabel(stored.captured(7));
    // The level column appears only when the notes give a computer level.
    if (notes.level) line = upTo(line, HighScoreColumn::Level) + shownLevelName(*notes.level);
    return withoutTrailingBlanks(line);
}

QString ownSettingsPath(const Program& program) { return dataFilePath(program.directory, OwnSettingsFileName); }

}  // namespace

int highScoreColumnStart(HighScoreColumn column) { return ColumnStarts[static_cast<int>(column)]; }

QString shownHighScoreLine(int rank, const QString& tableLine, const HighScoreNotes& notes)
{
    // The rank is at least three digits, zero-padded, followed by a star for a helped score or a
    // blank: rank 7 helped gives "007*", and rank 1000 gives four digits.
    const QString shownRank =
        QStringLiteral("%1").arg(rank, 3, 10, QLatin1Char('0')) + QLatin1Char(notes.helped ? '*' : ' ');
    const QRegularExpressionMatch stored = storedLayout().match(tableLine);
    if (stored.hasMatch()) return shownColumns(shownRank, stored, notes);
    // A line that does not match the layout loses the span firstCharacters gives for its first
    // five characters, and the rest follows the rank and a blank.
    const qsizetype pointsUnits = firstCharacters(tableLine, 5).size();
    return shownRank + QLatin1Char(' ') + tableLine.mid(pointsUnits);
}

QString helpedLegend()
{
    return QCoreApplication::translate("HighScoreListing", "* helped: Best plays or a hint was shown during the game.");
}

HighScoreListing loadHighScores(Program& program, GameMode mode)
{
    const QString location = highScoreTable(mode).loadLocation;
    HighScoreListing listing;
    // Lines already read stay in the listing even when the read reports a failure, which is told
    // after they are shown.
    runTrapped(program, location, [&] {
        const HighScoreRead read = readHighScores(program.directory, mode);
        listing.linesRead = read.ranked.linesRead;
        // Ranks count from 1 in the order the table gives its lines.
        int rank = 0;
        for (const QString& line : read.ranked.lines) {
            const HighScoreNotes notes = highScoreNotes(ownSettingsPath(program), line);
            // The legend is needed once any line is helped.
            listing.helped = listing.helped || notes.helped;
            listing.shown << shownHighScoreLine(++rank, line, notes);
        }
        if (read.failure) reportError(program, *read.failure, location);
    });
    return listing;
}

bool noteHighScore(Program& program, GameMode mode, const HighScoreEntry& entry)
{
    const GameState& game = *program.game;
    const HighScoreNotes notes{game.computer[ComputerPlayer], game.helped};
    // Most scores are made alone and unhelped: they are written no notes.
    if (notes == HighScoreNotes{}) return true;
    // The notes are keyed by the line as highScoreLine writes it, the same text loadHighScores
    // later looks them up by.
    return rememberHighScoreNotes(ownSettingsPath(program), highScoreLine(mode, entry), notes);
}

bool deleteHighScores(Program& program, GameMode mode)
{
    const QString question =
        QCoreApplication::translate("HighScoreListing", "Do you really want to delete the high scores in %1 mode ?")
            .arg(shownModeName(mode));
    const MessageBox box{question, QStringLiteral("Vorbix"), MessageIcon::Question, MessageButtons::YesNo};
    // Any answer but Yes leaves the scores and returns false.
    if (program.platform.showMessage(box) != MessageAnswer::Yes) return false;
    if (removeHighScores(program.directory, mode)) return true;
    // A failed removal is reported at the table's load location and returns false.
    reportError(program, PathFileAccessError, highScoreTable(mode).loadLocation);
    return false;
}

void tellNoHighScores(Program& program, GameMode mode)
{
    program.platform.showMessage(
        {QCoreApplication::translate("HighScoreListing", "No score is saved in %1 mode.").arg(shownModeName(mode)),
         QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace vorbix
