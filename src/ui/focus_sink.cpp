/*
 * A zero-sized child that accepts strong focus, so it can hold the keyboard focus without being
 * seen.
 */
#include "ui/focus_sink.h"

namespace vorbix {

FocusSink::FocusSink(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FocusSink"));
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(0, 0, 0, 0);
}

}  // namespace vorbix
