#include "ui/name_validator.h"

#include "model/player_names.h"

namespace vorbix {

QValidator::State NameValidator::validate(QString& input, int&) const
{
    // One blank for one character: the cursor keeps its place.
    input = withoutControlCharacters(input);
    return Acceptable;
}

}  // namespace vorbix
