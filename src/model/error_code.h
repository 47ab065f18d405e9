#pragma once

#include <QtGlobal>

namespace vorbix {

// An error of the kind the traps report: its number and the system's text for it.
// Readers below the procedures return one as their failure value. The text is
// English; the error report holds it in the interface's language.
struct ErrorCode {
    int number;
    const char* description;
};

inline constexpr ErrorCode FileNotFound{53, QT_TRANSLATE_NOOP("ErrorCode", "File not found")};
inline constexpr ErrorCode DeviceIoError{57, QT_TRANSLATE_NOOP("ErrorCode", "Device I/O error")};
inline constexpr ErrorCode InputPastEndOfFile{62, QT_TRANSLATE_NOOP("ErrorCode", "Input past end of file")};
inline constexpr ErrorCode PermissionDenied{70, QT_TRANSLATE_NOOP("ErrorCode", "Permission denied")};
inline constexpr ErrorCode PathFileAccessError{75, QT_TRANSLATE_NOOP("ErrorCode", "Path/File access error")};

}  // namespace vorbix
