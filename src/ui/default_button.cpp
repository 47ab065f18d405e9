/*
 * Keyboard helpers for windows: Enter clicks a default button, Escape closes the window.
 */
#include "ui/default_button.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>

namespace vorbix {

// Return on the main keyboard and Enter on the keypad count alike.
bool isEnterKey(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

bool pressDefaultButton(const QKeyEvent* event, QAbstractButton* button)
{
    // A disabled button leaves the key unhandled, so the caller can pass it on.
    if (!isEnterKey(event) || !button->isEnabled()) return false;
    button->click();
    return true;
}

void closeOnEscape(QWidget* window)
{
    // Parented to the window, the shortcut is deleted with it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace vorbix
