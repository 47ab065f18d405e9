#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace vorbix {

// Where a play starts as GCG names it: rows are numbered 1 to 15 from the top
// and columns lettered A to O from the left, the reverse of the board's own
// names (row letter, column number). A play across names its row first
// ("8D"), a play down its column first ("D8").
struct GcgPlace {
    int square = 0;
    bool down = false;

    bool operator==(const GcgPlace&) const = default;
};

QString gcgPlaceText(const GcgPlace& place);
// None unless the text names a square of the board in either order.
std::optional<GcgPlace> parseGcgPlace(QStringView text);

}  // namespace vorbix
