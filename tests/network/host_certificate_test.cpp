/*
 * Tests loadOrMakeHostCertificate against temporary folders: a first call makes a certificate and
 * key pair, a later call in the same folder loads that pair back, and a pair that cannot be used
 * is moved aside under a stamped name before a new one is made. The helper madeIn turns a failure
 * into a recorded test failure and a default value, so each test can keep reading fields. Each
 * damage case is applied between a first and a second call, and the files kept aside are then
 * checked byte for byte against what the spoiled folder held.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "network/host_certificate.h"
#include "storage/text_file.h"

namespace vorbix {
namespace {

// Returns the certificate on success; on failure it records the reason with ADD_FAILURE, which
// lets the test go on, and returns a default HostCertificate so the caller still gets a value.
HostCertificate madeIn(const QString& folder)
{
    auto result = loadOrMakeHostCertificate(folder);
    if (const auto* made = std::get_if<HostCertificate>(&result)) return *made;
    ADD_FAILURE() << std::get<CertificateFailure>(result).reason.toStdString();
    return HostCertificate();
}

QString certificatePath(const QString& folder) { return QDir(folder).filePath(hostCertificateFileName); }
QString keyPath(const QString& folder) { return QDir(folder).filePath(hostKeyFileName); }

// A file that cannot be read counts as empty, which is how the damage test tells a removed file
// from a present one.
QByteArray bytesOf(const QString& path) { return readFileBytes(path).value_or(QByteArray()); }

TEST(HostCertificate, IsMadeOnceAndLoadedAgainWithTheSameFingerprint)
{
    QTemporaryDir root;
    // The folder is two levels below the temporary root and does not exist yet, so the first call
    // has to create it.
    const QString folder = root.filePath(QStringLiteral("data/vorbix"));
    const HostCertificate made = madeIn(folder);
    ASSERT_FALSE(made.certificate.isNull());
    EXPECT_TRUE(made.madeAnew);
    EXPECT_TRUE(made.keptAside.isEmpty());
    // 64 lowercase hex digits, that is 32 bytes written out, and equal to what fingerprintOf
    // computes from the certificate alone.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(made.fingerprint).hasMatch());
    EXPECT_EQ(made.fingerprint, fingerprintOf(made.certificate));

    const HostCertificate loaded = madeIn(folder);
    EXPECT_FALSE(loaded.madeAnew);
    EXPECT_EQ(loaded.fingerprint, made.fingerprint);
    EXPECT_EQ(loaded.key.toPem(), made.key.toPem());
    // Exactly the two files are left in the folder, with nothing kept aside and no other file from
    // writing them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList({QString(hostCertificateFileName), QString(hostKeyFileName)}));
}

TEST(HostCertificate, IsSelfSignedForTwentyYearsWithAnEllipticCurveKey)
{
    QTemporaryDir root;
    const HostCertificate made = madeIn(root.path());
    const QSslCertificate& certificate = made.certificate;
    EXPECT_EQ(certificate.subjectInfo(QSslCertificate::CommonName), QStringList{QStringLiteral("Vorbix host")});
    EXPECT_EQ(certificate.issuerDisplayName(), certificate.subjectDisplayName());
    EXPECT_TRUE(certificate.isSelfSigned());
    // version() gives the certificate version as text, so "3" is compared as a byte string.
    EXPECT_EQ(certificate.version(), QByteArray("3"));
    // Only the dates are compared, so the time of day at which validity starts and ends does not
    // matter.
    EXPECT_EQ(certificate.effectiveDate().addYears(20).date(), certificate.expiryDate().date());
    EXPECT_EQ(made.key.algorithm(), QSsl::Ec);
    EXPECT_EQ(made.key.length(), 256);

    QTemporaryDir other;
    // A pair made in another folder must carry a different serial number.
    EXPECT_NE(madeIn(other.path()).certificate.serialNumber(), certificate.serialNumber());
}

// Even when the process lets everyone read what it makes.
TEST(HostCertificate, KeyFileIsTheOwnersAlone)
{
    QTemporaryDir root;
    // With a mask of 0 no permission bits are taken away, so the 0600 checked below must come from
    // the code setting the mode itself; the old mask is restored before any assertion can end the
    // test.
    const mode_t before = ::umask(0);
    const HostCertificate made = madeIn(root.path());
    ::umask(before);
    // Only a freshly made key shows the mode given on creation, so a loaded one would prove
    // nothing.
    ASSERT_TRUE(made.madeAnew);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(keyPath(root.path())).constData(), &status), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// One way to spoil a made pair: a name for the trace and the step that changes the folder.
struct Damage {
    const char* name;
    std::function<void(const QString& folder)> apply;
};

// ASSERT inside a void helper only returns from the helper, so a failed write is recorded while
// the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(replaceFile(path, bytes)); }

// The two missing cases leave one file in the folder; the other three leave both files present.
const Damage damages[] = {
    {"certificate damaged", [](const QString& folder) { writeBytes(certificatePath(folder), "-----BEGIN CERT"); }},
    {"key damaged", [](const QString& folder) { writeBytes(keyPath(folder), QByteArray(300, 'x')); }},
    {"certificate missing", [](const QString& folder) { QFile::remove(certificatePath(folder)); }},
    {"key missing", [](const QString& folder) { QFile::remove(keyPath(folder)); }},
    {"key of another pair",
     [](const QString& folder) {
         // The other pair is made in its own folder, so its key is well formed but does not belong
         // to the certificate left in place.
         QTemporaryDir other;
         madeIn(other.path());
         writeBytes(keyPath(folder), bytesOf(keyPath(other.path())));
     }},
};

TEST(HostCertificate, UnreadablePairIsKeptAsideAndReplaced)
{
    const QRegularExpression asideName(QStringLiteral("^vorbix-host-(certificate|key)\\.pem\\.damaged-\\d{8}-\\d{4}$"));
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        QTemporaryDir root;
        const QString old = madeIn(root.path()).fingerprint;
        damage.apply(root.path());
        // The folder is read after the damage but before the second call, since that call moves
        // these files away.
        const QByteArray oldCertificate = bytesOf(certificatePath(root.path()));
        const QByteArray oldKey = bytesOf(keyPath(root.path()));

        const HostCertificate made = madeIn(root.path());
        EXPECT_TRUE(made.madeAnew);
        EXPECT_NE(made.fingerprint, old);
        // Files expected aside are the files still present: 2 when a file was damaged or the key
        // swapped, 1 when one file was removed.
        const int present = int(!oldCertificate.isEmpty()) + int(!oldKey.isEmpty());
        ASSERT_EQ(made.keptAside.size(), present);
        for (const QString& aside : made.keptAside) {
            EXPECT_TRUE(asideName.match(QFileInfo(aside).fileName()).hasMatch()) << aside.toStdString();
            // Which old file an aside copy came from is told by its name prefix.
            const bool isKey = QFileInfo(aside).fileName().startsWith(QStringLiteral("vorbix-host-key"));
            EXPECT_EQ(bytesOf(aside), isKey ? oldKey : oldCertificate);
        }
        // A third call must load the new pair rather than treat it as damaged again.
        const HostCertificate loaded = madeIn(root.path());
        EXPECT_FALSE(loaded.madeAnew);
        EXPECT_EQ(loaded.fingerprint, made.fingerprint);
    }
}

TEST(HostCertificate, PairsDamagedTwiceAreBothKept)
{
    QTemporaryDir root;
    QStringList kept;
    // Each round makes or loads a pair and spoils its certificate, so the next call keeps two
    // files aside: 2 rounds give 4 kept names, and the folder holds those 4 plus the live pair, 6
    // files.
    for (int round = 0; round < 2; ++round) {
        madeIn(root.path());
        writeBytes(certificatePath(root.path()), "damaged");
        kept << madeIn(root.path()).keptAside;
    }
    EXPECT_EQ(kept.size(), 4);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files).size(), 6);
    // The 4 names must still be 4 after removing duplicates, so the second set never took the
    // first set's names.
    kept.removeDuplicates();
    EXPECT_EQ(kept.size(), 4);
}

TEST(HostCertificate, FolderThatCannotBeMadeIsAFailure)
{
    QTemporaryDir root;
    // A plain file stands where a parent folder would have to be made, so the folder can never be
    // created.
    const QString file = root.filePath(QStringLiteral("a file"));
    writeBytes(file, "not a folder");
    const auto result = loadOrMakeHostCertificate(QDir(file).filePath(QStringLiteral("data")));
    ASSERT_TRUE(std::holds_alternative<CertificateFailure>(result));
    EXPECT_FALSE(std::get<CertificateFailure>(result).reason.isEmpty());
}

}  // namespace
}  // namespace vorbix
