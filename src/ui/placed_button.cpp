/*
 * Creates a push button as a child of the parent, names it, and places it at the twips rectangle
 * converted to pixels.
 */
#include "ui/placed_button.h"

#include <QPushButton>

#include "platform/twips.h"

namespace vorbix {

QPushButton* placedButton(const QString& text, const QString& name, QWidget* parent, QRect twips)
{
    auto* pressed = new QPushButton(text, parent);
    pressed->setObjectName(name);
    pressed->setGeometry(twipsRect(twips));
    return pressed;
}

}  // namespace vorbix
