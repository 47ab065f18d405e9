#include <gtest/gtest.h>

#include "network/invitation.h"

namespace vorbix {
namespace {

// 32 hex digits, the 16 bytes of a secret.
const QString secretHex = QStringLiteral("00112233445566778899aabbccddeeff");
// 64 hex digits, the length a fingerprint must have.
const QString fingerprint = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
const QByteArray secret = QByteArray::fromHex(secretHex.toLatin1());

// The valid end of a line: #, the secret, a dot and the fingerprint, all in lowercase.
QString tail() { return QLatin1Char('#') + secretHex + QLatin1Char('.') + fingerprint; }

struct GoodCase {
    QString text;
    Invitation expected;
    QString canonical;  // the line the invitation writes back; the text itself when empty
};

// The edge values accepted: ports 1 and 65535, a 64-character game name, IPv6 hosts in brackets
// that are read without them, blanks and CR LF around the line that are dropped, and uppercase hex
// that is written back in lowercase.
const GoodCase goodCases[] = {
    {QStringLiteral("vorbix://192.168.1.20:5190/evening") + tail(),
     {QStringLiteral("192.168.1.20"), 5190, QStringLiteral("evening"), secret, fingerprint},
     {}},
    {QStringLiteral("vorbix://desk-2.home.example:1/A-b-9") + tail(),
     {QStringLiteral("desk-2.home.example"), 1, QStringLiteral("A-b-9"), secret, fingerprint},
     {}},
    {QStringLiteral("vorbix://[::1]:65535/g") + tail(), {QStringLiteral("::1"), 65535, QStringLiteral("g"), secret, fingerprint}, {}},
    {QStringLiteral("vorbix://[2001:db8::7:1]:443/") + QString(64, QLatin1Char('x')) + tail(),
     {QStringLiteral("2001:db8::7:1"), 443, QString(64, QLatin1Char('x')), secret, fingerprint},
     {}},
    {QStringLiteral("vorbix://0.0.0.255:80/g") + tail(), {QStringLiteral("0.0.0.255"), 80, QStringLiteral("g"), secret, fingerprint}, {}},
    {QStringLiteral(" \t vorbix://host:80/g") + tail() + QStringLiteral("\r\n"),
     {QStringLiteral("host"), 80, QStringLiteral("g"), secret, fingerprint},
     QStringLiteral("vorbix://host:80/g") + tail()},
    {QStringLiteral("vorbix://host:80/g#") + secretHex.toUpper() + QLatin1Char('.') + fingerprint.toUpper(),
     {QStringLiteral("host"), 80, QStringLiteral("g"), secret, fingerprint},
     QStringLiteral("vorbix://host:80/g") + tail()},
};

TEST(Invitation, GoodLinesAreReadAndWrittenBack)
{
    for (const GoodCase& good : goodCases) {
        SCOPED_TRACE(good.text.toStdString());
        const auto result = readInvitation(good.text);
        // The streamed reason is evaluated only when the assertion fails, so std::get is reached
        // only on a failure.
        ASSERT_TRUE(std::holds_alternative<Invitation>(result)) << std::get<InvitationFailure>(result).reason.toStdString();
        const Invitation& read = std::get<Invitation>(result);
        EXPECT_EQ(read, good.expected);
        // An empty canonical means the text must come back exactly as given.
        EXPECT_EQ(invitationText(read), good.canonical.isEmpty() ? good.text : good.canonical);
    }
}

TEST(Invitation, AnIpv6HostMakesTheRoundTrip)
{
    // newSecret gives the secret, so the round trip is checked on fresh bytes rather than the
    // fixed ones.
    const Invitation invitation{QStringLiteral("fd00::a:2"), 50000, QStringLiteral("game-1"), newSecret(), fingerprint};
    const QString text = invitationText(invitation);
    // The IPv6 host is written back in brackets so its colons are not read as the port's.
    EXPECT_TRUE(text.startsWith(QStringLiteral("vorbix://[fd00::a:2]:50000/game-1#"))) << text.toStdString();
    const auto read = readInvitation(text);
    ASSERT_TRUE(std::holds_alternative<Invitation>(read));
    EXPECT_EQ(std::get<Invitation>(read), invitation);
}

const QString notAnInvitation = QStringLiteral(
    "This is not an invitation: an invitation looks like vorbix://host:port/game#secret.fingerprint.");
const QString badHost = QStringLiteral("The invitation's host is neither an address nor a computer name.");
const QString badPort = QStringLiteral("The invitation's port is not a number from 1 to 65535.");
const QString badGame = QStringLiteral("The invitation's game name is not 1 to 64 letters (A to Z), digits or hyphens.");
const QString badSecret = QStringLiteral("The invitation's secret is not 32 hexadecimal digits.");
const QString badFingerprint = QStringLiteral("The invitation's certificate fingerprint is not 64 hexadecimal digits.");

struct BadCase {
    QString text;
    QString reason;
};

// Refused: a wrong or uppercase scheme, no port, no tail, no dot between secret and fingerprint,
// two lines at once; hosts that are empty, out of range, three-part, with a leading zero, a
// leading hyphen, an underscore, an empty label, 64 characters, an unbracketed IPv6, a zone, IPv4
// or a non-hex digit in brackets; ports empty, 0, 65536, with a leading zero or a plus; game names
// empty, 65 long, with an underscore, slash or accented letters; and secrets or fingerprints of
// the wrong length or with a non-hex digit.
const BadCase badCases[] = {
    {QString(), QStringLiteral("An invitation begins with vorbix://.")},
    {QStringLiteral("https://host:80/g") + tail(), QStringLiteral("An invitation begins with vorbix://.")},
    {QStringLiteral("VORBIX://host:80/g") + tail(), QStringLiteral("An invitation begins with vorbix://.")},
    {QStringLiteral("vorbix://host/g") + tail(), notAnInvitation},
    {QStringLiteral("vorbix://host:80/g"), notAnInvitation},
    {QStringLiteral("vorbix://host:80/g#") + secretHex + fingerprint, notAnInvitation},
    {QStringLiteral("vorbix://host:80/g") + tail() + QStringLiteral("\nvorbix://host:80/g") + tail(), notAnInvitation},
    {QStringLiteral("vorbix://:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://256.1.1.1:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://1.2.3:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://010.1.1.1:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://-host:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://ho_st:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://host..example:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://") + QString(64, QLatin1Char('a')) + QStringLiteral(":80/g") + tail(), badHost},
    {QStringLiteral("vorbix://::1:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://[::1%25lo]:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://[1.2.3.4]:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://[::g]:80/g") + tail(), badHost},
    {QStringLiteral("vorbix://host:/g") + tail(), badPort},
    {QStringLiteral("vorbix://host:0/g") + tail(), badPort},
    {QStringLiteral("vorbix://host:65536/g") + tail(), badPort},
    {QStringLiteral("vorbix://host:080/g") + tail(), badPort},
    {QStringLiteral("vorbix://host:+80/g") + tail(), badPort},
    {QStringLiteral("vorbix://host:80/") + tail(), badGame},
    {QStringLiteral("vorbix://host:80/") + QString(65, QLatin1Char('x')) + tail(), badGame},
    {QStringLiteral("vorbix://host:80/g_1") + tail(), badGame},
    {QStringLiteral("vorbix://host:80/g/h") + tail(), badGame},
    {QStringLiteral("vorbix://host:80/jeu-\u00e9t\u00e9") + tail(), badGame},
    {QStringLiteral("vorbix://host:80/g#") + secretHex.left(31) + QLatin1Char('.') + fingerprint, badSecret},
    {QStringLiteral("vorbix://host:80/g#") + secretHex + QStringLiteral("0.") + fingerprint, badSecret},
    {QStringLiteral("vorbix://host:80/g#") + secretHex.left(31) + QStringLiteral("g.") + fingerprint, badSecret},
    {QStringLiteral("vorbix://host:80/g#") + secretHex + QLatin1Char('.') + fingerprint.left(63), badFingerprint},
    {QStringLiteral("vorbix://host:80/g") + tail() + QLatin1Char('0'), badFingerprint},
    {QStringLiteral("vorbix://host:80/g") + tail() + QStringLiteral(" x"), badFingerprint},
    {QStringLiteral("vorbix://host:80/g") + tail() + QStringLiteral(".0"), badFingerprint},
};

TEST(Invitation, BadLinesAreRefusedWithTheirReason)
{
    for (const BadCase& bad : badCases) {
        SCOPED_TRACE(bad.text.toStdString());
        const auto result = readInvitation(bad.text);
        // Each bad line must fail, and its reason must match the expected text exactly.
        ASSERT_TRUE(std::holds_alternative<InvitationFailure>(result));
        EXPECT_EQ(std::get<InvitationFailure>(result).reason, bad.reason);
    }
}

TEST(Invitation, SecretsAreNewSixteenBytes)
{
    const QByteArray first = newSecret();
    EXPECT_EQ(first.size(), 16);
    // Two calls in a row must give different bytes, so a fixed result fails.
    EXPECT_NE(first, newSecret());
}

TEST(Invitation, SecretsAreTheSameOnlyWhenEveryByteIs)
{
    // last changes byte 15 and first byte 0, so a comparison that skips either end is caught.
    const QByteArray last = QByteArray(secret).replace(15, 1, "\x01");
    const QByteArray first = QByteArray(secret).replace(0, 1, "\x80");
    const struct {
        QByteArray a;
        QByteArray b;
        bool same;
    } cases[] = {
        {secret, QByteArray(secret), true}, {secret, last, false},         {secret, first, false},
        {secret, secret.left(15), false},    {secret.left(15), secret, false}, {QByteArray(), QByteArray(), false},
    };
    for (const auto& pair : cases) EXPECT_EQ(sameSecret(pair.a, pair.b), pair.same) << pair.a.toHex().toStdString();
}

}  // namespace
}  // namespace vorbix
