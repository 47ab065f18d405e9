// The saved-game reader: any bytes give a whole game or a refusal, and a
// game written back is read again unchanged (averages keep two decimals, so
// the comparison starts from a game that has been written once).
#include <QByteArray>

#include "fuzz_check.h"
#include "storage/saved_game_file.h"
#include "storage/text_file.h"

using namespace vorbix;

namespace {

std::optional<SavedGame> parsed(const QStringList& lines)
{
    auto result = parseSavedGame(lines);
    if (auto* game = std::get_if<SavedGame>(&result)) return *game;
    return std::nullopt;
}

QStringList reread(const SavedGame& game)
{
    QByteArray text;
    for (const QString& line : savedGameLines(game)) text += line.toUtf8() + "\r\n";
    return splitTextLines(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<SavedGame> first = parsed(splitTextLines(input));
    if (!first) return 0;
    const std::optional<SavedGame> second = parsed(reread(*first));
    FUZZ_CHECK(second.has_value());
    FUZZ_CHECK(second->positions == first->positions);
    FUZZ_CHECK(second->history == first->history);
    const std::optional<SavedGame> third = parsed(reread(*second));
    FUZZ_CHECK(third.has_value());
    FUZZ_CHECK(*third == *second);
    return 0;
}
