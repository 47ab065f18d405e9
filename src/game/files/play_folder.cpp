#include "game/files/play_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "dictionary/word_list_files.h"
#include "game/program/interface_language.h"
#include "game/program/links.h"
#include "game/program/program.h"
#include "game/turns/game_clock.h"
#include "storage/leave_file.h"
#include "storage/own_settings.h"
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

bool holdsReadableWordList(const QString& folder)
{
    return std::any_of(WordListFiles.begin(), WordListFiles.end(), [&](const WordListFile& list) {
        return QFileInfo(dataFilePath(folder, QString::fromLatin1(list.fileName))).isReadable();
    });
}

// The files delivered with the game that a play folder may be given. Only
// these are ever written there, so no file of the player's own is touched.
QStringList deliveredFileNames()
{
    QStringList names{LinksFileName, ReminderSoundFileName};
    for (const WordListFile& list : WordListFiles) names << QString::fromLatin1(list.fileName);
    for (int choice = 1; choice <= static_cast<int>(WordListFiles.size()); ++choice) names << leaveFileName(choice);
    return names;
}

QByteArray checksumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::optional<QByteArray> fileChecksum(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return std::nullopt;
    return hash.result().toHex();
}

// The copy keeps the delivered file's time, so that any later delivery, of
// whatever date, is newer than it. The bytes copied, or nothing on a failure.
std::optional<QByteArray> copyKeepingTime(const QString& from, const QString& to)
{
    const std::optional<QByteArray> bytes = readFileBytes(from);
    if (!bytes || !replaceFile(to, *bytes)) return std::nullopt;
    QFile copy(to);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
    return bytes;
}

// A delivered file copied into the folder, its checksum remembered there.
void deliverCopy(const QString& from, const QString& folder, const QString& name)
{
    if (const std::optional<QByteArray> bytes = copyKeepingTime(from, dataFilePath(folder, name)))
        rememberDeliveredChecksum(dataFilePath(folder, OwnSettingsFileName), name, checksumOf(*bytes));
}

// Times are compared in whole seconds: a copy's time is set to the
// millisecond, and installers keep whole seconds only.
bool olderThan(const QFileInfo& copy, const QFileInfo& delivered)
{
    return copy.lastModified().toSecsSinceEpoch() < delivered.lastModified().toSecsSinceEpoch();
}

// A newer delivery replaces a copy still as it was delivered. A copy that
// differs is the player's own (edited, or from before checksums were kept):
// it stays, and the newer delivery is named once. True when it is to be named.
bool renew(const QString& source, const QString& folder, const QString& name)
{
    const QString own = dataFilePath(folder, OwnSettingsFileName);
    const std::optional<QByteArray> copy = fileChecksum(dataFilePath(folder, name));
    if (copy && *copy == deliveredChecksum(own, name)) {
        deliverCopy(source, folder, name);
        return false;
    }
    const std::optional<QByteArray> delivery = fileChecksum(source);
    if (!delivery) return false;
    if (delivery == copy) {
        rememberDeliveredChecksum(own, name, *delivery);
        return false;
    }
    if (newerDeliveryTold(own, name) == *delivery) return false;
    rememberNewerDeliveryTold(own, name, *delivery);
    return true;
}

// The delivered files newer than a copy of the player's own, kept.
QStringList deliverFiles(const QString& delivered, const QString& folder)
{
    QStringList newer;
    for (const QString& name : deliveredFileNames()) {
        const QFileInfo source(dataFilePath(delivered, name));
        const QFileInfo target(dataFilePath(folder, name));
        if (!source.isFile()) continue;
        if (!target.exists())
            deliverCopy(source.filePath(), folder, name);
        else if (target.isFile() && olderThan(target, source) && renew(source.filePath(), folder, name))
            newer << source.filePath();
    }
    const QString settings = dataFilePath(delivered, SettingsFileName);
    const QString playerSettings = dataFilePath(folder, SettingsFileName);
    if (QFileInfo(settings).isFile() && !QFileInfo::exists(playerSettings)) copyKeepingTime(settings, playerSettings);
    return newer;
}

