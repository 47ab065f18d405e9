#include "network/secure_link.h"

#include <QCoreApplication>
#include <QSslError>

#include <algorithm>
#include <memory>

namespace vorbix {

namespace {

const char* const notPinned = QT_TRANSLATE_NOOP("SecureLink", "The host's certificate is not the one of the invitation.");

// The complaints a certificate made by the host for itself draws, which its
// pin answers. Not yet valid too: the guest's clock may run behind the host's,
// which made the certificate from its own now.
bool isSelfSignedComplaint(const QSslError& error)
{
    switch (error.error()) {
    case QSslError::SelfSignedCertificate:
    case QSslError::CertificateUntrusted:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::HostNameMismatch:
    case QSslError::CertificateNotYetValid:
        return true;
    default:
        return false;
    }
}

QString complaints(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors) texts << error.errorString();
    return texts.join(QStringLiteral("; "));
}

// Answers the socket's complaints about the host's certificate, and its opening.
class Pin {
public:
    Pin(QWebSocket& socket, const QString& fingerprint, PinOutcome outcome)
        : socket_(socket), fingerprint_(fingerprint), outcome_(std::move(outcome))
    {
    }

    void answer(const QList<QSslError>& errors)
    {
        if (!holds()) {
            refuse(QCoreApplication::translate("SecureLink", notPinned));
        } else if (!std::all_of(errors.begin(), errors.end(), isSelfSignedComplaint)) {
            refuse(QCoreApplication::translate("SecureLink", "The host's certificate could not be trusted: %1")
                       .arg(complaints(errors)));
        } else {
            // The socket keeps ignoring for its later openings: check() holds those to the pin.
            socket_.ignoreSslErrors();
        }
    }

    // A certificate that drew no complaint, one some authority vouches for,
    // must be the pinned one all the same.
    void check()
    {
        if (holds()) {
            if (outcome_.confirmed) outcome_.confirmed();
            return;
        }
        refuse(QCoreApplication::translate("SecureLink", notPinned));
    }

private:
    bool holds() const
    {
        const QSslCertificate certificate = socket_.sslConfiguration().peerCertificate();
        return !certificate.isNull() && fingerprintOf(certificate) == fingerprint_;
    }

    void refuse(const QString& reason)
    {
        socket_.abort();
        if (outcome_.refused) outcome_.refused(reason);
    }

    QWebSocket& socket_;
    const QString fingerprint_;
    const PinOutcome outcome_;
};

}  // namespace

QSslConfiguration hostTlsConfiguration(const HostCertificate& host)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(host.certificate);
    configuration.setPrivateKey(host.key);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    // A guest proves itself with the invitation's secret, not with a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

void pinCertificate(QWebSocket& socket, const QString& fingerprint, PinOutcome outcome)
{
    const auto pin = std::make_shared<Pin>(socket, fingerprint, std::move(outcome));
    QObject::connect(&socket, &QWebSocket::sslErrors, &socket,
                     [pin](const QList<QSslError>& errors) { pin->answer(errors); });
    QObject::connect(&socket, &QWebSocket::connected, &socket, [pin] { pin->check(); });
}

}  // namespace vorbix
