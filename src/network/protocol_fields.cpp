/*
 * Checks the fields of incoming JSON messages. Each FieldReader reader takes a value and its path
 * and returns the value when it keeps its rule. Otherwise fail() records a bad-field error, and
 * the reader returns a neutral value such as 0, false, an empty string or an empty list, so
 * reading can go on. fail() keeps only the first error, so that error names the first field that
 * broke its rule. underRule() applies a TextRule and ruleText() words it for the reason.
 */
#include "network/protocol_fields.h"

#include <algorithm>
#include <cmath>

#include "model/game_state.h"
#include "model/square.h"

namespace vorbix {

namespace {

constexpr qsizetype MostGameIdLength = 64;
constexpr qsizetype HexKeyLength = 32;
constexpr qsizetype MostNameLength = 40;

// ASCII only: an accented capital is not a capital here.
bool isCapital(QChar c) { return c >= u'A' && c <= u'Z'; }

bool isRackLetter(QChar c) { return isCapital(c) || c == u'?'; }

bool isRackText(const QString& text, qsizetype least)
{
    // least is 0 for a rack and 1 for a trade; RackSize bounds both.
    return text.size() >= least && text.size() <= RackSize && std::all_of(text.begin(), text.end(), isRackLetter);
}

bool hasControl(const QString& text)
{
    // Only category Cc counts: a tab or newline is refused, but a format character such as a
    // zero-width joiner is not.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The value a string gives under the rule, or none when it breaks it.
std::optional<QString> underRule(TextRule rule, const QString& text)
{
    switch (rule) {
        case TextRule::GameId: return isGameId(text) ? std::optional(text) : std::nullopt;
        case TextRule::HexKey: return isHexKey(text) ? std::optional(text.toLower()) : std::nullopt;
        case TextRule::Name: return playerName(text);
        // An empty seat name stays empty; any other must be a player name and comes back trimmed.
        case TextRule::SeatName: return text.isEmpty() ? std::optional(text) : playerName(text);
        // Example: Q passes; q, QU and ? do not.
        case TextRule::Letter: return text.size() == 1 && isCapital(text[0]) ? std::optional(text) : std::nullopt;
        case TextRule::Rack: return isRackText(text, 0) ? std::optional(text) : std::nullopt;
        case TextRule::Trade: return isRackText(text, 1) ? std::optional(text) : std::nullopt;
        // Only a string with an unpaired surrogate fails.
        case TextRule::Line: return text.isValidUtf16() ? std::optional(text) : std::nullopt;
    }
    return std::nullopt;
}

QString ruleText(TextRule rule)
{
    switch (rule) {
        case TextRule::GameId: return QStringLiteral("1 to 64 of A-Z, a-z, 0-9 and -");
        case TextRule::HexKey: return QStringLiteral("32 hex digits");
        case TextRule::Name: return QStringLiteral("a name of 1 to 40 characters, none a control character");
        case TextRule::SeatName:
            return QStringLiteral("\"\" or a name of 1 to 40 characters, none a control character");
        case TextRule::Letter: return QStringLiteral("one letter from A to Z");
        case TextRule::Rack: return QStringLiteral("0 to 7 of A-Z and ?");
        case TextRule::Trade: return QStringLiteral("1 to 7 of A-Z and ?");
        case TextRule::Line: return QStringLiteral("a string");
    }
    return QStringLiteral("a string");
}

}  // namespace

bool isGameId(const QString& text)
{
    // ASCII letters, digits and hyphens, 1 to 64 of them, as in an invitation's game name.
    return !text.isEmpty() && text.size() <= MostGameIdLength && std::all_of(text.begin(), text.end(), [](QChar c) {
        return isCapital(c) || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

bool isHexKey(const QString& text)
{
    return text.size() == HexKeyLength && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
           });
}

std::optional<QString> playerName(const QString& text)
{
    const QString name = text.trimmed();
    // The length is counted in code points: 40 characters outside the Basic Multilingual Plane
    // take 80 UTF-16 units and still fit.
    const qsizetype length = name.toUcs4().size();
    if (length < 1 || length > MostNameLength || !name.isValidUtf16() || hasControl(name)) return std::nullopt;
    return name;
}

int FieldReader::numberAt(const QJsonValue& value, const QString& path, int low, int high)
{
    // NaN as the fallback fails every comparison, and isDouble() keeps out a numeric string.
    const double number = value.toDouble(std::nan(""));
    // Example, for 1 to 15: 3.0 fits, 3.5 fails the floor check and 16 fails the range.
    const bool fits = value.isDouble() && number >= low && number <= high && number == std::floor(number);
    if (!fits) fail(value, path, QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
    return fits ? static_cast<int>(number) : 0;
}

bool FieldReader::flagAt(const QJsonValue& value, const QString& path)
{
    if (!value.isBool()) fail(value, path, QStringLiteral("true or false"));
    // After a failure, a value that is not a boolean reads as false.
    return value.toBool();
}

QString FieldReader::textAt(const QJsonValue& value, const QString& path, TextRule rule)
{
    const std::optional<QString> text = value.isString() ? underRule(rule, value.toString()) : std::nullopt;
    if (!text) fail(value, path, ruleText(rule));
    return text.value_or(QString());
}

LaidTile FieldReader::tileAt(const QJsonValue& value, const QString& path)
{
    if (!value.isObject()) {
        fail(value, path, QStringLiteral("a tile: an object with square, letter and blank"));
        return {};
    }
    const QJsonObject tile = value.toObject();
    // All three fields are read even after one fails, each under its own path below the tile's.
    const int square = numberAt(tile[QStringLiteral("square")], path + QStringLiteral(".square"), 1, SquareCount);
    const QString letter = textAt(tile[QStringLiteral("letter")], path + QStringLiteral(".letter"), TextRule::Letter);
    const bool blank = flagAt(tile[QStringLiteral("blank")], path + QStringLiteral(".blank"));
    // A failed letter is empty and stored as char 0; a good one is A to Z, which fits in a char.
    return {square, letter.isEmpty() ? char(0) : static_cast<char>(letter[0].unicode()), blank};
}

std::vector<LaidTile> FieldReader::tiles(const QString& name, qsizetype least, qsizetype most)
{
    return list(name, least, most,
                [this](const QJsonValue& value, const QString& path) { return tileAt(value, path); });
}

QStringList FieldReader::texts(const QString& name, qsizetype least, qsizetype most, TextRule rule)
{
    const std::vector<QString> texts =
        list(name, least, most,
             [this, rule](const QJsonValue& value, const QString& path) { return textAt(value, path, rule); });
    return QStringList(texts.begin(), texts.end());
}

std::array<int, 2> FieldReader::numberPair(const QString& name, int low, int high)
{
    return pair(name, [this, low, high](const QJsonValue& value, const QString& path) {
        return numberAt(value, path, low, high);
    });
}

std::array<bool, 2> FieldReader::flagPair(const QString& name)
{
    return pair(name, [this](const QJsonValue& value, const QString& path) { return flagAt(value, path); });
}

std::array<QString, 2> FieldReader::textPair(const QString& name, TextRule rule)
{
    return pair(name, [this, rule](const QJsonValue& value, const QString& path) { return textAt(value, path, rule); });
}

void FieldReader::require(bool condition, const QString& path, const QString& what)
{
    // QJsonValue() is null, not undefined, so the reason names what is required rather than
    // calling the field missing.
    if (!condition) fail(QJsonValue(), path, what);
}

QJsonArray FieldReader::arrayAt(const QJsonValue& value, const QString& path, qsizetype least, qsizetype most)
{
    const QJsonArray array = value.toArray();
    // toArray() of a non-array is empty, so isArray() is checked as well.
    const bool fits = value.isArray() && array.size() >= least && array.size() <= most;
    if (!fits) {
        // Example: 1 and 7 give "a list of 1 to 7", while 2 and 2 give "a list of 2".
        const QString count = least == most ? QString::number(least) : QStringLiteral("%1 to %2").arg(least).arg(most);
        fail(value, path, QStringLiteral("a list of %1").arg(count));
    }
    return fits ? array : QJsonArray();
}

void FieldReader::fail(const QJsonValue& value, const QString& path, const QString& what)
{
    if (failure_) return;
    // A key missing from a QJsonObject reads as undefined, so it is reported as missing.
    const QString reason = value.isUndefined() ? QStringLiteral("\"%1\" is missing").arg(path)
                                               : QStringLiteral("\"%1\" must be %2").arg(path, what);
    failure_ = ProtocolError{ProtocolCode::BadField, reason};
}

}  // namespace vorbix
