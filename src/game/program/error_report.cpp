/*
 * Records the latest error in program.errorReport and opens the error window, then formats that
 * report as the text the window shows. It also counts error windows so a third one in a row can be
 * told apart, and builds the word list download address.
 */
#include "game/program/error_report.h"

#include <QCoreApplication>

#include "game/program/program.h"
#include "game/views/shell_view.h"
#include "model/line_break.h"

namespace vorbix {

namespace {

void record(Program& program, const ErrorReport& report)
{
    program.errorReport = report;
    // The report is kept even when no shell exists to show it.
    if (program.shell) program.shell->showErrorWindow();
}

// The description is translated in the "ErrorCode" context, so it has to be a literal that the
// translation files list.
QString descriptionOf(const ErrorCode& error) { return QCoreApplication::translate("ErrorCode", error.description); }

}  // namespace

void reportError(Program& program, const ErrorCode& error, const QString& location, const QString& reason)
{
    record(program, {descriptionOf(error), error.number, location, reason});
}

void reportFailure(Program& program, const ErrorCode& error, const char* failure, const QString& location)
{
    // The failure text follows the description and the reason stays empty.
    const QString description = QCoreApplication::translate("ErrorReport", "%1: %2")
                                    .arg(descriptionOf(error), QString::fromLatin1(failure));
    record(program, {description, error.number, location, {}});
}

QString errorReportText(const ErrorReport& report)
{
    return QCoreApplication::translate("ErrorReport", "Error n° ") + QString::number(report.number) + LineBreak +
           LineBreak + QCoreApplication::translate("ErrorReport", "Internal: ") + report.location + LineBreak +
           LineBreak + QCoreApplication::translate("ErrorReport", "Error:") + LineBreak + report.description +
           (report.reason.isEmpty() ? QString() : LineBreak + report.reason);
}

bool downloadOffered(const Program& program) { return program.wordListMissing && program.startupPhase; }

bool countErrorWindow(Program& program)
{
    // A secondary window closed since the last error window resets the flag and does not add to
    // the count; without one, the count grows. Only the exact third count returns true.
    if (program.windowClosed)
        program.windowClosed = false;
    else
        ++program.errorCount;
    return program.errorCount == 3;
}

QString downloadAddress(std::uint8_t wordListChoice)
{
    // Only word list choices 1 to 3 have an address; any other choice gives an empty text.
    if (wordListChoice < 1 || wordListChoice > 3) return {};
    return MakerSite + QStringLiteral("/remplace/replace%1.zip").arg(wordListChoice);
}

}  // namespace vorbix
