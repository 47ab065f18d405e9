/*
 * Answers the dictionary window's "Look for" from the program's word list, or refuses with an
 * error box when no list is loaded.
 */
#include "game/words/dictionary_lookup.h"

#include <QCoreApplication>

#include "game/program/program.h"
#include "platform/platform.h"

namespace vorbix {

std::optional<DictionaryAnswer> lookUpTypedWord(Program& program, const QString& typed)
{
    if (program.wordListMissing) {
        program.platform.showMessage(
            {QCoreApplication::translate("DictionaryLookup", "No research is possible. No dictionary has been loaded."),
             QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
        // The busy state is cleared on the refusal too, so it is never left on.
        program.platform.setBusy(false);
        return std::nullopt;
    }
    // Busy only around the lookup itself, cleared again before the answer is returned.
    program.platform.setBusy(true);
    const DictionaryAnswer answer = answerFor(program.wordList, typed);
    program.platform.setBusy(false);
    return answer;
}

}  // namespace vorbix
