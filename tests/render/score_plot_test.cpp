// The value axis of the statistics plots: round tops, room below zero, never an empty range.
#include "render/score_plot.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ScorePlot, RangeIsRoundAndHoldsEveryValue) {
    const struct {
        std::vector<std::optional<int32_t>> values;
        int32_t low, high;
    } cases[] = {
        {{}, 0, 1},
        {{std::nullopt, 0}, 0, 1},
        {{120, 130}, 0, 200},
        {{251}, 0, 500},
        {{900, std::nullopt, 60}, 0, 1000},
        {{-20, 330}, -100, 500},  // a fifth of the top below zero
        {{-900, 330}, -1000, 500},
        {{INT32_MAX, INT32_MIN}, INT32_MIN, INT32_MAX},
    };
    for (const auto& c : cases) {
        const PlotRange range = RangeOf(c.values);
        EXPECT_EQ(range.Low, c.low) << c.high;
        EXPECT_EQ(range.High, c.high) << c.low;
    }
}

}  // namespace
