#pragma once

#include <QSize>

class QTreeWidget;
class QWidget;

namespace vorbix {

// The width the list needs to show every column whole, its columns sized to
// their contents, its frame and vertical scroll bar counted.
int wholeColumnsWidth(QTreeWidget* list);

// The window given the size it wants, as far as nine tenths of its screen
// allow, and put in the middle of the screen.
void fitInScreenMiddle(QWidget* window, QSize wanted);

}  // namespace vorbix
