/*
 * Reads the settings file; if it cannot be read, the player gets one error box and the run goes on
 * with the start-up defaults instead of stopping.
 */
#include "game/program/settings_reading.h"

#include <QCoreApplication>

#include "platform/platform.h"
#include "storage/settings.h"

namespace vorbix {

Settings readSettings(Platform& platform, const QString& path)
{
    if (std::optional<Settings> settings = readSettingsFile(path)) return *settings;
    platform.showMessage({QCoreApplication::translate("SettingsReading", "The files ''Option.ret'' can not be loaded."),
                          QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
    return startupDefaults;
}

}  // namespace vorbix
