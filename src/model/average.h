#pragma once

#include <QString>

namespace vorbix {

// Two decimals with the system's decimal separator ("0.00" or "0,00").
QString formatAverage(double value);

}  // namespace vorbix
