/*
 * Sizing helpers: one gives the width a tree list needs once its columns are resized to their
 * contents; the other sizes a window within its screen and centres it there.
 */
#include "ui/list_fitting.h"

#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

namespace vorbix {

int wholeColumnsWidth(QTreeWidget* list)
{
    int width = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < list->columnCount(); ++column) {
        list->resizeColumnToContents(column);
        width += list->columnWidth(column);
    }
    return width;
}

void fitInScreenMiddle(QWidget* window, QSize wanted)
{
    const QScreen* screen = window->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(), wanted);
    // With no screen the wanted size is kept as it is.
    window->resize(wanted.boundedTo(room.size() * 9 / 10));
    window->move(room.center() - window->rect().center());
}

}  // namespace vorbix
