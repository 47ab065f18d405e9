// The settings reader: any bytes give a whole record or a refusal, and a
// record written back is read again unchanged.
#include <QByteArray>

#include "fuzz_check.h"
#include "storage/settings.h"
#include "storage/text_file.h"

using namespace vorbix;

namespace {

QByteArray fileText(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines) text += line.toUtf8() + "\r\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Settings> settings = parseSettings(splitTextLines(input));
    if (!settings) return 0;
    const std::optional<Settings> again = parseSettings(splitTextLines(fileText(settingsLines(*settings))));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *settings);
    return 0;
}
