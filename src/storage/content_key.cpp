/*
 * Hashes the bytes with SHA-256 and returns the 64 lower-case hex characters.
 */
#include "storage/content_key.h"

#include <QCryptographicHash>

namespace vorbix {

QString contentKey(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}  // namespace vorbix
