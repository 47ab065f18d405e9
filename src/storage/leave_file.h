#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

#include "model/leave_model.h"

// The leave values of a word list, as the computer's strongest level reads
// them (docs/leave-file.md): a header naming the list they were learned on,
// the values as 32-bit floats, and the SHA-256 of what comes before it, so
// that a damaged file is refused whole and a file of another list refused.
namespace vorbix {

// The file of list 1, 2 or 3, beside the list: "vorbix1.lev" and so on.
QString leaveFileName(int wordListChoice);

// The file of the values learned on list 1, 2 or 3.
QByteArray leaveFileBytes(const LeaveModel& model, int wordListChoice);
// The model, or why the bytes hold none for that list.
std::variant<LeaveModel, QString> parseLeaveFile(const QByteArray& bytes, int wordListChoice);
// Reads no more than a leave file's size, whatever the file holds.
std::variant<LeaveModel, QString> readLeaveFile(const QString& path, int wordListChoice);

}  // namespace vorbix
