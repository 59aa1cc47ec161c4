/*
 * Sorts a predicted vertex count into three verdicts; without the finiteness test, NaN would come
 * out as fine.
 */
#include "core/OutputBudget.h"

#include <cmath>

namespace morvane {

OutputBudget::Verdict OutputBudget::judge(double predictedVertices) {
    if (!std::isfinite(predictedVertices) || predictedVertices > kMaxVertices) return Verdict::refuse;
    return predictedVertices >= kWarnVertices ? Verdict::warn : Verdict::fine;
}

}  // namespace morvane
