#pragma once

#include <QLineEdit>

namespace vorbix {

// A text box that selects its whole text when entered, so that typing replaces it.
class SelectAllLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace vorbix
