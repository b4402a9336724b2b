// The hall-of-fame screen: hof.dat's tables drawn row by row into both panels, on the window and into
// BackBuffer, and hof.dat written at exit.
#include "halloffame/hof_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "halloffame/test_files.h"
#include "platform/window.h"
#include "render/fonts.h"
#include "render/form_pictures.h"
#include "render/graphics.h"
#include "render/screen_button_ids.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/screen_buttons.h"
#include "shell/shell_fixture.h"

using testing_support::ShellTest;

namespace {

// Screen points that the tests pass to ClickAt to open the hall of fame, select the Local tab and
// leave the game; each point must fall on its button.
constexpr int kHallOfFameX = 567 + 86, kHallOfFameY = 400 + 21;
constexpr int kLocalTabX = 49 + 60, kLocalTabY = 518 + 16;
constexpr int kExitX = 312 + 86, kExitY = 503 + 21;

// Fills every place of both tables. Place i gets the name "  Player i+1" with two leading spaces,
// level 100 - i and score 12345 - 700 i - 50 t. For example, table 1, place 2 holds level 98 and
// score 12345 - 1400 - 50 = 10895.
HallOfFameTables SampleTables() {
    HallOfFameTables tables{};
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (std::size_t i = 0; i < kHofPlaces; ++i) {
            HallOfFameEntry& e = tables[t][i];
            SetEntryName(e, "  Player " + std::to_string(i + 1));
            e.Level = static_cast<int32_t>(100 - i);
            e.Score = static_cast<int32_t>(12345 - 700 * i - 50 * t);
        }
    }
    SetEntryName(tables[0][3], "");                 // an empty name keeps its rank, level and score
    SetEntryName(tables[1][0], "Ren\xE9");          // a Windows-1252 letter
    // The default entry has an empty name and zero level and score, which Expected draws as a bare
    // rank number.
    tables[1][kHofPlaces - 1] = HallOfFameEntry{};  // a place nobody holds yet
    return tables;
}

// Returns the left x at which the text's middle falls on centre. Half-pixels go through nearbyint,
// which rounds halves to even in the default rounding mode. For example, a width of 15 at centre
// 68 gives 60.5, which becomes 60.
int CentredAt(const std::string& text, int centre) {
    return static_cast<int>(std::nearbyint(centre - MeasureText(text, 0) / 2.0));
}

// The hall of fame's backdrop as its file holds it.
const platform::Canvas& HofBackdrop() {
    // Static, so the picture is loaded on the first call only and then shared by every test in the
    // process.
    static cBitmap backdrop;
    if (backdrop.hDC().IsEmpty()) LoadFormPicture(backdrop, FormPicture::HallFame);
    return backdrop.hDC();
}

// The backdrop with the texts where the layout puts them.
platform::Canvas Expected(const HallOfFameTables& tables) {
    // Builds the reference screen. It copies the backdrop, then draws each row's texts with font
    // 0, using the left and right panel's column positions for tables 0 and 1.
    platform::Canvas expected;
    expected.Create(800, 600);
    expected.Blit(0, 0, 800, 600, HofBackdrop(), 0, 0);
    const int rankCentre[2] = {68, 526}, nameLeft[2] = {82, 540}, levelCentre[2] = {203, 660},
              scoreRight[2] = {281, 739};
    for (int t = 0; t < 2; ++t) {
        for (int r = 0; r < kHofPlaces; ++r) {
            const HallOfFameEntry& e = tables[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)];
            // Rows are 21 pixels apart from y 146, so row 14 sits at 440.
            const int y = 146 + 21 * r;
            const std::string rank = std::to_string(r + 1), level = std::to_string(e.Level),
                              score = std::to_string(e.Score);
            // Ranks 6 to 15 (r from 5 up) are centred one pixel further right than ranks 1 to 5.
            DrawText(rank, CentredAt(rank, rankCentre[t] + (r >= 5 ? 1 : 0)), y, expected, 0);
            // An empty place shows only its number, no level or score of 0.
            if (TrimmedEntryName(e).empty() && e.Level == 0 && e.Score == 0) continue;
            DrawText(TrimmedEntryName(e), nameLeft[t], y, expected, 0);
            DrawText(level, CentredAt(level, levelCentre[t]), y, expected, 0);
            // Scores are right-aligned: each starts its own width to the left of the column's
            // right edge.
            DrawText(score, scoreRight[t] - MeasureText(score, 0), y, expected, 0);
        }
    }
    return expected;
}

