/*
 * Builds a self-signed host certificate with OpenSSL and checks that a stored certificate and key
 * belong together. makeSelfSignedCertificate generates a P-256 key, fills a new X509 through the
 * set helpers (serial, validity, names, public key, end-entity constraint), signs it, and writes
 * the certificate and the key to PEM through memory BIOs. isMatchingPair reads both PEM texts back
 * and lets OpenSSL compare the key with the certificate. Each OpenSSL object is held by a
 * unique_ptr whose deleter is the matching free function, so every early return releases what was
 * built so far.
 */
#include "network/self_signed_certificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace vorbix {

namespace {

// A deleter that calls the OpenSSL free function given as its template argument, so one template
// serves every owned type below.
template <auto free>
struct Freer {
    template <typename T>
    void operator()(T* object) const { free(object); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509_free>>;
using Number = std::unique_ptr<BIGNUM, Freer<BN_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION_free>>;
using Memory = std::unique_ptr<BIO, Freer<BIO_free>>;

constexpr int serialBytes = 16;
constexpr long daysValid = 20 * 365 + 5;  // twenty years, their leap days included

// The 16 random bytes are read by BN_bin2bn as one unsigned big-endian number and copied into the
// certificate's own serial field; a failing random generator or conversion gives false.
bool setRandomSerial(X509* certificate)
{
    unsigned char bytes[serialBytes];
    if (RAND_bytes(bytes, serialBytes) != 1) return false;
    const Number serial(BN_bin2bn(bytes, serialBytes, nullptr));
    return serial && BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) != nullptr;
}

// notBefore becomes the current time (0 seconds offset), and notAfter becomes daysValid days after
// now.
bool setValidity(X509* certificate)
{
    return X509_gmtime_adj(X509_getm_notBefore(certificate), 0) != nullptr
        && X509_time_adj_ex(X509_getm_notAfter(certificate), daysValid, 0, nullptr) != nullptr;
}

// Subject and issuer get the same name, the subject's; the -1 length lets OpenSSL measure the text
// up to its terminator.
bool setNames(X509* certificate)
{
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto commonName = reinterpret_cast<const unsigned char*>("Vorbix host");
    return X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, commonName, -1, -1, 0) == 1
        && X509_set_issuer_name(certificate, name) == 1;
}

// Marked as no authority: the certificate vouches for this host only.
bool setEndEntity(X509* certificate)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, matching the self-issued name set
    // before.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Extension constraints(X509V3_EXT_conf_nid(nullptr, &context, NID_basic_constraints, "critical,CA:FALSE"));
    return constraints && X509_add_ext(certificate, constraints.get(), -1) == 1;
}

// The public key must be set before signing, and signing comes last because any later change would
// break the signature; a failure at any step returns null, and the half-built certificate is
// freed.
Certificate signedCertificate(EVP_PKEY* key)
{
    Certificate certificate(X509_new());
    if (!certificate || X509_set_version(certificate.get(), X509_VERSION_3) != 1) return nullptr;
    if (!setRandomSerial(certificate.get()) || !setValidity(certificate.get()) || !setNames(certificate.get()))
        return nullptr;
    if (X509_set_pubkey(certificate.get(), key) != 1 || !setEndEntity(certificate.get())) return nullptr;
    if (X509_sign(certificate.get(), key, EVP_sha256()) == 0) return nullptr;
    return certificate;
}

// BIO_get_mem_data hands out a pointer into the BIO's own buffer; QByteArray copies those bytes
// before the caller frees the BIO. An empty or failed buffer gives nothing.
std::optional<QByteArray> memoryBytes(BIO* memory)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory, &data);
    if (size <= 0) return std::nullopt;
    return QByteArray(data, size);
}

std::optional<QByteArray> certificatePem(X509* certificate)
{
    const Memory memory(BIO_new(BIO_s_mem()));
    if (!memory || PEM_write_bio_X509(memory.get(), certificate) != 1) return std::nullopt;
    return memoryBytes(memory.get());
}

std::optional<QByteArray> keyPem(EVP_PKEY* key)
{
    const Memory memory(BIO_new(BIO_s_mem()));
    // With a null cipher the key is written without encryption.
    if (!memory || PEM_write_bio_PrivateKey(memory.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return std::nullopt;
    return memoryBytes(memory.get());
}

// A key file is never encrypted: no pass phrase is asked for, on a terminal or elsewhere.
int noPassPhrase(char*, int, int, void*) { return 0; }

// BIO_new_mem_buf reads straight from the array's buffer, so the array must outlive the returned
// BIO.
Memory readMemory(const QByteArray& bytes) { return Memory(BIO_new_mem_buf(bytes.constData(), int(bytes.size()))); }

}  // namespace

std::optional<PemPair> makeSelfSignedCertificate()
{
    const Key key(EVP_EC_gen("P-256"));
    if (!key) return std::nullopt;
    const Certificate certificate = signedCertificate(key.get());
    if (!certificate) return std::nullopt;
    // Both PEM texts are written before either is checked; one failure discards the whole pair.
    std::optional<QByteArray> certificateText = certificatePem(certificate.get());
    std::optional<QByteArray> keyText = keyPem(key.get());
    if (!certificateText || !keyText) return std::nullopt;
    return PemPair{*certificateText, *keyText};
}

bool isMatchingPair(const PemPair& pair)
{
    const Memory certificateMemory = readMemory(pair.certificate);
    const Memory keyMemory = readMemory(pair.key);
    if (!certificateMemory || !keyMemory) return false;
    const Certificate certificate(PEM_read_bio_X509(certificateMemory.get(), nullptr, noPassPhrase, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyMemory.get(), nullptr, noPassPhrase, nullptr));
    // X509_check_private_key compares the certificate's public key with the private key; a null
    // from either read makes the pair unmatched.
    const bool matching = certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
    // A failed read leaves its reasons queued, where a later TLS call of this thread would find them.
    ERR_clear_error();
    return matching;
}

}  // namespace vorbix
