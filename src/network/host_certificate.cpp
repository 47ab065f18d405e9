#include "network/host_certificate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <optional>

#include "network/self_signed_certificate.h"
#include "storage/text_file.h"

namespace vorbix {

namespace {

struct PairPaths {
    QString certificate;
    QString key;
};

PairPaths pairPaths(const QString& folder)
{
    const QDir directory(folder);
    return {directory.filePath(QString::fromLatin1(hostCertificateFileName)),
            directory.filePath(QString::fromLatin1(hostKeyFileName))};
}

std::optional<HostCertificate> hostCertificate(const PemPair& pair)
{
    if (!isMatchingPair(pair)) return std::nullopt;
    const QSslCertificate certificate(pair.certificate, QSsl::Pem);
    const QSslKey key(pair.key, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (certificate.isNull() || key.isNull()) return std::nullopt;
    return HostCertificate{certificate, key, fingerprintOf(certificate), false, {}};
}

std::optional<HostCertificate> readPair(const PairPaths& paths)
{
    const std::optional<QByteArray> certificate = readFileBytes(paths.certificate);
    const std::optional<QByteArray> key = readFileBytes(paths.key);
    if (!certificate || !key) return std::nullopt;
    return hostCertificate({*certificate, *key});
}

// A name beside the file that no file holds yet, dated to the minute.
QString asideName(const QString& path)
{
    const QString dated = path + QStringLiteral(".damaged-")
                        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm"));
    QString name = dated;
    for (int count = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++count)
        name = dated + QLatin1Char('-') + QString::number(count);
    return name;
}

// Renames the files that are there aside; the new names, or the one that could not be moved.
std::variant<QStringList, QString> keepAside(const PairPaths& paths)
{
    QStringList keptAside;
    for (const QString& path : {paths.certificate, paths.key}) {
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) continue;
        const QString aside = asideName(path);
        if (!QFile::rename(path, aside)) return path;
        keptAside << aside;
    }
    return keptAside;
}

// A temporary file is made readable and writable by its owner alone, whatever
// the umask; the key takes its name only once it is whole. QSaveFile would make
// it readable by all the umask lets read.
bool writeOwnerOnly(const QString& path, const QByteArray& bytes)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open()) return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) return false;
    // Once renamed it is the key, no longer a temporary file to remove.
    file.setAutoRemove(false);
    if (file.rename(path)) return true;
    file.remove();
    return false;
}

CertificateFailure failure(const QString& reason) { return {reason}; }

std::variant<HostCertificate, CertificateFailure> makePair(const PairPaths& paths, const QStringList& keptAside)
{
    const std::optional<PemPair> pair = makeSelfSignedCertificate();
    if (!pair) return failure(QStringLiteral("OpenSSL could not make a certificate"));
    std::optional<HostCertificate> made = hostCertificate(*pair);
    if (!made) return failure(QStringLiteral("The certificate made could not be read back"));
    if (!writeOwnerOnly(paths.key, pair->key)) return failure(QStringLiteral("Cannot write %1").arg(paths.key));
    if (!replaceFile(paths.certificate, pair->certificate)) {
        // A key alone would pass for a damaged pair at the next start.
        QFile::remove(paths.key);
        return failure(QStringLiteral("Cannot write %1").arg(paths.certificate));
    }
    made->madeAnew = true;
    made->keptAside = keptAside;
    return *made;
}

}  // namespace

std::variant<HostCertificate, CertificateFailure> loadOrMakeHostCertificate(const QString& folder)
{
    if (!QDir().mkpath(folder)) return failure(QStringLiteral("Cannot make the folder %1").arg(folder));
    const PairPaths paths = pairPaths(folder);
    if (std::optional<HostCertificate> kept = readPair(paths)) return *kept;
    const std::variant<QStringList, QString> aside = keepAside(paths);
    if (const QString* stuck = std::get_if<QString>(&aside))
        return failure(QStringLiteral("Cannot rename the unreadable %1 aside").arg(*stuck));
    return makePair(paths, std::get<QStringList>(aside));
}

QString fingerprintOf(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex());
}

}  // namespace vorbix
