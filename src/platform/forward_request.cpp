#include "platform/forward_request.h"

#include <algorithm>

namespace vorbix {

ForwardRequestReader::Verdict ForwardRequestReader::feed(QByteArrayView bytes)
{
    // Only the bytes still needed are looked at: with "for" matched, wanted() is 5, so a 10-byte
    // piece has its first 5 checked. After a verdict wanted() is 0 and feed returns it unchanged.
    for (const char byte : bytes.first(std::min(bytes.size(), wanted()))) {
        if (byte != ForwardRequest[matched]) return state = Verdict::Refused;
        if (++matched == ForwardRequest.size()) state = Verdict::Forward;
    }
    return state;
}

qsizetype ForwardRequestReader::wanted() const
{
    return state == Verdict::Waiting ? ForwardRequest.size() - matched : 0;
}

}  // namespace vorbix
