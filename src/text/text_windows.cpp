/*
 * Stands in for the shell's windows on the text console: the start dialog is only a flag and a
 * marker line, while the error report is printed line by line behind a bar.
 */
#include "text/text_windows.h"

#include <QRegularExpression>

#include "game/program/error_report.h"
#include "game/program/program.h"
#include "text/text_console.h"

namespace vorbix {

void TextShell::showStartDialog()
{
    startDialogOpen = true;
    console.print(QStringLiteral("== start dialog"));
}

void TextShell::showErrorWindow()
{
    console.print(QStringLiteral("== error window"));
    // Splits on any of the three line-end styles, so a report from any platform prints one line
    // per row.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString& line : errorReportText(program.errorReport).split(lineBreak))
        console.print(QStringLiteral("| ") + printable(line));
    if (countErrorWindow(program)) throw ProgramEnded{};
}

}  // namespace vorbix
