#pragma once

#include "platform/platform.h"

class QWidget;

namespace vorbix {

// FrmDial1 or FrmDial2, centred on the screen and modal: the owner window is
// disabled until the dialog closes, while timers keep firing.
DialogChoice runGameDialog(const GameDialog& dialog, QWidget* owner);

}  // namespace vorbix
