#pragma once

#include <QWidget>

namespace vorbix {

// An invisible control that takes the keyboard focus after a command, so
// that no button keeps it.
class FocusSink : public QWidget {
public:
    explicit FocusSink(QWidget* parent);
};

}  // namespace vorbix
