/*
 * Runs a word finder search: the typed text is passed through plainLetters and upper-cased, the
 * player is asked a letter for each of up to two blanks written "?", and the words are found in
 * the program's word list. A refused blank letter or a missing list ends the search without a
 * result, yet the text to show is still returned. cutSearchText shortens a text to MaxSearchLength
 * characters with a warning.
 */
#include "game/words/word_finder_search.h"

#include <QCoreApplication>

#include "game/program/program.h"
#include "model/plain_letters.h"
#include "model/text_columns.h"
#include "platform/platform.h"

namespace vorbix {

namespace {

// The reason an answer is refused, empty when it is accepted: an empty answer, or one whose first
// character, upper-cased, is not A to Z; the rest of the answer is not checked.
QString messageOfBlank(const QString& answer)
{
    if (answer.isEmpty())
        return QCoreApplication::translate("WordFinderSearch", "You must give a letter value to the blank counter.");
    const QChar letter = answer.front().toUpper();
    if (letter < u'A' || letter > u'Z')
        return QCoreApplication::translate("WordFinderSearch", "The '' ") + letter +
               QCoreApplication::translate("WordFinderSearch", " '' value is not valid.");
    return {};
}

// Replaces the first two blanks by the letters the player gives; false when
// an answer is refused.
bool giveBlankLetters(Platform& platform, QString& text, bool& changed)
{
    // A third blank and any after it stay "?" in the text.
    for (int blank = 0; blank < 2; ++blank) {
        const qsizetype at = text.indexOf(u'?');
        // No blank left: the search goes on with what has been replaced so far.
        if (at < 0) return true;
        const QString answer = plainLetters(platform.askText(
            {QCoreApplication::translate("WordFinderSearch", "What letters do you want to give to the blank counter ?"),
             QStringLiteral("Vorbix"),
             {},
             {}}));
        const QString refusal = messageOfBlank(answer);
        if (!refusal.isEmpty()) {
            platform.showMessage({refusal, QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
            // Blanks replaced before this refusal stay replaced and changed stays set, so the
            // caller still shows them.
            return false;
        }
        // Only the first character of the answer replaces the "?": an answer "ab" gives A.
        text[at] = answer.front().toUpper();
        changed = true;
    }
    return true;
}

}  // namespace

FinderSearch searchWords(Program& program, const QString& typed)
{
    QString upper = plainLetters(typed).toUpper();
    bool changed = false;
    // changed is read after this call, which may have replaced blanks even when it returns false.
    const bool lettersGiven = giveBlankLetters(program.platform, upper, changed);
    // The upper-cased text is shown only when a blank was given a letter; otherwise the text stays
    // exactly as typed, so "ab" without a blank shows "ab".
    FinderSearch search{changed ? upper : typed, std::nullopt};
    if (!lettersGiven) return search;
    // The list is checked after the blank questions, so the player answers them even when no list
    // is loaded.
    if (program.wordListMissing) {
        program.platform.showMessage(
            {QCoreApplication::translate("WordFinderSearch", "The dictionary can not be loaded."),
             QStringLiteral("Vorbix"), MessageIcon::Error, MessageButtons::Ok});
        return search;
    }
    // Searches with the upper-cased text, its blanks replaced, even when shownText is the text as
    // typed.
    search.found = findWords(program.wordList, upper);
    return search;
}

QString cutSearchText(Program& program, const QString& typed)
{
    program.platform.showMessage(
        {QCoreApplication::translate("WordFinderSearch",
                                     "Researching is only possible for nine-letter or shorter words."),
         QStringLiteral("Vorbix"), MessageIcon::Warning, MessageButtons::Ok});
    // The warning is shown on every call; the caller decides when a text is too long.
    return firstCharacters(typed, MaxSearchLength);
}

}  // namespace vorbix
