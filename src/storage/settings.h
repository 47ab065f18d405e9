#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "model/settings.h"

namespace vorbix {

inline const QString SettingsFileName = QStringLiteral("option.ret");

// The thirteen lines of the settings file; nothing when they do not make a whole record.
std::optional<Settings> parseSettings(const QStringList& lines);
QStringList settingsLines(const Settings& settings);

// The record of the settings file; nothing when it cannot be read or is not whole.
std::optional<Settings> readSettingsFile(const QString& path);
// False when the file could not be replaced; the old file then stays as it was.
bool writeSettings(const Settings& settings, const QString& path);

}  // namespace vorbix
