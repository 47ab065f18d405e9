#pragma once

#include <QString>

#include <cstdint>

namespace vorbix {

// The player's choices that last from one run to the next.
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

}  // namespace vorbix
