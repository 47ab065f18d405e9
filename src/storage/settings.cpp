/*
 * Reads and writes the thirteen lines of the settings file through the text-file helpers, by
 * position. Parsing checks every numbered line before it builds a record, so a bad value gives
 * nothing at all and never a half-filled record. Writing puts the same lines in the same order,
 * adds fixed texts after the two switches, and strips control characters from the names.
 */
#include "storage/settings.h"

#include <QStringList>

#include <limits>

#include "model/player_names.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

constexpr int SettingsLineCount = 13;
const QString TimingSuffix = QStringLiteral(" AlarmOK");
const QString SoundSuffix = QStringLiteral(" Son oui non");

// The type gives the bounds: for an 8-bit unsigned value "300" and "-1" are both refused, and
// spaces around the number are allowed.
template <typename Number>
std::optional<Number> parseNumber(const QString& line)
{
    bool ok = false;
    const qlonglong value = line.trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max())
        return std::nullopt;
    return static_cast<Number>(value);
}

// Lines 9 and 12 hold a switch digit followed by a fixed text that is not read.
std::optional<std::uint8_t> parseLeadingDigit(const QString& line)
{
    // Only the first character is read, so "1 AlarmOK" gives 1 whatever follows; a line that
    // starts with a space is refused.
    if (line.isEmpty() || line[0] < QLatin1Char('0') || line[0] > QLatin1Char('9')) return std::nullopt;
    return static_cast<std::uint8_t>(line[0].unicode() - '0');
}

}  // namespace

std::optional<Settings> parseSettings(const QStringList& lines)
{
    // Lines past the thirteenth are ignored.
    if (lines.size() < SettingsLineCount) return std::nullopt;
    const auto wordChecking = parseNumber<std::uint8_t>(lines[5]);
    const auto wordListChoice = parseNumber<std::uint8_t>(lines[6]);
    const auto boardColour = parseNumber<std::uint8_t>(lines[7]);
    const auto timingOn = parseLeadingDigit(lines[8]);
    const auto soundOn = parseLeadingDigit(lines[11]);
    // Indices count from zero, so lines[12] is the file's thirteenth line.
    const auto sevenTileBonus = parseNumber<std::int16_t>(lines[12]);
    if (!wordChecking || !wordListChoice || !boardColour || !timingOn || !soundOn || !sevenTileBonus)
        return std::nullopt;

    Settings settings;
    // A name never holds a control character, as read or as written.
    settings.trainingName = withoutControlCharacters(lines[0]);
    settings.classicName1 = withoutControlCharacters(lines[1]);
    settings.classicName2 = withoutControlCharacters(lines[2]);
    settings.duplicateName1 = withoutControlCharacters(lines[3]);
    settings.duplicateName2 = withoutControlCharacters(lines[4]);
    settings.wordChecking = *wordChecking;
    settings.wordListChoice = *wordListChoice;
    settings.boardColour = *boardColour;
    settings.timingOn = *timingOn;
    // The two reminder lines are kept exactly as read, with no check and no stripping.
    settings.reminder1 = lines[9];
    settings.reminder2 = lines[10];
    settings.soundOn = *soundOn;
    settings.sevenTileBonus = *sevenTileBonus;
    return settings;
}

QStringList settingsLines(const Settings& settings)
{
    // A line break in a name would shift every later line: none is ever written.
    return {withoutControlCharacters(settings.trainingName),
            withoutControlCharacters(settings.classicName1),
            withoutControlCharacters(settings.classicName2),
            withoutControlCharacters(settings.duplicateName1),
            withoutControlCharacters(settings.duplicateName2),
            QString::number(settings.wordChecking),
            QString::number(settings.wordListChoice),
            QString::number(settings.boardColour),
            QString::number(settings.timingOn) + TimingSuffix,
            settings.reminder1,
            settings.reminder2,
            QString::number(settings.soundOn) + SoundSuffix,
            QString::number(settings.sevenTileBonus)};
}

std::optional<Settings> readSettingsFile(const QString& path)
{
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines) return std::nullopt;
    return parseSettings(*lines);
}

bool writeSettings(const Settings& settings, const QString& path)
{
    return writeTextLines(path, settingsLines(settings));
}

}  // namespace vorbix
