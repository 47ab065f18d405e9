/*
 * Reads and writes the program's own INI file through QSettings. Each function opens the file at
 * the given path afresh; each write syncs at once and reports whether that worked. Keys sit under
 * fixed groups. Those tied to a saved game or to a high score line are named by contentKey of its
 * bytes, so the same content finds the same entry wherever its file lies. Reads never fail: a
 * missing or unknown value falls back to a default, to none or to empty text. Booleans are
 * compared with the text "true", the form QSettings writes them in.
 */
#include "storage/own_settings.h"

#include <QSettings>

#include "storage/content_key.h"

namespace vorbix {

namespace {

const QString TickKey = QStringLiteral("startDialog/playAgainstComputer");
const QString LevelKey = QStringLiteral("startDialog/computerLevel");
// Group names end in a slash, so a key appended to one lands inside that group.
const QString SavedGamesGroup = QStringLiteral("savedGamesAgainstComputer/");
const QString DeliveredGroup = QStringLiteral("deliveredCopies/");
const QString NewerDeliveryGroup = QStringLiteral("newerDeliveriesTold/");
const QString InterfaceLanguageKey = QStringLiteral("interface/language");
const QString ThemeKey = QStringLiteral("display/theme");
const QString WindowsGroup = QStringLiteral("windows/");
const QString ScorelessTurnsGroup = QStringLiteral("scorelessTurnsAgainstComputer/");
const QString HelpedGamesGroup = QStringLiteral("savedGamesHelped/");
const QString HighScoresGroup = QStringLiteral("highScores/");
// A count out of this range is no count the game can have made.
constexpr int MostScorelessTurns = 6;

// sync writes pending changes to disk at once, so the status shows whether this write reached the
// file rather than a later one.
bool written(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// A missing key gives empty text, and so an empty checksum.
QByteArray storedText(const QString& path, const QString& key)
{
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(key).toString().toLatin1();
}

// Latin-1 maps each byte to one character and back, so the checksum's bytes come back unchanged
// from storedText.
bool storeText(const QString& path, const QString& key, const QByteArray& text)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, QString::fromLatin1(text));
    return written(settings);
}

}  // namespace

ComputerChoice readComputerChoice(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    ComputerChoice choice;
    // As QSettings writes it: any other text leaves the tick off.
    choice.ticked = settings.value(TickKey).toString() == QLatin1String("true");
    // A missing or unknown level name keeps the Club default from the struct.
    choice.level = levelNamed(settings.value(LevelKey).toString()).value_or(choice.level);
    return choice;
}

bool writeComputerChoice(const QString& path, const ComputerChoice& choice)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(TickKey, choice.ticked);
    settings.setValue(LevelKey, levelName(choice.level));
    return written(settings);
}

std::optional<SavedGameComputer> savedGameComputer(const QString& path, const QByteArray& savedGame)
{
    const QSettings settings(path, QSettings::IniFormat);
    const QString hash = contentKey(savedGame);
    // Without a known level there is no computer game, even when a count of scoreless turns is
    // stored.
    const std::optional<ComputerLevel> level = levelNamed(settings.value(SavedGamesGroup + hash).toString());
    if (!level) return std::nullopt;
    bool number = false;
    // The count is read as text. A value that is not a number, or lies outside 0 to 6, gives 0:
    // "7" gives 0 and "3" gives 3.
    const int count = settings.value(ScorelessTurnsGroup + hash).toString().toInt(&number);
    return SavedGameComputer{*level, number && count >= 0 && count <= MostScorelessTurns ? count : 0};
}

bool rememberSavedGameComputer(const QString& path, const QByteArray& savedGame, const SavedGameComputer& computer)
{
    QSettings settings(path, QSettings::IniFormat);
    const QString hash = contentKey(savedGame);
    settings.setValue(SavedGamesGroup + hash, levelName(computer.level));
    // Most saved games count none: they are written no entry.
    if (computer.scorelessTurns > 0)
        settings.setValue(ScorelessTurnsGroup + hash, computer.scorelessTurns);
    else
        settings.remove(ScorelessTurnsGroup + hash);
    // The level and the count are synced together, so one result covers both.
    return written(settings);
}

