// The reader of GCG files: any bytes give a game or the first bad line with
// its reason, never a crash; a game read is written again into a text that
// reads back as the same game.
#include <QByteArray>

#include <variant>

#include "fuzz_check.h"
#include "model/square.h"
#include "storage/gcg_file.h"

using namespace vorbix;

namespace {

// The line numbers of the turns and of the lexicon are those of the text read.
GcgGame withoutLines(GcgGame game)
{
    game.lexiconLine = 0;
    for (GcgTurn& turn : game.turns) turn.line = 0;
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = parseGcg(input);
    if (const GcgFailure* failure = std::get_if<GcgFailure>(&read)) {
        FUZZ_CHECK(failure->line >= 1 && failure->line <= input.count('\n') + 1);
        FUZZ_CHECK(!failure->reason.isEmpty() && !failure->reason.contains(u'\n'));
        return 0;
    }
    const GcgGame& game = std::get<GcgGame>(read);
    FUZZ_CHECK(!game.players.empty() && game.players.size() <= 2);
    for (const GcgTurn& turn : game.turns) {
        FUZZ_CHECK(turn.rack.size() <= 7 && turn.tiles.size() <= 7);
        FUZZ_CHECK(turn.kind != GcgTurn::Kind::Play || isSquare(turn.place.square));
    }
    const auto again = parseGcg(gcgText(game).toUtf8());
    FUZZ_CHECK(std::holds_alternative<GcgGame>(again));
    FUZZ_CHECK(withoutLines(std::get<GcgGame>(again)) == withoutLines(game));
    return 0;
}
