/*
 * Draws the hall-of-fame screen's two tables and the plaque between them into BackBuffer, copying
 * each changed area to the window. SaveHofEmptyPictures must run while BackBuffer still shows the
 * bare backdrop, since BlankHofPanels and DrawHofTableName restore from those saved pictures.
 * Draw_HoF_Tables blanks both panels, then draws one row of both tables per step, with a wait
 * before each row, and stops early when a wait is aborted.
 */
#include "halloffame/hof_tables.h"

#include <cmath>
#include <string>

#include "engine/game_math.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "render/form_pictures.h"
#include "render/graphics.h"
#include "session/screen_state.h"
#include "session/timing.h"

namespace {

constexpr int kFirstRowY = 146;
// Row r's text top is 146 + 21 * r, so row 4 stands at 230.
constexpr int kRowStep = 21;
// Room kept free left of the level column's centre (three digits and a gap).
constexpr int kLevelGap = 20;

struct TableColumns {
    int RankCentre;  // ranks 1..5; one pixel further right from rank 6
    int NameLeft;
    int LevelCentre;
    int ScoreRight;
};
// Left table's columns, then the right table's, indexed like tables[t].
constexpr std::array<TableColumns, kHofTables> kColumns{{{68, 82, 203, 281}, {526, 540, 660, 739}}};

int Centred(const std::string& text, int centre) {
    // Half the text width is taken from the centre and rounded half to even: width 15 at centre 68
    // gives 60.5, drawn at 60.
    return RoundHalfEven(centre - MeasureText(text, 0) / 2.0);
}

// A name too wide for its column is cut and ends in an ellipsis, so it never runs into the level.
std::string FittedName(const std::string& name, int maxWidth) {
    if (MeasureText(name, 0) <= maxWidth) return name;
    const std::string ellipsis = "\x85";
    std::string cut = name;
    while (!cut.empty() && MeasureText(cut + ellipsis, 0) > maxWidth) cut.pop_back();
    return cut + ellipsis;
}

void DrawCellText(const std::string& text, int x, int y) { DrawText(text, x, y, BackBuffer.hDC(), 0); }

void DrawRow(HallOfFameTables& tables, int row) {
    const int y = kFirstRowY + kRowStep * row;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TableColumns& c = kColumns[t];
        HallOfFameEntry& entry = tables[t][static_cast<std::size_t>(row)];
        const std::string rank = std::to_string(row + 1);
        DrawCellText(rank, Centred(rank, c.RankCentre + (row >= 5 ? 1 : 0)), y);
        const std::string name = TrimmedEntryName(entry);
        SetEntryName(entry, name);
        // A place nobody holds yet shows only its number.
        if (name.empty() && entry.Level == 0 && entry.Score == 0) continue;
        // The name may use the space up to the level column less the gap: 203 - 20 - 82 gives 101
        // pixels in the left table.
        DrawCellText(FittedName(name, c.LevelCentre - kLevelGap - c.NameLeft), c.NameLeft, y);
        const std::string level = std::to_string(entry.Level);
        DrawCellText(level, Centred(level, c.LevelCentre), y);
        const std::string score = std::to_string(entry.Score);
        // Right-aligned: the left edge is ScoreRight minus the score's width.
        DrawCellText(score, c.ScoreRight - MeasureText(score, 0), y);
    }
    // One strip across both panels, as tall as a text line.
    CopyToWindow(kHofPanelX, y, kHofRightPanelX + kHofPanelWidth - kHofPanelX, Fonts[0].CellHeight());
}

}  // namespace

void SaveHofEmptyPictures() {
    // Only the left panel's area is saved; BlankHofPanels draws this one picture at both panel
    // positions.
    HofEmpty.Panel.CreateAtSize(kHofPanelWidth, kHofPanelHeight);
    HofEmpty.Panel.hDC().Blit(0, 0, kHofPanelWidth, kHofPanelHeight, BackBuffer.hDC(), kHofPanelX,
                              kHofPanelY);
    HofEmpty.Plaque.CreateAtSize(kHofPlaqueWidth, kHofPlaqueHeight);
    HofEmpty.Plaque.hDC().Blit(0, 0, kHofPlaqueWidth, kHofPlaqueHeight, BackBuffer.hDC(), kHofPlaqueX,
                               kHofPlaqueY);
}

void BlankHofPanels() {
    for (int x : {kHofPanelX, kHofRightPanelX}) {
        HofEmpty.Panel.RenderBitmap(BackBuffer.hDC(), x, kHofPanelY, platform::Rop::Copy);
        CopyToWindow(x, kHofPanelY, kHofPanelWidth, kHofPanelHeight);
    }
}

void DrawHofTableName(const std::string& name) {
    platform::Canvas& stage = BackBuffer.hDC();
    // The bare plaque is restored first, so a shorter name leaves no trace of the previous one.
    stage.Blit(kHofPlaqueX, kHofPlaqueY, kHofPlaqueWidth, kHofPlaqueHeight, HofEmpty.Plaque.hDC(), 0, 0);
    // Centred across the plaque by the text's width, and down it by the font's cell height.
    const int x = kHofPlaqueX + RoundHalfEven((kHofPlaqueWidth - MeasureText(name, kHofPlaqueFont)) / 2.0);
    const int y = kHofPlaqueY + (kHofPlaqueHeight - Fonts[kHofPlaqueFont].CellHeight()) / 2;
    DrawText(name, x, y, stage, kHofPlaqueFont);
    CopyToWindow(kHofPlaqueX, kHofPlaqueY, kHofPlaqueWidth, kHofPlaqueHeight);
}

void Draw_HoF_Tables(HallOfFameTables& tables) {
    BlankHofPanels();
    for (int row = 0; row < kHofPlaces; ++row) {
        // Each row waits 50 ms first, unless a deactivation is pending, in which case rows are
        // drawn without pause.
        if (!DeactivatePending) Wait(50, true);
        DrawRow(tables, row);
        // An aborted wait leaves the remaining rows undrawn and skips the final full-window copy.
        // With a deactivation pending, the loop runs to the end.
        if (WaitAbort == kTrue && !DeactivatePending) return;
    }
    CopyToWindow(0, 0, platform::Window::kWidth, platform::Window::kHeight);
}
