/*
 * Writes and reads the one-line invitation. readInvitation() first checks the prefix and overall
 * shape with one expression. readFields() then checks each captured part against its own rule and
 * reports the first part that fails. newSecret() and sameSecret() make and compare the 16-byte
 * secret that the line carries in hexadecimal.
 */
#include "network/invitation.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <openssl/crypto.h>

#include <array>
#include <optional>

namespace vorbix {

namespace {

constexpr int secretBytes = 16;
constexpr int fingerprintDigits = 64;
constexpr int largestByte = 255;
constexpr int largestPort = 65535;

// These texts are only marked for translation here; refusal() translates them under the same
// Invitation context.
const char* const wrongBeginning = QT_TRANSLATE_NOOP("Invitation", "An invitation begins with vorbix://.");
const char* const wrongShape = QT_TRANSLATE_NOOP(
    "Invitation", "This is not an invitation: an invitation looks like vorbix://host:port/game#secret.fingerprint.");
const char* const wrongHost =
    QT_TRANSLATE_NOOP("Invitation", "The invitation's host is neither an address nor a computer name.");
const char* const wrongPort = QT_TRANSLATE_NOOP("Invitation", "The invitation's port is not a number from 1 to 65535.");
const char* const wrongGame = QT_TRANSLATE_NOOP(
    "Invitation", "The invitation's game name is not 1 to 64 letters (A to Z), digits or hyphens.");
const char* const wrongSecret = QT_TRANSLATE_NOOP("Invitation", "The invitation's secret is not 32 hexadecimal digits.");
const char* const wrongFingerprint =
    QT_TRANSLATE_NOOP("Invitation", "The invitation's certificate fingerprint is not 64 hexadecimal digits.");

InvitationFailure refusal(const char* reason) { return {QCoreApplication::translate("Invitation", reason)}; }

bool matchesWhole(const QString& text, const QRegularExpression& pattern) { return pattern.match(text).hasMatch(); }

// Four numbers from 0 to 255, without leading zeros, which some readers take for octal.
bool isIpv4Address(const QString& host)
{
    // 0, 7 and 255 pass; 01 fails the pattern, and 256 passes the pattern but fails the
    // comparison.
    static const QRegularExpression number(QStringLiteral("^(0|[1-9][0-9]{0,2})$"));
    const QStringList numbers = host.split(QLatin1Char('.'));
    if (numbers.size() != 4) return false;
    for (const QString& piece : numbers)
        if (!matchesWhole(piece, number) || piece.toInt() > largestByte) return false;
    return true;
}

// Labels of letters, digits and inner hyphens, 63 characters at most each, 253 in all.
bool isHostName(const QString& host)
{
    // The lookahead bounds the whole name at 253 characters; each label begins and ends with a
    // letter or digit, with at most 61 characters between.
    static const QRegularExpression name(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return matchesWhole(host, name);
}

// Without a zone: an invitation goes to another computer, whose interfaces have names of their own.
bool isIpv6Address(const QString& address)
{
    // Only hexadecimal digits, colons and dots pass, so an address with a zone is refused before
    // setAddress; a parsed IPv4 address fails the protocol check.
    static const QRegularExpression characters(QStringLiteral("^[0-9A-Fa-f:.]+$"));
    QHostAddress parsed;
    return matchesWhole(address, characters) && parsed.setAddress(address)
        && parsed.protocol() == QAbstractSocket::IPv6Protocol;
}

std::optional<QString> readHost(const QString& text)
{
    if (text.startsWith(QLatin1Char('['))) {
        // Example: [::1] gives ::1.
        const QString address = text.mid(1, text.size() - 2);
        if (text.endsWith(QLatin1Char(']')) && isIpv6Address(address)) return address;
        return std::nullopt;
    }
    static const QRegularExpression digitsAndDots(QStringLiteral("^[0-9.]+$"));
    // A host of digits and dots alone is meant as an address: never read as a name.
    if (matchesWhole(text, digitsAndDots)) return isIpv4Address(text) ? std::optional(text) : std::nullopt;
    return isHostName(text) ? std::optional(text) : std::nullopt;
}

std::optional<quint16> readPort(const QString& text)
{
    // At most five digits and no leading zero, so toInt() stays small; 0 fails the pattern and
    // 65536 to 99999 fail the comparison.
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,4}$"));
    if (!matchesWhole(text, number) || text.toInt() > largestPort) return std::nullopt;
    return quint16(text.toInt());
}

bool isGameName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    return matchesWhole(text, name);
}

// So many hexadecimal digits, in lower case.
std::optional<QString> readHex(const QString& text, int digits)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    // The pattern accepts any count of digits, the empty text included, so the length is checked
    // too.
    if (text.size() != digits || !matchesWhole(text, hex)) return std::nullopt;
    // Lower case, so a fingerprint typed in capitals still equals the one fingerprintOf gives.
    return text.toLower();
}

