#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

#include "model/leave_model.h"

// The leave values of a word list, as the computer's strongest level reads
// them (docs/leave-file.md): a header, the values as 32-bit floats, and the
// SHA-256 of what comes before it, so that a damaged file is refused whole.
namespace vorbix {

// The file of list 1, 2 or 3, beside the list: "vorbix1.lev" and so on.
QString leaveFileName(int wordListChoice);

QByteArray leaveFileBytes(const LeaveModel& model);
// The model, or why the bytes hold none.
std::variant<LeaveModel, QString> parseLeaveFile(const QByteArray& bytes);
std::variant<LeaveModel, QString> readLeaveFile(const QString& path);

}  // namespace vorbix
