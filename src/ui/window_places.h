#pragma once

#include <QObject>

namespace vorbix {

struct Program;

// Puts the main window and the secondary windows back where the player left
// them when they show, as long as a screen still holds them whole, and
// remembers their places when they hide. A window that has no place of its
// own, and none kept, opens beside the main window.
class WindowPlaces : public QObject {
public:
    WindowPlaces(Program& program, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Program& program;
};

}  // namespace vorbix
