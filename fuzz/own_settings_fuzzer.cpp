// The readers of the program's own settings file: any bytes give each of them
// a value within its promises (a count of scoreless turns in its range, a
// window's place with a size, a language in lower case), and what one reads,
// written back, is read again unchanged.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzz_check.h"
#include "storage/own_settings.h"

using namespace vorbix;

namespace {

// The saved game, delivered file and window the corpus's entries are written for.
const QByteArray SavedGame = QByteArrayLiteral("a saved game");
const QString Delivered = QStringLiteral("vorbix1.ret");
const QString Window = QStringLiteral("FrmVorbix");

// A new name for every file: QSettings keeps what it read of a name it saw.
QString freshFile(const QTemporaryDir& folder)
{
    static int made = 0;
    return folder.filePath(QStringLiteral("vorbix%1.ini").arg(++made));
}

QString written(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = freshFile(folder);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

void checkReadAgain(const QString& path, const QTemporaryDir& folder)
{
    const QString back = freshFile(folder);
    const ComputerChoice choice = readComputerChoice(path);
    FUZZ_CHECK(writeComputerChoice(back, choice));
    FUZZ_CHECK(readComputerChoice(back) == choice);

    if (const std::optional<SavedGameComputer> computer = savedGameComputer(path, SavedGame)) {
        FUZZ_CHECK(computer->scorelessTurns >= 0 && computer->scorelessTurns <= 6);
        FUZZ_CHECK(rememberSavedGameComputer(back, SavedGame, *computer));
        FUZZ_CHECK(savedGameComputer(back, SavedGame) == computer);
    }

    const QByteArray checksum = deliveredChecksum(path, Delivered);
    FUZZ_CHECK(rememberDeliveredChecksum(back, Delivered, checksum));
    FUZZ_CHECK(deliveredChecksum(back, Delivered) == checksum);
    const QByteArray told = newerDeliveryTold(path, Delivered);
    FUZZ_CHECK(rememberNewerDeliveryTold(back, Delivered, told));
    FUZZ_CHECK(newerDeliveryTold(back, Delivered) == told);

    if (const std::optional<WindowPlace> place = readWindowPlace(path, Window)) {
        FUZZ_CHECK(place->geometry.isValid());
        FUZZ_CHECK(writeWindowPlace(back, Window, *place));
        FUZZ_CHECK(readWindowPlace(back, Window) == place);
    }

    const QString language = readInterfaceLanguage(path);
    FUZZ_CHECK(language == language.trimmed().toLower());
    QFile::remove(back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QString path =
        written(folder, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    checkReadAgain(path, folder);
    QFile::remove(path);
    return 0;
}
