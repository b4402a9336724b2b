#pragma once
// The pictures the main window carries: the splash, the three screen backdrops and the final-score panel.
// Each is read from its file when its screen or window opens rather than kept: a backdrop takes almost
// 2 MB in memory and a few milliseconds to read.
#include "render/bitmap.h"

enum class FormPicture {
    Intro,     // 800 x 600
    Menu,      // 800 x 600
    Game,      // 800 x 600
    HallFame,  // 800 x 600
    Final,     // 555 x 239
};

// A missing file leaves the bitmap empty and returns false.
bool LoadFormPicture(cBitmap& into, FormPicture picture);
