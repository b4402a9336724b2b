#include "render/form_pictures.h"

#include "base/paths.h"

void LoadFormPictures() {
    imgIntro.CreateFromFile(platform::DataFile("images/forms/intro.bmp"));
    imgMenu.CreateFromFile(platform::DataFile("images/forms/menu.bmp"));
    imgGame.CreateFromFile(platform::DataFile("images/forms/game.bmp"));
    imgHoF.CreateFromFile(platform::DataFile("images/forms/hallfame.bmp"));
    imgFinal.CreateFromFile(platform::DataFile("images/forms/final.bmp"));
}
