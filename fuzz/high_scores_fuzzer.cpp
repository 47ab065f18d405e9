// The high-score loader: any table ranks at most thirty of its lines, leaves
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

// The ranked lines are lines of the table as it stood.
void checkRanked(const RankedHighScores& ranked, const QByteArray& input)
{
    FUZZ_CHECK(ranked.lines.size() <= ShownHighScores);
    FUZZ_CHECK(ranked.lines.size() <= ranked.linesRead);
    const QStringList had = splitTextLines(input);
    for (const QString& line : ranked.lines) FUZZ_CHECK(had.contains(line));
}

// A table cut back holds only lines it had, and listing it again changes nothing.
void checkCutBack(const QString& directory, const QString& path, const QByteArray& before,
                  const RankedHighScores& first)
{
    const QStringList kept = splitTextLines(contentsOf(path));
    const QStringList had = splitTextLines(before);
    FUZZ_CHECK(kept.size() == first.lines.size());
    for (const QString& line : kept) FUZZ_CHECK(had.contains(line));
    const HighScoreRead again = readHighScores(directory, GameMode::Training);
    FUZZ_CHECK(!again.failure);
    FUZZ_CHECK(again.ranked.lines == first.lines);
    FUZZ_CHECK(again.ranked.linesRead == first.lines.size());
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
    const RankedHighScores& ranked = read.ranked;
    checkRanked(ranked, input);
    if (ranked.linesRead > ShownHighScores)
        checkCutBack(folder.path(), path, input, ranked);
    else
        FUZZ_CHECK(contentsOf(path) == input);
    return 0;
}
