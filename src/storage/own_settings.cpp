#include "storage/own_settings.h"

#include <QCryptographicHash>
#include <QSettings>

namespace vorbix {

namespace {

const QString TickKey = QStringLiteral("startDialog/playAgainstComputer");
const QString LevelKey = QStringLiteral("startDialog/computerLevel");
const QString SavedGamesGroup = QStringLiteral("savedGamesAgainstComputer/");

QString savedGameKey(const QByteArray& savedGame)
{
    const QByteArray hash = QCryptographicHash::hash(savedGame, QCryptographicHash::Sha256);
    return SavedGamesGroup + QString::fromLatin1(hash.toHex());
}

bool written(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

ComputerChoice readComputerChoice(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    ComputerChoice choice;
    // As QSettings writes it: any other text leaves the tick off.
    choice.ticked = settings.value(TickKey).toString() == QLatin1String("true");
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

std::optional<ComputerLevel> savedGameComputer(const QString& path, const QByteArray& savedGame)
{
    const QSettings settings(path, QSettings::IniFormat);
    return levelNamed(settings.value(savedGameKey(savedGame)).toString());
}

bool rememberSavedGameComputer(const QString& path, const QByteArray& savedGame, ComputerLevel level)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(savedGameKey(savedGame), levelName(level));
    return written(settings);
}

}  // namespace vorbix
