#include "model/average.h"

#include <QLocale>

namespace vorbix {

QString formatAverage(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

}  // namespace vorbix
