#pragma once

class QAbstractButton;
class QKeyEvent;

namespace vorbix {

bool isEnterKey(const QKeyEvent* event);

// Enter presses a window's default button while it is enabled; true when it did.
bool pressDefaultButton(const QKeyEvent* event, QAbstractButton* button);

}  // namespace vorbix
