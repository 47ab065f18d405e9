// The high-score loader: any table lists at most thirty ranked lines, leaves
// a table of thirty lines or fewer untouched, cuts a longer one back to lines
// it held, and a score added afterwards keeps every byte that was there.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "fuzz_check.h"
#include "storage/high_scores.h"
#include "storage/text_file.h"

using namespace vorbix;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

void checkListing(const HighScoreListing& listing)
{
    FUZZ_CHECK(listing.shown.size() <= ShownHighScores);
    FUZZ_CHECK(listing.shown.size() <= listing.linesRead);
    for (int rank = 1; rank <= listing.shown.size(); ++rank)
        FUZZ_CHECK(listing.shown[rank - 1].startsWith(QStringLiteral("%1  ").arg(rank, 3, 10, QLatin1Char('0'))));
}

// A table cut back holds only lines it had, and listing it again changes nothing.
void checkCutBack(const QString& directory, const QString& path, const QByteArray& before,
                  const HighScoreListing& first)
{
    const QStringList kept = splitTextLines(contentsOf(path));
    const QStringList had = splitTextLines(before);
    FUZZ_CHECK(kept.size() == first.shown.size());
    for (const QString& line : kept) FUZZ_CHECK(had.contains(line));
    const HighScoreRead again = readHighScores(directory, GameMode::Training);
    FUZZ_CHECK(!again.failure);
    FUZZ_CHECK(again.listing.shown == first.shown);
    FUZZ_CHECK(again.listing.linesRead == first.shown.size());
}

void checkAddedScore(const QString& directory, const QString& path, const QByteArray& before)
{
    const HighScoreEntry entry{QStringLiteral("Zoë"), QStringLiteral("123"), QStringLiteral("12.5"),
                               QStringLiteral("00:10:00"), QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    FUZZ_CHECK(addHighScore(directory, GameMode::Training, entry));
    QByteArray expected = before;
    if (!expected.isEmpty() && !expected.endsWith('\n')) expected += "\r\n";
    expected += highScoreLine(GameMode::Training, entry).toUtf8() + "\r\n";
    FUZZ_CHECK(contentsOf(path) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = highScorePath(folder.path(), GameMode::Training);

    writeFile(path, input);
    checkAddedScore(folder.path(), path, input);

    writeFile(path, input);
    const HighScoreRead read = readHighScores(folder.path(), GameMode::Training);
    FUZZ_CHECK(!read.failure);
    const HighScoreListing& listing = read.listing;
    checkListing(listing);
    if (listing.linesRead > ShownHighScores)
        checkCutBack(folder.path(), path, input, listing);
    else
        FUZZ_CHECK(contentsOf(path) == input);
    return 0;
}
