#pragma once
// Cells of the two letter-tile sheets, counted from 1. Both hold the plain letters a..z in cells 1..26;
// the board sheet (23 pixels, also carried words) adds the blocked, empty and glowing board cells and its
// highlighted letters, the list sheet (17 pixels) only its highlighted letters. Letter codes are 'a'..'z'.

constexpr int kTileBlocked = 30;
constexpr int kTileEmpty = 31;
constexpr int kTileBonus = 32;  // + BonusFrame (0..5)
constexpr int kTileHighlightedFirst = 38;
constexpr int kSmallTileHighlightedFirst = 30;

constexpr int LetterTile(int code) { return code - 'a' + 1; }
constexpr int HighlightedLetterTile(int code) { return code - 'a' + kTileHighlightedFirst; }
constexpr int SmallHighlightedLetterTile(int code) { return code - 'a' + kSmallTileHighlightedFirst; }

// Pixel sizes of one tile in each sheet.
constexpr int kSmallTileSize = 17;
