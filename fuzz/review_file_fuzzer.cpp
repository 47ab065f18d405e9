// The reader of the reviews' file: any bytes give the review kept for a saved
// game or one reason on one line, never a crash; a review read holds only
// values a game can have, and kept again reads back equal.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <variant>

#include "fuzz_check.h"
#include "model/square.h"
#include "model/tiles.h"
#include "storage/review_file.h"

using namespace vorbix;

namespace {

// The saved game the seed corpus keeps a review for.
const QByteArray SavedGame = "saved game";

void checkValues(const KeptReview& review)
{
    FUZZ_CHECK(!review.fromTurn || *review.fromTurn >= 1);
    FUZZ_CHECK(review.lastPlay.size() <= 7);
    for (const int square : review.lastPlay) FUZZ_CHECK(isSquare(square));
    for (const KeptTurn& turn : review.turns) {
        FUZZ_CHECK(turn.turn >= 1 && turn.bag >= 0 && turn.bag <= TileCount && turn.points >= 0);
        FUZZ_CHECK(turn.board.size() == BoardSize * (BoardSize + 1) - 1 && turn.rack.size() <= 7);
        FUZZ_CHECK(turn.laid.size() <= 7 && !(turn.traded && !turn.laid.empty()));
        for (const KeptTile& tile : turn.laid) FUZZ_CHECK(isSquare(tile.square));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = parseKeptReview(input, SavedGame);
    if (const QString* reason = std::get_if<QString>(&read)) {
        FUZZ_CHECK(!reason->isEmpty() && !reason->contains(u'\n'));
        return 0;
    }
    const KeptReview& review = std::get<KeptReview>(read);
    checkValues(review);
    const QString path = QDir(folder.path()).filePath(ReviewFileName);
    FUZZ_CHECK(keepReview(path, SavedGame, review));
    const auto again = readKeptReview(path, SavedGame);
    FUZZ_CHECK(std::holds_alternative<KeptReview>(again) && std::get<KeptReview>(again) == review);
    return 0;
}