// Pixels of both panels (with the row above the panel where the first row's text starts) that differ.
int PanelDifferences(const platform::Canvas& a, const platform::Canvas& b) {
    // The count covers the left and right panels and one row above them. A count of 0 means the
    // panels match pixel for pixel.
    int differences = 0;
    for (int x0 : {kHofPanelX, kHofRightPanelX}) {
        for (int y = kHofPanelY - 1; y < kHofPanelY + kHofPanelHeight; ++y) {
            for (int x = x0; x < x0 + kHofPanelWidth; ++x)
                differences += a.GetPixel(x, y) != b.GetPixel(x, y);
        }
    }
    return differences;
}

class HofScreenTest : public ShellTest {
  protected:
    // hof.dat must be in place before StartGame so that the game reads these tables. Clicking the
    // hall-of-fame button then has to leave InHallOfFame set.
    void OpenHallOfFame() {
        testing_support::WriteBytes(home_.Path() / "data" / "korvane" / "hof.dat",
                                    EncodeHallOfFame(SampleTables()));
        StartGame();
        ClickAt(kHallOfFameX, kHallOfFameY, 6000);
        ASSERT_TRUE(InHallOfFame);
    }
};

TEST_F(HofScreenTest, OpeningDrawsBothLocalTablesOnTheParchment) {
    OpenHallOfFame();
    const platform::Canvas expected = Expected(SampleTables());
    // Guards the checks below: a result of 0 could not come from a screen that only shows the
    // backdrop.
    ASSERT_GT(PanelDifferences(expected, HofBackdrop()), 1000) << "the texts leave ink on the parchment";
    platform::Window& window = platform::MainWindow();
    // All three surfaces are compared: the window's screen, its persistent copy and BackBuffer.
    EXPECT_EQ(PanelDifferences(window.Screen(), expected), 0);
    EXPECT_EQ(PanelDifferences(window.Persistent(), expected), 0);
    EXPECT_EQ(PanelDifferences(BackBuffer.hDC(), expected), 0);
    EXPECT_EQ(TrimmedEntryName(HallOfFame.LocalHallOfFame[0][0]), "Player 1");
    // The file held "  Player 1". The first nine stored characters show that the leading spaces
    // were removed and padding follows the name.
    EXPECT_EQ(std::string(HallOfFame.LocalHallOfFame[0][0].Name.data(), 9), "Player 1 ")
        << "the trimmed name is kept at the start of its entry";
}

// The trophy's plaque names the table on screen: drawing that name there again changes nothing, another
// name would.
TEST_F(HofScreenTest, ThePlaqueNamesTheLocalTable) {
    OpenHallOfFame();
    // Copies the screen and draws name centred in the plaque rectangle with the plaque font. The
    // vertical offset uses integer division. The copy matches the screen pixel for pixel only if
    // that same name is already drawn there.
    const auto shows = [](const std::string& name) {
        const platform::Canvas& screen = platform::MainWindow().Screen();
        platform::Canvas copy;
        copy.Create(800, 600);
        copy.Blit(0, 0, 800, 600, screen, 0, 0);
        DrawText(
            name,
            kHofPlaqueX +
                static_cast<int>(std::nearbyint((kHofPlaqueWidth - MeasureText(name, kHofPlaqueFont)) / 2.0)),
            kHofPlaqueY + (kHofPlaqueHeight - Fonts[kHofPlaqueFont].CellHeight()) / 2, copy, kHofPlaqueFont);
        int differences = 0;
        for (int y = kHofPlaqueY; y < kHofPlaqueY + kHofPlaqueHeight; ++y)
            for (int x = kHofPlaqueX; x < kHofPlaqueX + kHofPlaqueWidth; ++x)
                differences += copy.GetPixel(x, y) != screen.GetPixel(x, y);
        return differences == 0;
    };
    EXPECT_TRUE(shows("Local"));
    EXPECT_FALSE(shows("Internet"));
}

