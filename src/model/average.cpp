/*
 * Writes averages with two decimals and the system's decimal separator, and reads them back from
 * "," or "." or that separator, written "." as the files keep them.
 */
#include "model/average.h"

#include <QLocale>
#include <QRegularExpression>

namespace vorbix {

QString formatAverage(double value)
{
    // QString::number writes ".", which is swapped for the system's separator: 3.456 gives "3.46",
    // shown "3,46" where the separator is a comma.
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), decimalSeparator());
}

QString decimalSeparator() { return QLocale().decimalPoint(); }

std::optional<double> averageValue(const QString& text)
{
    // Once the separator is ".", only an optional minus, digits and an optional dot followed by
    // digits pass: "1,5" passes, "1." and ".5" do not.
    static const QRegularExpression Number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QString pointed = withDecimalPoint(text.trimmed());
    if (!Number.match(pointed).hasMatch()) return std::nullopt;
    return pointed.toDouble();
}

QString withDecimalPoint(const QString& average)
{
    const QString separators[] = {QStringLiteral(","), decimalSeparator()};
    // Tries each position in order and, at each, "," before the system's separator, so only the
    // first separator is replaced: "1,2,3" becomes "1.2,3".
    for (qsizetype at = 0; at < average.size(); ++at)
        for (const QString& separator : separators)
            if (QStringView(average).sliced(at).startsWith(separator))
                return QString(average).replace(at, separator.size(), QLatin1Char('.'));
    return average;
}

}  // namespace vorbix
