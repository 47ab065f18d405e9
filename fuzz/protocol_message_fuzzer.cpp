// The readers of the network's messages: any bytes give a message or the
// error that refuses them, never a crash; a message read is written again
// into a text that reads back as the same message.
#include <QByteArray>

#include <variant>

#include "fuzz_check.h"
#include "network/protocol_error.h"
#include "network/protocol_reader.h"
#include "network/protocol_writer.h"

using namespace vorbix;

namespace {

template <typename Message, typename Read>
void checkReader(const QByteArray& input, Read read)
{
    const auto result = read(input);
    if (const ProtocolError* error = std::get_if<ProtocolError>(&result)) {
        FUZZ_CHECK(isErrorCode(error->code) && !error->reason.isEmpty());
        return;
    }
    const Message& message = std::get<Message>(result);
    const QByteArray text = writeMessage(message);
    const auto again = read(text);
    FUZZ_CHECK(std::holds_alternative<Message>(again));
    FUZZ_CHECK(std::get<Message>(again) == message);
    FUZZ_CHECK(writeMessage(std::get<Message>(again)) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkReader<ClientMessage>(input, readClientMessage);
    checkReader<ServerMessage>(input, readServerMessage);
    return 0;
}
