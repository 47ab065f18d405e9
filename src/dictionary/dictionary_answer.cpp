#include "dictionary/dictionary_answer.h"

#include "dictionary/word_lookup.h"
#include "game/program.h"
#include "platform/platform.h"

namespace vorbix {

QString DictionaryAnswer::quotedWord() const { return QStringLiteral("'' ") + word + QStringLiteral(" ''"); }

QString DictionaryAnswer::verdict() const { return valid ? QStringLiteral("is valid") : QStringLiteral("is not valid"); }

QStringList DictionaryAnswer::lines() const { return {QStringLiteral("The word"), quotedWord(), verdict()}; }

std::optional<DictionaryAnswer> lookUpTypedWord(Program& program, const QString& typed)
{
    if (program.wordListMissing) {
        program.platform.showMessage({QStringLiteral("No research is possible. No dictionary has been loaded."),
                                      QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
        program.platform.setBusy(false);
        return std::nullopt;
    }
    program.platform.setBusy(true);
    DictionaryAnswer answer{typed.toUpper(), false};
    answer.valid = isWordValid(program.wordList, answer.word);
    program.platform.setBusy(false);
    return answer;
}

}  // namespace vorbix
