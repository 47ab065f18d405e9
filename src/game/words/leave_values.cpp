/*
 * Reads the leave values of the chosen word list on demand and caches them in program.leaves,
 * keyed by the list choice they were read for. The other functions call leaveValues first, so
 * their answers follow the current choice: the offered levels drop Champion, and a Champion
 * request falls back to Expert, whenever the leave file could not be read.
 */
#include "game/words/leave_values.h"

#include <QCoreApplication>

#include <variant>

#include "game/program/program.h"
#include "model/line_break.h"
#include "platform/platform.h"
#include "storage/leave_file.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

QString leavePath(const Program& program)
{
    return dataFilePath(program.directory, leaveFileName(program.settings.wordListChoice));
}

}  // namespace

const LeaveModel* leaveValues(Program& program)
{
    LoadedLeaves& loaded = program.leaves;
    // The file is read again only when the choice differs from the cached one; a failed read is
    // cached too, so it is not retried until the choice changes.
    if (loaded.choice != program.settings.wordListChoice) {
        loaded.choice = program.settings.wordListChoice;
        // Both results are cleared before reading, so afterwards only one of model and failure
        // holds a value.
        loaded.model.reset();
        loaded.failure.clear();
        auto read = readLeaveFile(leavePath(program), loaded.choice);
        if (auto* model = std::get_if<LeaveModel>(&read))
            loaded.model = *model;
        else
            loaded.failure = std::get<QString>(read);
    }
    // Null when the read failed; the pointer points into program.leaves and is invalidated by the
    // reset when another choice is read.
    return loaded.model ? &*loaded.model : nullptr;
}

QString leavesUnavailable(Program& program)
{
    // Called for its effect: it brings program.leaves.failure up to date for the current choice
    // before the reason is quoted.
    leaveValues(program);
    return QCoreApplication::translate("LeaveValues", "the leave values of the word list, ") +
           leaveFileName(program.settings.wordListChoice) +
           QCoreApplication::translate("LeaveValues", ", cannot be used (") + program.leaves.failure +
           QStringLiteral(").");
}

std::vector<ComputerLevel> offeredLevels(Program& program)
{
    std::vector<ComputerLevel> levels(ComputerLevels.begin(), ComputerLevels.end());
    // Starts from every level in ComputerLevels and removes Champion when no leave values load.
    if (!leaveValues(program)) std::erase(levels, ComputerLevel::Champion);
    return levels;
}

ComputerLevel availableLevel(Program& program, ComputerLevel level)
{
    // Any other level passes unchanged, and Champion too when the leave values load; the warning
    // is shown only on the fallback.
    if (level != ComputerLevel::Champion || leaveValues(program)) return level;
    const QString text = QCoreApplication::translate("LeaveValues", "The level Champion is not available: ") +
                         leavesUnavailable(program) + LineBreak + LineBreak +
                         QCoreApplication::translate("LeaveValues", "The computer plays at Expert.");
    program.platform.showMessage({text, QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
    return ComputerLevel::Expert;
}

}  // namespace vorbix
