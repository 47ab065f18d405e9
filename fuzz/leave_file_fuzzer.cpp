// The leave file reader: any bytes give a model or a reason, never a crash;
// a model read is written back to the very same bytes, every value in range,
// and the bytes give a model for one list at most, the one they name.
#include <QByteArray>

#include <cmath>
#include <variant>

#include "fuzz_check.h"
#include "storage/leave_file.h"

using namespace vorbix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    int models = 0;
    for (const int list : {1, 2, 3}) {
        const auto read = parseLeaveFile(input, list);
        if (const QString* reason = std::get_if<QString>(&read)) {
            FUZZ_CHECK(!reason->isEmpty());
            continue;
        }
        ++models;
        const LeaveModel& model = std::get<LeaveModel>(read);
        for (const float value : model.values) FUZZ_CHECK(std::isfinite(value) && std::fabs(value) <= 100);
        FUZZ_CHECK(leaveFileBytes(model, list) == input);
    }
    FUZZ_CHECK(models <= 1);
    return 0;
}
