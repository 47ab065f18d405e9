#pragma once

#include <QString>

#include <optional>

namespace vorbix {

// Two decimals with Latin digits and the system's decimal separator ("0.00",
// "0,00", "0٫00"), as the pattern "0.00" says.
QString formatAverage(double value);

// The system's decimal separator.
QString decimalSeparator();

// The number an average stands for, written with Latin digits and "," or "."
// or the system's decimal separator; nothing for any other text.
std::optional<double> averageValue(const QString& text);

// The average as the files store it: its first decimal separator ("," or the
// system's) written ".".
QString withDecimalPoint(const QString& average);

}  // namespace vorbix
