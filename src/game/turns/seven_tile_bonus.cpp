#include "game/turns/seven_tile_bonus.h"

#include <QCoreApplication>

#include "game/program/program.h"
#include "model/line_break.h"
#include "platform/platform.h"
#include "session/word_scoring.h"

namespace vorbix {

namespace {

// The box congratulates the person; the computer's worvane is told on the info line once counted.
void announceBonus(Program& program, const QString& text)
{
    if (program.computerTurn.counting) {
        program.computerTurn.worvane = text;
        return;
    }
    program.platform.showMessage(
        {text + LineBreak + LineBreak +
             QCoreApplication::translate("WordScoring", "You just made a worvane. Congratulations !"),
         QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace

void applySevenTileBonus(Program& program, WordScore& score)
{
    for (const QString& text : addSevenTileBonus(score, program.settings.sevenTileBonus)) announceBonus(program, text);
}

}  // namespace vorbix