// The line's fields: host, port, game, secret, fingerprint.
std::variant<Invitation, InvitationFailure> readFields(const QRegularExpressionMatch& fields)
{
    // Every field is read first; the checks below then report the first failure in field order.
    const std::optional<QString> host = readHost(fields.captured(1));
    const std::optional<quint16> port = readPort(fields.captured(2));
    const QString game = fields.captured(3);
    const std::optional<QString> secret = readHex(fields.captured(4), 2 * secretBytes);
    const std::optional<QString> fingerprint = readHex(fields.captured(5), fingerprintDigits);
    if (!host) return refusal(wrongHost);
    if (!port) return refusal(wrongPort);
    if (!isGameName(game)) return refusal(wrongGame);
    if (!secret) return refusal(wrongSecret);
    if (!fingerprint) return refusal(wrongFingerprint);
    // The secret is kept as its 16 bytes, not as its hexadecimal text.
    return Invitation{*host, *port, game, QByteArray::fromHex(secret->toLatin1()), *fingerprint};
}

}  // namespace

QString invitationText(const Invitation& invitation)
{
    // Only an IPv6 host has a colon; the brackets keep its colons apart from the port's.
    const QString host = invitation.host.contains(QLatin1Char(':'))
                             ? QLatin1Char('[') + invitation.host + QLatin1Char(']')
                             : invitation.host;
    return QStringLiteral("vorbix://%1:%2/%3#%4.%5")
        .arg(host, QString::number(invitation.port), invitation.game,
             QString::fromLatin1(invitation.secret.toHex()), invitation.fingerprint);
}

std::variant<Invitation, InvitationFailure> readInvitation(const QString& text)
{
    const QString line = text.trimmed();
    if (!line.startsWith(QLatin1String("vorbix://"))) return refusal(wrongBeginning);
    // The port runs to the first slash, the game to #, the secret to the first dot and the
    // fingerprint to the end; empty parts still match and are refused by readFields() with their
    // own reason.
    static const QRegularExpression shape(
        QStringLiteral("^vorbix://(\\[[^\\]]*\\]|[^:/\\[\\]]*):([^/]*)/([^#]*)#([^.]*)\\.(.*)$"));
    const QRegularExpressionMatch fields = shape.match(line);
    if (!fields.hasMatch()) return refusal(wrongShape);
    return readFields(fields);
}

QByteArray newSecret()
{
    // Four 32-bit words make the 16 bytes; fillRange counts words, not bytes.
    std::array<quint32, secretBytes / sizeof(quint32)> words;
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return QByteArray(reinterpret_cast<const char*>(words.data()), secretBytes);
}

bool sameSecret(const QByteArray& a, const QByteArray& b)
{
    // An empty secret proves nothing, even against another empty one.
    if (a.size() != b.size() || a.isEmpty()) return false;
    // CRYPTO_memcmp takes a single length, hence the size check first; its time does not depend on
    // where the bytes differ.
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

}  // namespace vorbix
