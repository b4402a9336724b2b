#pragma once
// A small plot of scores drawn into a picture in the game's fonts: a framed area with a labelled value
// axis (zero, the top and the middle or the bottom below zero), points joined by lines where neighbours are
// both present, and labels under the first and the last place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

struct ScorePlot {
    int X = 0, Y = 0, Width = 0, Height = 0;     // the whole picture, labels included
    std::string Title;                           // above the plot, in the text font
    std::string ValueLabel;                      // what the values are, over the value axis
    std::string FirstLabel, LastLabel;           // under the first and the last place
    std::vector<std::optional<int32_t>> Values;  // one per place, left to right; empty places are gaps
};

// The value axis: from 0, or a round number below the lowest value when one is negative, to a round number
// (1, 2, 2.5 or 5 times a power of ten) at or above the highest; never an empty range.
struct PlotRange {
    int32_t Low = 0;
    int32_t High = 1;
};
PlotRange RangeOf(const std::vector<std::optional<int32_t>>& values);

void DrawScorePlot(platform::Canvas& dc, const ScorePlot& plot);
