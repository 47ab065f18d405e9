#pragma once

class QWidget;

namespace vorbix {

// Makes every label, button and check box of WINDOW show its whole text in the
// place the window gives it: where a translated text is longer than the
// English one, its font is made smaller as far as it needs (never the
// place larger). So is a text that the desktop's larger font makes a little
// wider than the enlarged layout holds. An English interface at the layout's
// own text size is left as it is drawn.
void fitTranslatedTexts(QWidget* window);
// The same in any language and at any text size: for a window drawn at a scale
// of its own, where text grows unevenly with its size.
void fitTexts(QWidget* window);

}  // namespace vorbix
