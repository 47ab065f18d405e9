/*
 * Tests certificate pinning for WebSocket links over TLS, on both IPv4 and IPv6 loopback. One host
 * certificate, made once in a temporary folder, serves an EchoHost that counts its links, records
 * each text and sends it back with "echo: " in front. A Guest pins its socket to a fingerprint and
 * records whether the pin was confirmed or why it was refused. talk and refuse open a guest's
 * socket and run the event loop through waitUntil until it is confirmed, refused or closed. A
 * guest pinned to another certificate must be refused before the host counts a link, even with
 * peer checks turned off.
 */
#include <QHostAddress>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include "network/secure_link.h"
#include "wait_until.h"

namespace vorbix {
namespace {

// The exact reason a refused guest must report.
const QString notTheInvitations = QStringLiteral("The host's certificate is not the one of the invitation.");

HostCertificate madeCertificate()
{
    // The folder is removed when this returns, so only the returned certificate is used
    // afterwards.
    const QTemporaryDir folder;
    return std::get<HostCertificate>(loadOrMakeHostCertificate(folder.path()));
}

const HostCertificate& hostCertificate()
{
    // Made once per run and shared by every test and both address families.
    static const HostCertificate made = madeCertificate();
    return made;
}

const QString& otherFingerprint()
{
    // A second certificate made the same way; no host here serves it, so its fingerprint never
    // matches.
    static const QString fingerprint = madeCertificate().fingerprint;
    return fingerprint;
}

// A host that answers each text with the same text, marked.
class EchoHost {
public:
    EchoHost() : server_(QStringLiteral("echo"), QWebSocketServer::SecureMode)
    {
        server_.setSslConfiguration(hostTlsConfiguration(hostCertificate()));
        // server_ is the context, so the connection ends when the server is destroyed.
        QObject::connect(&server_, &QWebSocketServer::newConnection, &server_, [this] { take(); });
    }

    // Port 0 lets the system pick a free port, which url() reads back afterwards.
    bool listen(const QHostAddress& address) { return server_.listen(address, 0); }
    QString error() const { return server_.errorString(); }

    QUrl url() const
    {
        QUrl url;
        url.setScheme(QStringLiteral("wss"));
        url.setHost(server_.serverAddress().toString());
        url.setPort(server_.serverPort());
        url.setPath(QStringLiteral("/game"));
        return url;
    }

    int links = 0;
    QStringList heard;

private:
    void take()
    {
        // Each guest socket is parented to the server so that it is freed with it.
        QWebSocket* guest = server_.nextPendingConnection();
        guest->setParent(&server_);
        ++links;
        QObject::connect(guest, &QWebSocket::textMessageReceived, guest, [this, guest](const QString& text) {
            heard << text;
            guest->sendTextMessage(QStringLiteral("echo: ") + text);
        });
    }

    QWebSocketServer server_;
};

// A guest's socket pinned to a fingerprint, and what it was told.
struct Guest {
    explicit Guest(const QString& fingerprint, QSslSocket::PeerVerifyMode verify = QSslSocket::AutoVerifyPeer)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPeerVerifyMode(verify);
        socket.setSslConfiguration(configuration);
        // The first callback marks the pin as confirmed, and the second stores the reason for a
        // refusal.
        pinCertificate(socket, fingerprint, {[this] { confirmed = true; }, [this](const QString& reason) { refusal = reason; }});
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString& text) { heard << text; });
    }

    bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    bool confirmed = false;
    QString refusal;
    QStringList heard;
    QWebSocket socket;
};

class SecureLink : public testing::TestWithParam<QHostAddress::SpecialAddress> {
protected:
    void SetUp() override
    {
        // A missing IPv6 loopback skips the test rather than failing it, but any other listen
        // failure is a fault.
        if (host.listen(QHostAddress(GetParam()))) return;
        if (GetParam() == QHostAddress::LocalHostIPv6)
            GTEST_SKIP() << "this machine has no IPv6 loopback: " << host.error().toStdString();
        FAIL() << host.error().toStdString();
    }

    // A text goes to the host and its answer comes back.
    void talk(Guest& guest)
    {
        guest.socket.open(host.url());
        // Confirmation and refusal both end the wait, and the next assertion tells which one
        // happened.
        ASSERT_TRUE(waitUntil([&] { return guest.confirmed || !guest.refusal.isEmpty(); }));
        ASSERT_TRUE(guest.confirmed) << guest.refusal.toStdString();
        guest.socket.sendTextMessage(QStringLiteral("hello"));
        ASSERT_TRUE(waitUntil([&] { return !guest.heard.isEmpty(); }));
        EXPECT_EQ(guest.heard, QStringList{QStringLiteral("echo: hello")});
    }

    void refuse(Guest& guest)
    {
        guest.socket.open(host.url());
        // The wait also needs the socket closed, so a refusal that left the link open would time
        // out.
        ASSERT_TRUE(waitUntil([&] { return !guest.refusal.isEmpty() && guest.closed(); }));
        EXPECT_EQ(guest.refusal, notTheInvitations);
        EXPECT_FALSE(guest.confirmed);
    }

    EchoHost host;
};

TEST_P(SecureLink, TextsGoBothWaysToThePinnedHost)
{
    Guest guest(hostCertificate().fingerprint);
    talk(guest);
    EXPECT_EQ(host.heard, QStringList{QStringLiteral("hello")});
    EXPECT_EQ(host.links, 1);
    const QSsl::SslProtocol protocol = guest.socket.sslConfiguration().sessionProtocol();
    // The negotiated session must be TLS 1.2 or 1.3.
    EXPECT_TRUE(protocol == QSsl::TlsV1_2 || protocol == QSsl::TlsV1_3) << protocol;
}

// The refused guest leaves nothing at the host: the next one is its first link.
TEST_P(SecureLink, AnotherCertificateIsRefusedBeforeTheHostHasALink)
{
    Guest stranger(otherFingerprint());
    refuse(stranger);
    Guest friendly(hostCertificate().fingerprint);
    talk(friendly);
    EXPECT_EQ(host.links, 1);
    EXPECT_EQ(host.heard, QStringList{QStringLiteral("hello")});
}

// A guest whose checks raise no complaint still holds the host to the pin.
TEST_P(SecureLink, PinHoldsWithoutComplaintsToo)
{
    // VerifyNone silences the usual certificate checks, yet the pin alone must still refuse the
    // host.
    Guest stranger(otherFingerprint(), QSslSocket::VerifyNone);
    refuse(stranger);
    EXPECT_TRUE(host.heard.isEmpty());
    Guest friendly(hostCertificate().fingerprint, QSslSocket::VerifyNone);
    talk(friendly);
}

INSTANTIATE_TEST_SUITE_P(Loopback, SecureLink, testing::Values(QHostAddress::LocalHost, QHostAddress::LocalHostIPv6),
                         [](const auto& address) {
                             // Gives each instantiation a readable suffix in place of the enum's
                             // number.
                             return address.param == QHostAddress::LocalHost ? "Ipv4" : "Ipv6";
                         });

}  // namespace
}  // namespace vorbix
