/*
 * Checks the leave file format through leaveFileBytes, parseLeaveFile and readLeaveFile: a model
 * written for each word list reads back equal, and damaged or foreign bytes are refused whole, the
 * refusal being a text with the reason. The cases edit the bytes by offset: the version byte sits
 * at offset 4, the header is 12 bytes, little-endian floats at offsets 16 and 20 are reported as
 * values 1 and 2, and the last 32 bytes are a SHA-256 sum, 3376 bytes in all.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <bit>
#include <variant>

#include "storage/leave_file.h"

using namespace vorbix;

namespace {

LeaveModel someModel()
{
    LeaveModel model;
    // Values run from -6.5 to 5.5 in steps of one, repeating every 13; all are exact in a float,
    // so equality holds after the round trip.
    for (int i = 0; i < LeaveModel::ValueCount; ++i) model.values[i] = static_cast<float>(i % 13) - 6.5f;
    return model;
}

// The bytes with their check sum made right again, as a writer of wrong values would leave them.
QByteArray resealed(QByteArray bytes)
{
    // Drops the old 32-byte SHA-256 sum and appends one over what is left, so a case gets past the
    // sum to the checks after it.
    bytes.chop(32);
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString refusal(const QByteArray& bytes, int wordListChoice = 1)
{
    const auto read = parseLeaveFile(bytes, wordListChoice);
    // An empty string means the bytes were accepted.
    return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
}

}  // namespace

TEST(LeaveFile, WhatIsWrittenReadsBack)
{
    for (const int list : {1, 2, 3}) {
        const QByteArray bytes = leaveFileBytes(someModel(), list);
        const auto read = parseLeaveFile(bytes, list);
        ASSERT_TRUE(std::holds_alternative<LeaveModel>(read));
        EXPECT_EQ(std::get<LeaveModel>(read), someModel());
    }
    EXPECT_EQ(leaveFileName(2), QStringLiteral("vorbix2.lev"));
}

// A damaged file is refused whole, with the reason.
TEST(LeaveFile, ADamagedFileIsRefused)
{
    const QByteArray good = leaveFileBytes(someModel(), 1);
    QByteArray flipped = good;
    // Not resealed, so only the check sum catches it.
    flipped[500] = static_cast<char>(flipped[500] ^ 0x10);
    QByteArray wrongVersion = good;
    wrongVersion[4] = 3;
    // As the files were before they named their list: the header without it.
    const QByteArray unnamed = resealed(QByteArray("VXLV\1\0\0\0", 8) + good.mid(12));
    QByteArray huge = good;
    // 1e6 as a little-endian float at offset 16; 0x7fc00000 at offset 20 is a NaN, refused as out
    // of range as well.
    qToLittleEndian(std::bit_cast<quint32>(1e6f), huge.data() + 16);
    QByteArray notANumber = good;
    qToLittleEndian(0x7fc00000u, notANumber.data() + 20);
    struct Case {
        const char* shows;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "it holds 0 bytes where it should hold 3376"},
        {"cut short", good.left(good.size() - 1), "it holds 3375 bytes where it should hold 3376"},
        {"another file", resealed(QByteArray("PK\3\4") + good.mid(4)), "it is not a file of leave values"},
        {"another version", resealed(wrongVersion), "it is of version 3, not 2"},
        {"a file naming no list", unnamed, "it is of version 1, not 2"},
        {"the French values", leaveFileBytes(someModel(), 2), "it holds the values of word list 2, not of list 1"},
        {"a flipped bit", flipped, "it is damaged: its check sum does not match"},
        {"a value out of range", resealed(huge), "value 1 is out of range"},
        {"not a number", resealed(notANumber), "value 2 is out of range"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(refusal(row.bytes), QString::fromLatin1(row.reason));
    }
}

// A file of another size is refused with its size, and read no further than a
// leave file's: a large file costs no memory.
TEST(LeaveFile, AFileOfAnotherSizeIsRefusedWithItsSize)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vorbix1.lev"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(leaveFileBytes(someModel(), 1));
    ASSERT_TRUE(file.resize(52 << 20));
    file.close();
    const auto read = readLeaveFile(path, 1);
    ASSERT_TRUE(std::holds_alternative<QString>(read));
    EXPECT_EQ(std::get<QString>(read), QStringLiteral("it holds 54525952 bytes where it should hold 3376"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(leaveFileBytes(someModel(), 1));
    file.close();
    EXPECT_TRUE(std::holds_alternative<LeaveModel>(readLeaveFile(path, 1)));
}
