#pragma once
// The two tables of the hall-of-fame screen: classic on the left, timed on the right, drawn a row every
// 50 ms so they appear line by line.
#include <string>

#include "engine/local_hof.h"
#include "render/bitmap.h"

// The table panels (222 x 326 at 60, 147 and 518, 147 of the backdrop) and the trophy's plaque between them,
// where the name of the table on screen stands.
constexpr int kHofPanelX = 60;
constexpr int kHofRightPanelX = 518;
constexpr int kHofPanelY = 147;
constexpr int kHofPanelWidth = 222;
constexpr int kHofPanelHeight = 326;

constexpr int kHofPlaqueX = 361;
constexpr int kHofPlaqueY = 366;
constexpr int kHofPlaqueWidth = 78;
constexpr int kHofPlaqueHeight = 16;
// The font of the plaque: light letters on its dark metal.
constexpr int kHofPlaqueFont = 3;
// The backdrop's empty panel and plaque, saved from BackBuffer when the screen is built, to blank them with.
struct HofEmptyPictures {
    cBitmap Panel;
    cBitmap Plaque;
};
inline HofEmptyPictures HofEmpty;
void SaveHofEmptyPictures();
// Both panels emptied in BackBuffer and on the window.
void BlankHofPanels();

// Writes the table's name ("Local", "Internet") on the plaque, on the window and into BackBuffer.
void DrawHofTableName(const std::string& name);

// Draws tables (0 left, 1 right) onto the window and into BackBuffer. Names are trimmed of blanks, and
// the trimmed name is written back into its entry.
void Draw_HoF_Tables(HallOfFameTables& tables);
