#pragma once

#include <QString>

#include <cstdint>

#include "model/error_code.h"

namespace vorbix {

struct Program;

// The last error a trap caught, with the three-digit code of the trap.
struct ErrorReport {
    QString description;
    int number = 0;
    QString location;
    // What went wrong, in the player's words, when the failure knows it.
    QString reason;

    bool operator==(const ErrorReport&) const = default;
};

// The maker's addresses that the error window shows and downloads from.
inline const QString MakerSite = QStringLiteral("https://www.example.org");
inline const QString MakerWebAddress = QStringLiteral("www.example.org");
inline const QString MakerMailAddress = QStringLiteral("contact@example.org");

// What every trap does: records the error, its text in the interface's
// language, and opens the error window without waiting.
void reportError(Program& program, const ErrorCode& error, const QString& location, const QString& reason = {});
// The same for an unexpected failure: the error's text followed by what the failure says of itself.
void reportFailure(Program& program, const ErrorCode& error, const char* failure, const QString& location);

// The text of the error window: number, location and description on their
// lines, then the reason when there is one.
QString errorReportText(const ErrorReport& report);

// A missing word list at start-up turns the error window into a download offer.
bool downloadOffered(const Program& program);

// Counts a newly shown error window; true when it is the third in a row
// without a tracked window closed in between, and the program must end.
bool countErrorWindow(Program& program);

// Where the chosen list can be downloaded; empty for a choice outside 1 to 3.
QString downloadAddress(std::uint8_t wordListChoice);

}  // namespace vorbix
