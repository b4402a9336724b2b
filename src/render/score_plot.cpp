/*
 * Draws a labelled line plot of optional scores onto a canvas. RangeOf picks a round value axis
 * that always holds zero, and DrawScorePlot lays out title, value label, grid, axes, joined points
 * and end labels inside the ScorePlot's rectangle, placing values with yOf and places with xOf.
 */
#include "render/score_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/fonts.h"

namespace {

constexpr platform::Pixel kAxisColor = platform::Rgb(30, 84, 100);  // the teal of the headings
constexpr platform::Pixel kGridColor = platform::Rgb(206, 186, 146);
constexpr platform::Pixel kLineColor = platform::Rgb(70, 142, 154);
constexpr platform::Pixel kPointColor = platform::Rgb(150, 90, 20);
constexpr int kTitleHeight = 20;
constexpr int kLabelHeight = 14;
constexpr int kValueWidth = 46;  // room for the value axis' numbers

// The smallest of 1, 2, 2.5, 5 times a power of ten at or above value.
int64_t RoundUp(int64_t value) {
    // Candidates are step * power / 10, so with integer division the first decade gives 1, 2, 2,
    // 5; e.g. 37 passes 1..5 and 10, 20, 25, then returns 50.
    if (value <= 1) return 1;
    for (int64_t power = 1;; power *= 10) {
        for (const int64_t step : {10, 20, 25, 50})
            if (step * power / 10 >= value) return step * power / 10;
    }
}

void DrawLine(platform::Canvas& dc, int x0, int y0, int x1, int y1, platform::Pixel color) {
    // Integer Bresenham line with dy kept negative so one error term serves both axes; both end
    // points are set.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int error = dx + dy;;) {
        dc.SetPixel(x0, y0, color);
        if (x0 == x1 && y0 == y1) return;
        const int twice = 2 * error;
        if (twice >= dy) error += dy, x0 += sx;
        if (twice <= dx) error += dx, y0 += sy;
    }
}

void RightText(platform::Canvas& dc, const std::string& text, int right, int y) {
    DrawText(text, right - MeasureText(text, kSmallTextFont), y, dc, kSmallTextFont);
}

}  // namespace

PlotRange RangeOf(const std::vector<std::optional<int32_t>>& values) {
    // Starting both at 0 keeps zero inside the range; with no values the result is {0, 1}.
    int64_t low = 0, high = 0;
    for (const std::optional<int32_t>& value : values) {
        if (!value) continue;
        low = std::min<int64_t>(low, *value);
        high = std::max<int64_t>(high, *value);
    }
    const int64_t top = RoundUp(high);
    // Below zero at least a fifth of the top, so that the labels of zero and of the bottom stay apart.
    const int64_t bottom = low < 0 ? -RoundUp(std::max<int64_t>(-low, top / 5)) : 0;
    // RoundUp can pass the int32 range, e.g. a high near INT32_MAX rounds up to 2,500,000,000,
    // hence the clamp.
    return {static_cast<int32_t>(std::max<int64_t>(bottom, INT32_MIN)),
            static_cast<int32_t>(std::min<int64_t>(top, INT32_MAX))};
}

void DrawScorePlot(platform::Canvas& dc, const ScorePlot& plot) {
    DrawText(plot.Title, plot.X, plot.Y, dc, 0);
    const int left = plot.X + kValueWidth;
    const int top = plot.Y + kTitleHeight + kLabelHeight + 6;  // clear of the value label
    const int width = plot.Width - kValueWidth;
    const int height = plot.Height - kTitleHeight - 2 * kLabelHeight - 10;
    // Example: Height 200 puts bottom at Y + 181 and the place labels at Y + 185, whose 14 pixels
    // end on the picture's last row.
    const int bottom = top + height - 1;
    DrawText(plot.ValueLabel, plot.X, plot.Y + kTitleHeight, dc, kSmallTextFont);

    const PlotRange range = RangeOf(plot.Values);
    const double span = static_cast<double>(range.High) - range.Low;
    // Low maps to bottom and High to top; span is at least 1 as High >= 1 and Low <= 0. Range
    // 0..50 with height 101 puts 25 at bottom - 50.
    const auto yOf = [&](int64_t value) {
        return bottom -
               static_cast<int>(std::lround(static_cast<double>(value - range.Low) / span * (height - 1)));
    };
    // Zero, the top and between them the middle, or the bottom when it is below zero.
    const int64_t third = range.Low < 0 ? range.Low : range.High / 2;
    for (const int64_t value : {int64_t{0}, third, static_cast<int64_t>(range.High)}) {
        dc.Fill({left + 1, yOf(value), width - 1, 1}, kGridColor);
        RightText(dc, std::to_string(value), left - 4, yOf(value) - 6);
    }
    // When Low is 0 the zero line is the bottom axis drawn just below.
    if (range.Low < 0) dc.Fill({left + 1, yOf(0), width - 1, 1}, kAxisColor);  // the zero line
    dc.Fill({left, top, 1, height}, kAxisColor);
    dc.Fill({left, bottom, width, 1}, kAxisColor);

    const int places = static_cast<int>(plot.Values.size());
    const auto xOf = [&](int place) {
        // Places spread from left + 4 to left + width - 5; width 200 and five places put place 2
        // at left + 4 + 2 * 191 / 4 = left + 99.
        return places <= 1 ? left + width / 2 : left + 4 + place * (width - 9) / (places - 1);
    };
    for (int i = 0; i + 1 < places; ++i) {
        const auto& a = plot.Values[static_cast<std::size_t>(i)];
        const auto& b = plot.Values[static_cast<std::size_t>(i + 1)];
        // A missing value breaks the line on both sides, leaving a gap.
        if (a && b) DrawLine(dc, xOf(i), yOf(*a), xOf(i + 1), yOf(*b), kLineColor);
    }
    for (int i = 0; i < places; ++i)
        if (const auto& value = plot.Values[static_cast<std::size_t>(i)])
            dc.Fill({xOf(i) - 2, yOf(*value) - 2, 5, 5}, kPointColor);
    const int labelY = bottom + 4;
    DrawText(plot.FirstLabel, left, labelY, dc, kSmallTextFont);
    RightText(dc, plot.LastLabel, left + width, labelY);
}
