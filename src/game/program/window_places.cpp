/*
 * Reads and writes remembered window places in the own settings file of the data directory. The
 * path is built from program.directory on every call.
 */
#include "game/program/window_places.h"

#include "game/program/program.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

QString ownSettingsFile(const Program& program) { return dataFilePath(program.directory, OwnSettingsFileName); }

}  // namespace

std::optional<WindowPlace> rememberedPlace(const Program& program, const QString& window)
{
    return readWindowPlace(ownSettingsFile(program), window);
}

void rememberPlace(const Program& program, const QString& window, const WindowPlace& place)
{
    writeWindowPlace(ownSettingsFile(program), window, place);
}

}  // namespace vorbix
