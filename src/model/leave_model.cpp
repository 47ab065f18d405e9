/*
 * Sums each model term the leave has, times its weight; an empty leave has no terms and gives 0.
 */
#include "model/leave_model.h"

namespace vorbix {

double leaveValue(const LeaveModel& model, const LeaveCounts& leave)
{
    double value = 0;
    leaveTerms(leave, [&](int index, int weight) { value += static_cast<double>(model.values[index]) * weight; });
    return value;
}

}  // namespace vorbix
