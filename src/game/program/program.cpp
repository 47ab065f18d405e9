#include "game/program/program.h"

#include "engine/word_graph_worker.h"
#include "game/advice/best_plays_panel.h"
#include "game/network/network_play.h"
#include "storage/settings.h"
#include "storage/text_file.h"

namespace vorbix {

Program::Program(Platform& platform, QString directory) : platform(platform), directory(std::move(directory)) {}

// The worker's and the panel's types are complete here only.
Program::~Program() = default;

QString Program::settingsPath() const { return dataFilePath(directory, SettingsFileName); }

}  // namespace vorbix
