#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

#include "model/gcg_game.h"

// GCG, the plain-text format in which programs of this kind of game exchange
// recorded games: pragma lines beginning with "#", and one line a turn.
namespace vorbix {

// A file larger than this is no game: it is refused before it is read whole.
constexpr qint64 MaxGcgBytes = 1 << 20;

// Why a file is no GCG game: the first bad line, counted from 1, and the reason.
struct GcgFailure {
    int line = 0;
    QString reason;

    bool operator==(const GcgFailure&) const = default;
};

QString gcgText(const GcgGame& game);
std::variant<GcgGame, GcgFailure> parseGcg(const QByteArray& bytes);
// Line 0 when the file cannot be opened.
std::variant<GcgGame, GcgFailure> readGcg(const QString& path);

}  // namespace vorbix
