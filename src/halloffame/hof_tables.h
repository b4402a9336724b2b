#pragma once
// The two tables of the hall-of-fame screen: classic on the left, timed on the right, drawn a row every
// 50 ms so they appear line by line.
#include <string>

#include "engine/local_hof.h"
#include "render/bitmap.h"

// The empty table panel (222 x 326 at 60, 147 of the backdrop), saved when the screen is built and used to
// blank both panels.
inline cBitmap HofPanelBackground;
constexpr int kHofPanelX = 60;
constexpr int kHofRightPanelX = 518;
constexpr int kHofPanelY = 147;
constexpr int kHofPanelWidth = 222;
constexpr int kHofPanelHeight = 326;

// The trophy's plaque between the tables, where the name of the table on screen stands; its empty picture is
// saved with the panel's.
inline cBitmap HofPlaqueBackground;
constexpr int kHofPlaqueX = 361;
constexpr int kHofPlaqueY = 366;
constexpr int kHofPlaqueWidth = 78;
constexpr int kHofPlaqueHeight = 16;
// The font of the plaque: light letters on its dark metal.
constexpr int kHofPlaqueFont = 3;
// Writes the table's name ("Local", "Internet") on the plaque, on the window and into BackBuffer.
void DrawHofTableName(const std::string& name);

// Draws tables (0 left, 1 right) onto the window and into BackBuffer. Names are trimmed of blanks, and
// the trimmed name is written back into its entry.
void Draw_HoF_Tables(HallOfFameTables& tables);
