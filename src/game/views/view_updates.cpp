#include "game/views/view_updates.h"

#include "game/advice/best_plays_panel.h"
#include "game/program/program.h"
#include "game/views/game_view.h"

namespace vorbix {

void refreshView(Program& program)
{
    // First, so that the board is painted without an outline that a change of it took away.
    followBestPlays(program);
    if (program.view) program.view->displayChanged();
}

TimerId runLaterInGame(Program& program, int intervalMs, std::function<void()> work)
{
    const int serial = program.gameSerial;
    return runLater(program.platform, intervalMs, [&program, serial, work = std::move(work)] {
        if (program.game && program.gameSerial == serial) work();
    });
}

void moveFocusToSink(Program& program)
{
    if (program.view) program.view->moveFocusToSink();
}

}  // namespace vorbix
