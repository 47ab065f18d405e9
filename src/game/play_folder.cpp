#include "game/play_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

#include "dictionary/word_list_files.h"
#include "game/game_clock.h"
#include "game/links.h"
#include "storage/settings.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

// The word list the settings of a folder choose; the start-up defaults when
// they cannot be read, as the game itself then does.
const WordListFile* chosenWordList(const QString& folder)
{
    const std::optional<Settings> settings = readSettingsFile(dataFilePath(folder, SettingsFileName));
    return wordListFile(settings.value_or(startupDefaults).wordListChoice);
}

bool holdsChosenWordList(const QString& folder)
{
    const WordListFile* list = chosenWordList(folder);
    return list && QFileInfo(dataFilePath(folder, QString::fromLatin1(list->fileName))).isFile();
}

// The files delivered with the game that a play folder may be given. Only
// these are ever written there, so no file of the player's own is touched.
QStringList deliveredFileNames()
{
    QStringList names{LinksFileName, ReminderSoundFileName};
    for (const WordListFile& list : WordListFiles) names << QString::fromLatin1(list.fileName);
    return names;
}

// The copy keeps the delivered file's time, so that any later delivery, of
// whatever date, is newer than it.
void copyKeepingTime(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError || !replaceFile(to, bytes)) return;
    QFile copy(to);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
}

// Times are compared in whole seconds: a copy's time is set to the
// millisecond, and installers keep whole seconds only.
bool olderThan(const QFileInfo& copy, const QFileInfo& delivered)
{
    return copy.lastModified().toSecsSinceEpoch() < delivered.lastModified().toSecsSinceEpoch();
}

void deliverFiles(const QString& delivered, const QString& folder)
{
    for (const QString& name : deliveredFileNames()) {
        const QFileInfo source(dataFilePath(delivered, name));
        const QFileInfo target(dataFilePath(folder, name));
        if (!source.isFile()) continue;
        if (!target.exists() || (target.isFile() && olderThan(target, source)))
            copyKeepingTime(source.filePath(), target.filePath());
    }
    const QString settings = dataFilePath(delivered, SettingsFileName);
    const QString playerSettings = dataFilePath(folder, SettingsFileName);
    if (QFileInfo(settings).isFile() && !QFileInfo::exists(playerSettings)) copyKeepingTime(settings, playerSettings);
}

}  // namespace

QString preparePlayFolder(const QString& current, const QString& delivered, const QString& playerData)
{
    if (holdsChosenWordList(current)) return current;
    if (playerData.isEmpty() || !QDir().mkpath(playerData)) return current;
    deliverFiles(delivered, playerData);
    return playerData;
}

QString playerDataFolder()
{
    // The application's data location under the installed name, the same for
    // both programs whatever name their windows show.
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return data.filePath(QStringLiteral("vorbix"));
}

QString enterPlayFolder(const QString& deliveredRelativeToProgram)
{
    const QString delivered =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(deliveredRelativeToProgram));
    const QString folder = preparePlayFolder(QDir::currentPath(), delivered, playerDataFolder());
    QDir::setCurrent(folder);
    return folder;
}

}  // namespace vorbix
