/*
 * Pins the limits on a predicted vertex count: warnings run from exactly 1,000,000 up to and
 * including 8,000,000, one more is refused, and so are infinity and NaN, which must not pass as
 * fine.
 */
#include "core/OutputBudget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvane {
namespace {

TEST(OutputBudgetTest, VerdictsByPredictedVertices) {
    struct Case {
        double vertices;
        OutputBudget::Verdict verdict;
    };
    using V = OutputBudget::Verdict;
    const Case cases[] = {{0, V::fine},         {999'999, V::fine},
                          {1'000'000, V::warn}, {8'000'000, V::warn},
                          {8'000'001, V::refuse}, {std::numeric_limits<double>::infinity(), V::refuse},
                          {std::nan(""), V::refuse}};
    for (const Case& c : cases) EXPECT_EQ(OutputBudget::judge(c.vertices), c.verdict) << c.vertices;
}

}  // namespace
}  // namespace morvane
