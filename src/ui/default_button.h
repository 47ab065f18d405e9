#pragma once

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace vorbix {

bool isEnterKey(const QKeyEvent* event);

// Enter presses a window's default button while it is enabled; true when it did.
bool pressDefaultButton(const QKeyEvent* event, QAbstractButton* button);

// Escape closes a secondary window as its close box would, wherever its focus is.
void closeOnEscape(QWidget* window);

}  // namespace vorbix
