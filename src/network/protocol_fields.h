#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "network/protocol_error.h"
#include "session/player_action.h"

// The checks of the fields of messages, and the reader that applies them.
namespace vorbix {

// 1 to 64 of A-Z, a-z, 0-9 and "-".
bool isGameId(const QString& text);
// The key of a game's invitation or of a seat: 32 hex digits, either case.
bool isHexKey(const QString& text);
// The name trimmed of blanks when it is one: 1 to 40 characters, none a control character.
std::optional<QString> playerName(const QString& text);

// What a string field must hold.
enum class TextRule {
    GameId,
    // Read in lower case.
    HexKey,
    // Read trimmed.
    Name,
    // A name, or "" for a seat nobody has taken.
    SeatName,
    // One of A to Z.
    Letter,
    // 0 to 7 of A-Z and "?".
    Rack,
    // 1 to 7 of A-Z and "?".
    Trade,
    // Any text: a reason, a word, a line of the history.
    Line,
};

// Reads the known fields of one message, keeping the first that is missing or
// wrong: a field read after it gives a blank value, and the message is refused
// with that failure. A path names a field inside the message, as "tiles[2].square".
class FieldReader {
public:
    explicit FieldReader(QJsonObject message) : message_(std::move(message)) {}

    const std::optional<ProtocolError>& failure() const { return failure_; }

    QJsonValue field(const QString& name) const { return message_.value(name); }
    int number(const QString& name, int low, int high) { return numberAt(field(name), name, low, high); }
    bool flag(const QString& name) { return flagAt(field(name), name); }
    QString text(const QString& name, TextRule rule) { return textAt(field(name), name, rule); }

    int numberAt(const QJsonValue& value, const QString& path, int low, int high);
    bool flagAt(const QJsonValue& value, const QString& path);
    QString textAt(const QJsonValue& value, const QString& path, TextRule rule);
    LaidTile tileAt(const QJsonValue& value, const QString& path);

    std::vector<LaidTile> tiles(const QString& name, qsizetype least, qsizetype most);
    QStringList texts(const QString& name, qsizetype least, qsizetype most, TextRule rule);
    // One value for each seat.
    std::array<int, 2> numberPair(const QString& name, int low, int high);
    std::array<bool, 2> flagPair(const QString& name);
    std::array<QString, 2> textPair(const QString& name, TextRule rule);

    // Fails at the path unless the condition holds.
    void require(bool condition, const QString& path, const QString& what);

private:
    // A list of least to most values, each read by readOne(value, path).
    template <typename ReadOne>
    auto list(const QString& name, qsizetype least, qsizetype most, ReadOne readOne)
    {
        std::vector<decltype(readOne(QJsonValue(), QString()))> values;
        const QJsonArray array = arrayAt(field(name), name, least, most);
        for (qsizetype at = 0; at < array.size() && !failure_; ++at)
            values.push_back(readOne(array[at], QStringLiteral("%1[%2]").arg(name).arg(at)));
        return values;
    }
    template <typename ReadOne>
    auto pair(const QString& name, ReadOne readOne)
    {
        const auto values = list(name, 2, 2, readOne);
        std::array<decltype(readOne(QJsonValue(), QString())), 2> both{};
        if (values.size() == 2) both = {values[0], values[1]};
        return both;
    }
    QJsonArray arrayAt(const QJsonValue& value, const QString& path, qsizetype least, qsizetype most);
    void fail(const QJsonValue& value, const QString& path, const QString& what);

    QJsonObject message_;
    std::optional<ProtocolError> failure_;
};

}  // namespace vorbix
