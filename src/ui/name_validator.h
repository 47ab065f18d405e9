#pragma once

#include <QValidator>

namespace vorbix {

// Keeps a name box to what a name may hold: every control character typed or
// pasted becomes a blank at once.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace vorbix