PlayFolder stayInCurrent(const QString& current, const QString& delivered, const QString& fault)
{
    PlayFolder folder{current, fault, {}, {}};
    if (holdsReadableWordList(delivered)) folder.deliveredLists = delivered;
    return folder;
}

// Made with the system's own reason for a failure; no reason when it stands.
QString makeFolder(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

QStringList playFolderNotes(const PlayFolder& folder)
{
    QStringList notes;
    if (!folder.dataFolderFault.isEmpty()) {
        QString note = QCoreApplication::translate("PlayFolder", "Vorbix plays in the folder %1: %2.")
                           .arg(folder.path, folder.dataFolderFault);
        if (!folder.deliveredLists.isEmpty())
            note += QCoreApplication::translate("PlayFolder", " The word lists are read from %1.")
                        .arg(folder.deliveredLists);
        notes << note;
    }
    for (const QString& delivery : folder.newerDeliveries) {
        notes << QCoreApplication::translate(
                     "PlayFolder",
                     "A newer %1 came with the game: %2. Yours, in %3, differs from the one delivered "
                     "before, so it is kept.")
                     .arg(QFileInfo(delivery).fileName(), delivery, folder.path);
    }
    return notes;
}

// The delivered settings choose the English list; a player who starts in
// French or Spanish is given the list of his language.
std::uint8_t wordListOfLanguage(const QString& language)
{
    if (language == QLatin1String("fr")) return 2;
    if (language == QLatin1String("es")) return 3;
    return 1;
}

bool chooseWordListOfLanguage(const QString& folder, const QString& language)
{
    const QString path = dataFilePath(folder, SettingsFileName);
    Settings settings = readSettingsFile(path).value_or(startupDefaults);
    settings.wordListChoice = wordListOfLanguage(language);
    return writeSettings(settings, path);
}

}  // namespace

PlayFolder preparePlayFolder(const QString& current, const QString& delivered, const std::optional<QString>& playerData)
{
    if (holdsChosenWordList(current)) return {current, {}, {}, {}};
    if (!playerData)
        return stayInCurrent(current, delivered,
                             QCoreApplication::translate("PlayFolder", "no home folder is set (HOME)"));
    if (const QString reason = makeFolder(*playerData); !reason.isEmpty()) {
        return stayInCurrent(current, delivered,
                             QCoreApplication::translate("PlayFolder", "the data folder %1 can not be made (%2)")
                                 .arg(*playerData, reason));
    }
    const bool firstStart = !QFileInfo::exists(dataFilePath(*playerData, SettingsFileName));
    return {*playerData, {}, {}, deliverFiles(delivered, *playerData), firstStart};
}

std::optional<QString> playerDataFolder()
{
    // A relative XDG_DATA_HOME is invalid and ignored; without a home folder
    // there is no data folder at all, rather than one under the root.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome)) return QDir::cleanPath(dataHome + QStringLiteral("/vorbix"));
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) return std::nullopt;
    return QDir::cleanPath(home + QStringLiteral("/.local/share/vorbix"));
}

PlayFolder enterPlayFolder(const QString& deliveredRelativeToProgram)
{
    const QString delivered =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(deliveredRelativeToProgram));
    PlayFolder folder = preparePlayFolder(QDir::currentPath(), delivered, playerDataFolder());
    QDir::setCurrent(folder.path);
    return folder;
}

void usePlayFolder(Program& program, const PlayFolder& folder)
{
    program.deliveredLists = folder.deliveredLists;
    program.startUpNotes = playFolderNotes(folder);
    if (folder.firstStart && !chooseWordListOfLanguage(folder.path, interfaceLanguage()))
        program.startUpNotes << QCoreApplication::translate("PlayFolder", "The file ''Option.ret'' can not be written.");
}

}  // namespace vorbix
