#pragma once

class QWidget;

namespace vorbix {

// A box whose title is empty shows no caption. Qt hands the window system the
// program's name in place of an empty title; this takes it back, once the box
// has its native window.
void keepCaptionEmpty(QWidget* box);

}  // namespace vorbix
