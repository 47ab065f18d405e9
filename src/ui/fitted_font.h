#pragma once

#include <QFont>

class QLineEdit;
class QString;

namespace vorbix {

// A font sized in points, made smaller (never larger) as far as the text needs
// to fit the width in pixels.
QFont fontFittedTo(QFont font, const QString& text, int width);

// The pixels a line edit has for its text before it scrolls it.
int textRoomOf(const QLineEdit* box);

}  // namespace vorbix
