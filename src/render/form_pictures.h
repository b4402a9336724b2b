#pragma once
// The pictures the main window carries: the splash, the three screen backdrops and the final-score panel.
#include "render/bitmap.h"

inline cBitmap imgIntro;  // 800 x 600
inline cBitmap imgMenu;   // 800 x 600
inline cBitmap imgGame;   // 800 x 600
inline cBitmap imgHoF;    // 800 x 600
inline cBitmap imgFinal;  // 555 x 239

// Missing files leave their picture empty.
void LoadFormPictures();
