#pragma once

#include <QByteArray>

#include <optional>

namespace vorbix {

// A certificate and its private key, each in PEM.
struct PemPair {
    QByteArray certificate;
    QByteArray key;
};

// A new self-signed certificate for the host: an EC P-256 key, subject
// "Vorbix host", a random 128-bit serial, valid from now for 20 years, signed
// with SHA-256. Nothing when the library fails.
std::optional<PemPair> makeSelfSignedCertificate();

// Whether the pair reads as a certificate and a private key that belongs to it.
bool isMatchingPair(const PemPair& pair);

}  // namespace vorbix
