// Start-up creation of the play screen's pictures, sheets and sprites.
#include <filesystem>
#include <string>

#include "base/paths.h"
#include "render/fonts.h"
#include "render/graphics.h"

namespace {

void MakeSprite(cSprite& sprite, cSpriteBitmaps& sheet) {
    sprite.SetSpriteData(&sheet);
    sprite.Create();
}

}  // namespace

// Sheets are 16 x 16 cells for the text fonts and 11 x 1 for the digit fonts, matching the widths
// tables. A missing sheet stops neither the loop nor the widths load; the path of the last missing
// sheet is returned, empty when all loaded.
std::string LoadGameFonts() {
    const char* names[kFontCount] = {"font14", "font12", "font22", "font11"};
    const int columns[kFontCount] = {16, 11, 11, 16};
    const int rows[kFontCount] = {16, 1, 1, 16};
    std::string missing;
    for (int f = 0; f < kFontCount; ++f) {
        const std::string name = names[f];
        const std::filesystem::path sheet = base::DataFile("images/fonts/" + name + ".bmp");
        if (!Fonts[static_cast<std::size_t>(f)].CreateFromFile(sheet, columns[f], rows[f], {},
                                                               platform::kMagenta))
            missing = sheet.string();
        // LoadFontWidths falls back to the built-in widths itself, so its result is not needed.
        LoadFontWidths(name + ".ini", f);
    }
    return missing;
}

void LoadGameGraphics() {
    BoardBackground.CreateAtSize(358, 358);
    ListBackground.CreateAtSize(204, 259);
    LoadSheet(TileSheet, "images/game/chrboxes.bmp", 37, 2, platform::kWhite);
    LoadSheet(SmallTileSheet, "images/game/chrboxss.bmp", 29, 2, platform::kWhite);
    DragSprite.SetSpriteData(nullptr);
    HoverSprite.SetSpriteData(nullptr);
    LoadSheet(GameHeaderSheet, "images/game/headers.bmp", 1, 4, platform::kMagenta);
    for (cSprite& sprite : HeadlineSprites) MakeSprite(sprite, GameHeaderSheet);
    // The digit sprites below need the digit sheets, so fonts are loaded here only when either has
    // no cells yet; the missing-path result is dropped here.
    if (Fonts[1].CellWidth() == 0 || Fonts[2].CellWidth() == 0) LoadGameFonts();
    for (cSprite& sprite : TimeSprites) MakeSprite(sprite, Fonts[1]);
    for (cSprite& sprite : ScoreSprites) MakeSprite(sprite, Fonts[1]);
    for (cSprite& sprite : LevelDigitSprites) MakeSprite(sprite, Fonts[2]);
    LoadSheet(ListBulletSheet, "images/game/scrbull.bmp", 2, 1, platform::kWhite);
    ListKnob.SetSpriteData(&ListBulletSheet);
}
