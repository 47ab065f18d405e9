#pragma once

namespace vorbix {

// An error of the kind the traps report: its number and the system's text for it.
// Readers below the procedures return one as their failure value.
struct ErrorCode {
    int number;
    const char* description;
};

inline constexpr ErrorCode FileNotFound{53, "File not found"};
inline constexpr ErrorCode DeviceIoError{57, "Device I/O error"};
inline constexpr ErrorCode InputPastEndOfFile{62, "Input past end of file"};
inline constexpr ErrorCode PermissionDenied{70, "Permission denied"};
inline constexpr ErrorCode PathFileAccessError{75, "Path/File access error"};

}  // namespace vorbix