bool savedGameHelped(const QString& path, const QByteArray& savedGame)
{
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(HelpedGamesGroup + contentKey(savedGame)).toString() == QLatin1String("true");
}

bool rememberSavedGameHelped(const QString& path, const QByteArray& savedGame)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(HelpedGamesGroup + contentKey(savedGame), true);
    return written(settings);
}

HighScoreNotes highScoreNotes(const QString& path, const QString& tableLine)
{
    const QSettings settings(path, QSettings::IniFormat);
    // The key is named by the line's UTF-8 bytes, and the level and helped entries are its two
    // subkeys.
    const QString key = HighScoresGroup + contentKey(tableLine.toUtf8());
    return {levelNamed(settings.value(key + QStringLiteral("/level")).toString()),
            settings.value(key + QStringLiteral("/helped")).toString() == QLatin1String("true")};
}

bool rememberHighScoreNotes(const QString& path, const QString& tableLine, const HighScoreNotes& notes)
{
    QSettings settings(path, QSettings::IniFormat);
    const QString key = HighScoresGroup + contentKey(tableLine.toUtf8());
    // Only the notes present are written. A missing level or a false helped leaves whatever was
    // stored before.
    if (notes.level) settings.setValue(key + QStringLiteral("/level"), levelName(*notes.level));
    if (notes.helped) settings.setValue(key + QStringLiteral("/helped"), true);
    return written(settings);
}

QByteArray deliveredChecksum(const QString& path, const QString& fileName)
{
    return storedText(path, DeliveredGroup + fileName);
}

bool rememberDeliveredChecksum(const QString& path, const QString& fileName, const QByteArray& checksum)
{
    return storeText(path, DeliveredGroup + fileName, checksum);
}

QByteArray newerDeliveryTold(const QString& path, const QString& fileName)
{
    return storedText(path, NewerDeliveryGroup + fileName);
}

bool rememberNewerDeliveryTold(const QString& path, const QString& fileName, const QByteArray& checksum)
{
    return storeText(path, NewerDeliveryGroup + fileName, checksum);
}

std::optional<WindowPlace> readWindowPlace(const QString& path, const QString& window)
{
    const QSettings settings(path, QSettings::IniFormat);
    // A missing key gives a null rectangle, which is not valid, so no place is returned.
    const QRect geometry = settings.value(WindowsGroup + window + QStringLiteral("/geometry")).toRect();
    if (!geometry.isValid()) return std::nullopt;
    return WindowPlace{geometry, settings.value(WindowsGroup + window + QStringLiteral("/maximised")).toString() ==
                                     QLatin1String("true")};
}

bool writeWindowPlace(const QString& path, const QString& window, const WindowPlace& place)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(WindowsGroup + window + QStringLiteral("/geometry"), place.geometry);
    settings.setValue(WindowsGroup + window + QStringLiteral("/maximised"), place.maximised);
    return written(settings);
}

QString readInterfaceLanguage(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    // Trimming and lowering make a stored " FR " read as "fr".
    return settings.value(InterfaceLanguageKey).toString().trimmed().toLower();
}

std::optional<BoardTheme> readBoardTheme(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    return themeNamed(settings.value(ThemeKey).toString());
}

bool writeBoardTheme(const QString& path, BoardTheme theme)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(ThemeKey, themeName(theme));
    return written(settings);
}

QString networkSeatToken(const QString& path, const QString& game)
{
    const QSettings settings(path, QSettings::IniFormat);
    // The game's text goes into the key path unchanged, between the network group and the token
    // entry.
    return settings.value(QStringLiteral("network/%1/token").arg(game)).toString();
}

bool rememberNetworkSeatToken(const QString& path, const QString& game, const QString& token)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("network/%1/token").arg(game), token);
    return written(settings);
}

}  // namespace vorbix
