#pragma once

class QWidget;

namespace vorbix {

// Makes every label, button and check box of WINDOW show its whole text in the
// place the window gives it: where a translated text is longer than the
// English one, its font is made smaller as far as it needs (never the
// place larger). An English interface is left as it is drawn.
void fitTranslatedTexts(QWidget* window);

}  // namespace vorbix
