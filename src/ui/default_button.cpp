#include "ui/default_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace vorbix {

bool isEnterKey(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

bool pressDefaultButton(const QKeyEvent* event, QAbstractButton* button)
{
    if (!isEnterKey(event) || !button->isEnabled()) return false;
    button->click();
    return true;
}

}  // namespace vorbix
