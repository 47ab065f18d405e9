#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <variant>

namespace vorbix {

// The files of the pair, in the data folder.
inline constexpr char hostCertificateFileName[] = "vorbix-host-certificate.pem";
inline constexpr char hostKeyFileName[] = "vorbix-host-key.pem";

// The certificate the hosting program shows its guests, with its key.
struct HostCertificate {
    QSslCertificate certificate;
    QSslKey key;
    // The SHA-256 of the certificate, as fingerprintOf gives it.
    QString fingerprint;
    // This call made the pair: invitations sent before it no longer hold.
    bool madeAnew = false;
    // The files of an unreadable pair, renamed aside rather than deleted.
    QStringList keptAside;
};

// Why no pair could be had, in English, for an error report.
struct CertificateFailure {
    QString reason;
};

// The pair kept in the folder; a new one, written there, when there is none.
// A pair that cannot be read (damaged, not matching, one file missing) is
// renamed aside with a dated suffix and replaced.
std::variant<HostCertificate, CertificateFailure> loadOrMakeHostCertificate(const QString& folder);

// The SHA-256 of the certificate's DER: 64 lower-case hexadecimal digits.
QString fingerprintOf(const QSslCertificate& certificate);

}  // namespace vorbix
