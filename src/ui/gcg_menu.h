#pragma once

class QMenu;
class QWidget;

namespace vorbix {

struct Program;

// The games in GCG, the format other programs of the game read and write:
// "Save as GCG…", "Open GCG…" and "Continue GCG in Training…".
QMenu* makeGcgMenu(Program& program, QWidget* parent);

}  // namespace vorbix
