/*
 * Loads one of five form pictures from the data folder into the given bitmap and returns the
 * bitmap's load result.
 */
#include "render/form_pictures.h"

#include "base/paths.h"

bool LoadFormPicture(cBitmap& into, FormPicture picture) {
    // In the order of FormPicture.
    constexpr const char* kFiles[] = {"images/forms/intro.bmp", "images/forms/menu.bmp",
                                      "images/forms/game.bmp", "images/forms/hallfame.bmp",
                                      "images/forms/final.bmp"};
    // The enum's value indexes kFiles, so it must be one of the five.
    return into.CreateFromFile(base::DataFile(kFiles[static_cast<int>(picture)]));
}