TEST_F(HofScreenTest, LocalTabSelectsItselfAndDrawsTheTablesAgain) {
    OpenHallOfFame();
    platform::Window& window = platform::MainWindow();
    // Blackens the left panel on every surface, so only a redraw can bring the rows back.
    for (platform::Canvas* c : {&window.Screen(), &window.Persistent(), &BackBuffer.hDC()}) {
        c->Fill({kHofPanelX, kHofPanelY, kHofPanelWidth, kHofPanelHeight}, platform::kBlack);
    }
    // As the Internet tab leaves it: only an unselected tab takes clicks.
    ScreenButtons[kHofLocalTab].Selected = kFalse;
    ScreenButtons[kHofInternetTab].Selected = kTrue;
    // Clicking the now unselected Local tab must swap the two Selected flags and redraw the
    // tables.
    ClickAt(kLocalTabX, kLocalTabY, 1500);
    EXPECT_EQ(ScreenButtons[kHofLocalTab].Selected, kTrue);
    EXPECT_EQ(ScreenButtons[kHofInternetTab].Selected, kFalse);
    const platform::Canvas expected = Expected(SampleTables());
    EXPECT_EQ(PanelDifferences(window.Screen(), expected), 0);
    EXPECT_EQ(PanelDifferences(BackBuffer.hDC(), expected), 0);
}

TEST_F(HofScreenTest, AbortedWaitsStopAfterTheRowButSuspendingDrawsItAll) {
    OpenHallOfFame();
    const platform::Canvas expected = Expected(SampleTables());
    platform::Canvas& screen = platform::MainWindow().Screen();
    // A row counts as drawn when no pixel on the line through its middle is still black where
    // Expected puts ink. For row 0 that line is at y 154.
    auto rowDrawn = [&](int row) {
        const int y = 146 + 21 * row + 8;  // through the middle of the row's digits
        for (int x = kHofPanelX; x < kHofPanelX + kHofPanelWidth; ++x) {
            if (expected.GetPixel(x, y) != HofBackdrop().GetPixel(x, y) &&
                screen.GetPixel(x, y) == platform::kBlack) {
                return false;
            }
        }
        return true;
    };
    // The screen panel and the HofEmpty panel canvas are both blackened, so only ink that
    // Draw_HoF_Tables puts down now shows.
    screen.Fill({kHofPanelX, kHofPanelY, kHofPanelWidth, kHofPanelHeight}, platform::kBlack);
    HofEmpty.Panel.hDC().FillAll(platform::kBlack);
    // With WaitAbort set, the draw stops after row 0.
    WaitAbort = kTrue;
    Draw_HoF_Tables(HallOfFame.LocalHallOfFame);
    EXPECT_TRUE(rowDrawn(0));
    EXPECT_FALSE(rowDrawn(1)) << "the rest is not drawn once waits are aborted";
    // With DeactivatePending set, the whole table is drawn even while waits are aborted. Both
    // globals are reset afterwards because later tests share them.
    DeactivatePending = true;
    Draw_HoF_Tables(HallOfFame.LocalHallOfFame);
    DeactivatePending = false;
    WaitAbort = kFalse;
    EXPECT_TRUE(rowDrawn(14));
}

// The tables are set in memory after start-up, so the file compared below can only come from the
// exit click.
TEST_F(HofScreenTest, ExitWritesTheTables) {
    StartGame();
    HallOfFame.LocalHallOfFame = SampleTables();
    ClickAt(kExitX, kExitY, 3000);
    EXPECT_EQ(testing_support::ReadBytes(home_.Path() / "data" / "korvane" / "hof.dat"),
              EncodeHallOfFame(SampleTables()));
}

}  // namespace

TEST_F(HofScreenTest, LongNamesAreCutBeforeTheLevelColumn) {
    HallOfFameTables tables = SampleTables();
    // The name fills all 20 characters of the field, wider than the space left before the level
    // column.
    SetEntryName(tables[0][4], "Wolfgang Amadeus Moz");
    testing_support::WriteBytes(home_.Path() / "data" / "korvane" / "hof.dat", EncodeHallOfFame(tables));
    StartGame();
    ClickAt(kHallOfFameX, kHallOfFameY, 6000);
    ASSERT_TRUE(InHallOfFame);
    // Row 4 starts at y 230. The check covers 20 pixel rows across x 186 to 192, which lies
    // between the name's left edge at 82 and the level's centre at 203.
    const int rowY = 146 + 21 * 4;
    bool inkBetween = false;
    for (int y = rowY; y < rowY + 20; ++y) {
        for (int x = 186; x <= 192; ++x) {
            inkBetween |= platform::MainWindow().Screen().GetPixel(x, y) != HofBackdrop().GetPixel(x, y);
        }
    }
    EXPECT_FALSE(inkBetween) << "the name stops short of the level";
    EXPECT_EQ(TrimmedEntryName(HallOfFame.LocalHallOfFame[0][4]), "Wolfgang Amadeus Moz")
        << "the entry keeps it";
}
