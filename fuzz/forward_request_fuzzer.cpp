// The reader of the running copy's socket: any bytes, in any pieces, give
// the request only when they begin with it, a refusal at the first byte that
// cannot belong to it, and never more than the request's bytes looked at.
#include <QByteArray>

#include <algorithm>

#include "fuzz_check.h"
#include "platform/forward_request.h"

using namespace vorbix;

namespace {

using Verdict = ForwardRequestReader::Verdict;

// What the whole of `sent` must give, however it comes: its first bytes decide.
Verdict expected(const QByteArray& sent)
{
    const qsizetype seen = std::min(sent.size(), ForwardRequest.size());
    if (sent.first(seen) != ForwardRequest.first(seen)) return Verdict::Refused;
    return seen == ForwardRequest.size() ? Verdict::Forward : Verdict::Waiting;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte cuts the rest into pieces of that many bytes, as a socket may deliver them.
    const qsizetype piece = std::max<qsizetype>(1, data[0]);
    const QByteArray sent(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    ForwardRequestReader reader;
    for (qsizetype at = 0; at < sent.size(); at += piece) {
        const Verdict before = reader.verdict();
        reader.feed(QByteArrayView(sent).sliced(at, std::min(piece, sent.size() - at)));
        if (before != Verdict::Waiting) FUZZ_CHECK(reader.verdict() == before);
    }
    FUZZ_CHECK(reader.verdict() == expected(sent));
    FUZZ_CHECK((reader.wanted() == 0) == (reader.verdict() != Verdict::Waiting));
    return 0;
}
