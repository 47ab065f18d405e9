#include "storage/leave_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace vorbix {

namespace {

constexpr char Magic[4] = {'V', 'X', 'L', 'V'};
// Version 1 named no list: it is refused, as no one can tell which list it was learned on.
constexpr quint32 Version = 2;
constexpr qsizetype HeaderSize = 16;
constexpr qsizetype HashSize = 32;
constexpr qsizetype FileSize = HeaderSize + LeaveModel::ValueCount * 4 + HashSize;
// No tile kept is worth more than this either way: a larger value is damage.
constexpr float LargestValue = 100;

void appendWord(QByteArray& bytes, quint32 word)
{
    char little[4];
    qToLittleEndian(word, little);
    bytes.append(little, 4);
}

quint32 wordAt(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

QByteArray hashOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QString sizeRefusal(qint64 size)
{
    // The count only chooses the wording's plural form.
    const int count = static_cast<int>(std::min<qint64>(size, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("LeaveFile", "it holds %1 bytes where it should hold %2", nullptr, count)
        .arg(size)
        .arg(FileSize);
}

}  // namespace

QString leaveFileName(int wordListChoice) { return QStringLiteral("vorbix%1.lev").arg(wordListChoice); }

QByteArray leaveFileBytes(const LeaveModel& model, int wordListChoice)
{
    QByteArray bytes(Magic, 4);
    appendWord(bytes, Version);
    appendWord(bytes, static_cast<quint32>(wordListChoice));
    appendWord(bytes, LeaveModel::ValueCount);
    for (const float value : model.values) appendWord(bytes, std::bit_cast<quint32>(value));
    return bytes + hashOf(bytes);
}

namespace {

// Another kind of file, or another version of this one, whatever its size.
std::optional<QString> headerRefusal(const QByteArray& bytes)
{
    if (bytes.size() < 8) return std::nullopt;
    if (std::memcmp(bytes.constData(), Magic, 4) != 0)
        return QCoreApplication::translate("LeaveFile", "it is not a file of leave values");
    if (wordAt(bytes, 4) != Version)
        return QCoreApplication::translate("LeaveFile", "it is of version %1, not %2").arg(wordAt(bytes, 4)).arg(Version);
    return std::nullopt;
}

// The first bytes of a file of `size` bytes.
std::variant<LeaveModel, QString> parseLeaveBytes(const QByteArray& bytes, qint64 size, int wordListChoice)
{
    if (std::optional<QString> refusal = headerRefusal(bytes)) return *refusal;
    if (size != FileSize || bytes.size() != FileSize) return sizeRefusal(size);
    if (wordAt(bytes, 12) != LeaveModel::ValueCount)
        return QCoreApplication::translate("LeaveFile", "it holds another number of values");
    const QByteArray body = bytes.left(FileSize - HashSize);
    if (hashOf(body) != bytes.right(HashSize))
        return QCoreApplication::translate("LeaveFile", "it is damaged: its check sum does not match");
    if (wordAt(bytes, 8) != static_cast<quint32>(wordListChoice))
        return QCoreApplication::translate("LeaveFile", "it holds the values of word list %1, not of list %2")
            .arg(wordAt(bytes, 8))
            .arg(wordListChoice);
    LeaveModel model;
    for (int i = 0; i < LeaveModel::ValueCount; ++i) {
        const float value = std::bit_cast<float>(wordAt(bytes, HeaderSize + 4 * i));
        if (!std::isfinite(value) || std::fabs(value) > LargestValue)
            return QCoreApplication::translate("LeaveFile", "value %1 is out of range").arg(i + 1);
        model.values[i] = value;
    }
    return model;
}

}  // namespace

std::variant<LeaveModel, QString> parseLeaveFile(const QByteArray& bytes, int wordListChoice)
{
    return parseLeaveBytes(bytes, bytes.size(), wordListChoice);
}

std::variant<LeaveModel, QString> readLeaveFile(const QString& path, int wordListChoice)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("LeaveFile", "it cannot be read: ") + file.errorString();
    // However large the file, no more than one byte past a leave file's size is read.
    return parseLeaveBytes(file.read(FileSize + 1), file.size(), wordListChoice);
}

}  // namespace vorbix
