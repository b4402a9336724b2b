#include "play/level_hints.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "play/board_geometry.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "session/form_timers.h"
#include "session/game_session.h"
#include "session/timing.h"
#include "window_kit/overlays.h"

namespace {

// Returns false when WaitAbort stopped the typing.
bool TypeLine(const std::string& line, int y) {
    const cSpriteBitmaps& font = Fonts[0];
    const int cellWidth = font.CellWidth();
    int pen = kHintPenX;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (IsSet(WaitAbort)) return false;
        Wait(30, true);
        const std::string_view glyph(line.data() + i, 1);
        {
            // The carried word stays on top of the text typed under it.
            const OverlayLift lift;
            DrawText(glyph, pen, y, BackBuffer.hDC(), 0);
        }
        // The glyph's cell lies within a cell width either side of the pen.
        CopyToWindow(pen - cellWidth, y, 2 * cellWidth + MeasureText(glyph, 0), font.CellHeight());
        pen += MeasureText(glyph, 0);
    }
    return true;
}

// The lowest line's glyph cells end here; below them the strip holds the grid's frame on a tall grid.
constexpr int kLowestBaseline = 400;

// Only the rows the lines were typed in go back to the board's backdrop.
void WipeHints() {
    const int height = std::min(kHintStripHeight, kLowestBaseline + Fonts[0].CellHeight() - kHintStripY);
    {
        const OverlayLift lift;
        BackBuffer.hDC().Blit(kHintStripX, kHintStripY, kHintStripWidth, height, BoardBackground.hDC(),
                              kHintStripX - kBoardAreaX, kHintStripY - kBoardAreaY);
    }
    CopyToWindow(kHintStripX, kHintStripY, kHintStripWidth, height);
}

}  // namespace

int HintDisplayMs() {
    if (!Puzzle.LevelHint3.empty()) return 12000;
    if (!Puzzle.LevelHint2.empty()) return 9000;
    return 6000;
}

void ShowLevelHints() {
    std::array<int, 3> baselines{380, 0, 0};
    if (!Puzzle.LevelHint3.empty()) {
        baselines = {360, 380, kLowestBaseline};
    } else if (!Puzzle.LevelHint2.empty()) {
        baselines = {369, 389, 0};
    }
    const std::array<const std::string*, 3> lines{&Puzzle.LevelHint1, &Puzzle.LevelHint2, &Puzzle.LevelHint3};
    for (std::size_t k = 0; k < lines.size() && baselines[k] != 0; ++k)
        if (!TypeLine(*lines[k], baselines[k])) return;
}

void tmrGame_Hints_Timer() {
    platform::Timer& timer = Timers().tmrGame_Hints;
    if (timer.Interval() == 1000) {
        ShowLevelHints();
        timer.SetInterval(HintDisplayMs());
        return;
    }
    WipeHints();
    timer.SetEnabled(false);
}
