#include "model/player_names.h"

namespace vorbix {

QString firstCharacters(const QString& text, int count)
{
    int units = 0;
    for (int characters = 0; characters < count && units < text.size(); ++characters) {
        const bool pair = text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

QString playedName(const QString& typed) { return firstCharacters(typed, NameLength); }

}  // namespace vorbix
