#include "ui/select_all_line_edit.h"

#include <QTimer>

namespace vorbix {

void SelectAllLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A mouse click places the cursor after the focus arrives; select once it has.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

}  // namespace vorbix
