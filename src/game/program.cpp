#include "game/program.h"

#include "storage/settings.h"
#include "storage/text_file.h"

namespace vorbix {

QString Program::settingsPath() const { return dataFilePath(directory, SettingsFileName); }

}  // namespace vorbix
