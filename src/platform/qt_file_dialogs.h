#pragma once

#include <vector>

#include "platform/platform.h"

class QWidget;

namespace vorbix {

enum class FileDialogPurpose { Open, OpenMany, Save };

// The open and save dialogs: they start in the game's folder, and their side
// bar offers the home and documents folders, where a player keeps his files.
// Saving asks before overwriting an existing file. The files chosen; none when the player cancels.
std::vector<ChosenFile> runFileDialog(const FileDialog& dialog, FileDialogPurpose purpose, QWidget* owner);

}  // namespace vorbix
