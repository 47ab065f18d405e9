#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QtEndian>

#include <bit>
#include <variant>

#include "storage/leave_file.h"

using namespace vorbix;

namespace {

LeaveModel someModel()
{
    LeaveModel model;
    for (int i = 0; i < LeaveModel::ValueCount; ++i) model.values[i] = static_cast<float>(i % 13) - 6.5f;
    return model;
}

// The bytes with their check sum made right again, as a writer of wrong values would leave them.
QByteArray resealed(QByteArray bytes)
{
    bytes.chop(32);
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString refusal(const QByteArray& bytes)
{
    const auto read = parseLeaveFile(bytes);
    return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
}

}  // namespace

TEST(LeaveFile, WhatIsWrittenReadsBack)
{
    const QByteArray bytes = leaveFileBytes(someModel());
    const auto read = parseLeaveFile(bytes);
    ASSERT_TRUE(std::holds_alternative<LeaveModel>(read));
    EXPECT_EQ(std::get<LeaveModel>(read), someModel());
    EXPECT_EQ(leaveFileName(2), QStringLiteral("vorbix2.lev"));
}

// A damaged file is refused whole, with the reason.
TEST(LeaveFile, ADamagedFileIsRefused)
{
    const QByteArray good = leaveFileBytes(someModel());
    QByteArray flipped = good;
    flipped[500] = static_cast<char>(flipped[500] ^ 0x10);
    QByteArray wrongVersion = good;
    wrongVersion[4] = 2;
    QByteArray huge = good;
    qToLittleEndian(std::bit_cast<quint32>(1e6f), huge.data() + 12);
    QByteArray notANumber = good;
    qToLittleEndian(0x7fc00000u, notANumber.data() + 16);
    struct Case {
        const char* shows;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "it holds 0 bytes where it should hold 3372"},
        {"cut short", good.left(good.size() - 1), "it holds 3371 bytes where it should hold 3372"},
        {"another file", resealed(QByteArray("PK\3\4") + good.mid(4)), "it is not a file of leave values"},
        {"another version", resealed(wrongVersion), "it is of version 2, not 1"},
        {"a flipped bit", flipped, "it is damaged: its check sum does not match"},
        {"a value out of range", resealed(huge), "value 1 is out of range"},
        {"not a number", resealed(notANumber), "value 2 is out of range"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(refusal(row.bytes), QString::fromLatin1(row.reason));
    }
}
