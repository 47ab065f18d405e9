#include "game/program.h"

#include "engine/word_graph_worker.h"
#include "storage/settings.h"
#include "storage/text_file.h"

namespace vorbix {

Program::Program(Platform& platform, QString directory) : platform(platform), directory(std::move(directory)) {}

// The worker's type is complete here only.
Program::~Program() = default;

QString Program::settingsPath() const { return dataFilePath(directory, SettingsFileName); }

}  // namespace vorbix
