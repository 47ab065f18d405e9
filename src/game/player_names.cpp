/*
 * Cuts a typed name to NameLength characters, counting a surrogate pair as one character.
 */
#include "game/player_names.h"

namespace vorbix {

QString playedName(const QString& typed)
{
    int units = 0;
    // Ten emoji of two UTF-16 units each stop the loop at 20 units; a lone high surrogate counts
    // as one unit.
    for (int characters = 0; characters < NameLength && units < typed.size(); ++characters) {
        const bool pair = typed[units].isHighSurrogate() && units + 1 < typed.size() && typed[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return typed.left(units);
}

}  // namespace vorbix
