#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vorbix {

class Platform;

inline const QString SettingsFileName = QStringLiteral("option.ret");

struct Settings {
    QString trainingName = QStringLiteral("Paul");
    QString classicName1 = QStringLiteral("Nina");
    QString classicName2 = QStringLiteral("Peter");
    QString duplicateName1 = QStringLiteral("Danny");
    QString duplicateName2 = QStringLiteral("Mathilda");
    std::uint8_t wordChecking = 1;    // 1 checked, 2 cancelled
    std::uint8_t wordListChoice = 1;  // 1 English, 2 French, 3 Spanish
    std::uint8_t boardColour = 1;     // 1 grey green, 2 grey, 3 green, 4 blue
    std::uint8_t timingOn = 0;
    QString reminder1 = QStringLiteral("00:00");  // mm:ss
    QString reminder2 = QStringLiteral("00:00");
    std::uint8_t soundOn = 0;
    std::int16_t sevenTileBonus = 50;

    bool operator==(const Settings&) const = default;
};

// What the program uses when the settings file cannot be read.
inline const Settings startupDefaults{};

// The thirteen lines of the settings file; nothing when they do not make a whole record.
std::optional<Settings> parseSettings(const QStringList& lines);
QStringList settingsLines(const Settings& settings);

// Never fails towards the caller: a file that cannot be read gives the start-up
// defaults and one error message.
Settings readSettings(Platform& platform, const QString& path);
// False when the file could not be replaced; the old file then stays as it was.
bool writeSettings(const Settings& settings, const QString& path);

}  // namespace vorbix
