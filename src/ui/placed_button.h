#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace vorbix {

// A push button of a window laid out in twips, named as the tests and the
// diagnostics find it.
QPushButton* placedButton(const QString& text, const QString& name, QWidget* parent, QRect twips);

}  // namespace vorbix
