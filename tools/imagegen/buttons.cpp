// Every button sheet: three cells per button (normal, hover, pressed), white key round the corners.
#include <string>
#include <vector>

#include "palette.h"
#include "sheets.h"

namespace imagegen {

namespace {

// The default constructor gives an empty label, which BuildSheet treats as a row left blank.
struct Label {
    Label(const char* t = "", const char* s = "") : text(t), sub(s) {}
    std::string text;
    std::string sub;  // optional second, smaller line
};

// state 0 is normal, 1 is hover and 2 is pressed; the sheet code uses the cell's column index as
// the state.
void DrawButton(Image& img, int x, int y, int w, int h, const Label& label, int state, Face& face,
                double size, Face& subFace) {
    // Buttons taller than 40 pixels get corner radius 9, and shorter ones get 7.
    const Mask shape = RoundRect(w, h, h > 40 ? 9 : 7);
    // Thin gold ring round every button ties them to the frames.
    Paint(img, shape, x, y, pal::kGoldDark);
    // The inner shape is two pixels smaller and padded back to w by h at a one-pixel offset. This
    // leaves exactly one pixel of the gold outer shape showing all round.
    const Mask inner = Pad(RoundRect(w - 2, h - 2, h > 40 ? 8 : 6), 1, 1, 1, 1);
    if (state == 2)
        DrawSunkenShape(img, x, y, inner, pal::kButtonPressed);
    else
        DrawBevelShape(img, x, y, inner, state == 1 ? pal::kButtonLit : pal::kButton);
    // A pressed button moves its text one pixel right and down, so the label looks pushed in with
    // the sunken face.
    const int shift = state == 2 ? 1 : 0;
    const Rgb fill = state == 1 ? pal::kGoldLight : pal::kParchmentLight;
    const TextStyle style{fill, {}, 0, Rgb{6, 20, 26}, 1, 1, 0.85};
    // Only the main line is fitted, to the width minus 9 pixels each side. The second line keeps
    // the size 12 its face was given in BuildSheet.
    FitSize(face, label.text, w - 18, size);
    if (label.sub.empty()) {
        DrawCentred(img, face, label.text, x + w / 2.0 + shift, y + h / 2.0 + shift, style);
        return;
    }
    // With a second line, the main text centres at 38% of the height and the sub line at 74%. For
    // h = 55 these are y + 20.9 and y + 40.7.
    DrawCentred(img, face, label.text, x + w / 2.0 + shift, y + h * 0.38 + shift, style);
    const TextStyle subStyle{
        state == 1 ? pal::kGoldLight : Rgb{200, 226, 226}, {}, 0, Rgb{6, 20, 26}, 1, 1, 0.8};
    DrawCentred(img, subFace, label.sub, x + w / 2.0 + shift, y + h * 0.74 + shift, subStyle, true);
}

// rows of labels; an empty label leaves its row transparent.
void BuildSheet(const Env& env, const std::string& file, int w, int h, const std::vector<Label>& rows,
                double size) {
    Face face(env.Font("DejaVuSansCondensed-Bold.ttf"));
    Face sub(env.Font("DejaVuSansCondensed.ttf"));
    sub.SetSize(12);
    // Each row holds one button, with its three states side by side in columns 0, 1 and 2.
    Image sheet(3 * w, static_cast<int>(rows.size()) * h, kWhite, 0);
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row with empty text is skipped and stays the white background that Save is given as
        // the key.
        if (rows[r].text.empty()) continue;
        for (int s = 0; s < 3; ++s)
            DrawButton(sheet, s * w, static_cast<int>(r) * h, w, h, rows[r], s, face, size, sub);
    }
    Save(env.Path(file), sheet, kWhite);
}

}  // namespace

void BuildButtons(const Env& env) {
    BuildSheet(env, "game/buttons.bmp", 143, 32, {{"Leave Game"}, {"How to Play"}, {"Options"}, {"Pause"}},
               15);
    // The last entry is empty, so the sheet is 7 rows (301 pixels) tall and its bottom row stays
    // blank.
    BuildSheet(env, "menu/buttons.bmp", 173, 43,
               {{"How to Play"}, {"Options"}, {"Hall of Fame"}, {"Credits"}, {"Exit"}, {"Statistics"}, {}},
               17);
    BuildSheet(env, "menu/buttons1.bmp", 238, 55,
               {{"Classic Game", "100 levels, no clock"},
                {"Timed Game", "100 levels against the clock"},
                {"Single Game", "one crossword made to measure"},
                {"Daily Crossword", "today's puzzle, the same for all"}},
               19);
    BuildSheet(env, "hallfame/buttons.bmp", 123, 32,
               {{"Local List"}, {"Internet List"}, {"Back to Menu"}, {"Statistics"}}, 14);
    // Window buttons by kind; kind 4 is shown by no window.
    BuildSheet(env, "misc/buttons.bmp", 123, 32,
               {{"Cancel"},
                {"OK"},
                {"Continue"},
                {"Leave Game"},
                {},
                {"New Game"},
                {"Start"},
                {"Try Again"},
                {"No"},
                {"Yes"},
                {"Copy"},
                {"Day's Table"},
                {"Next Page"},
                {"Close"},
                {"Previous Page"}},
               15);
    // Only the first row is drawn; the three empty rows still make the sheet four rows (128
    // pixels) tall.
    BuildSheet(env, "misc/buttons2.bmp", 143, 32, {{"Clear Hall of Fame"}, {}, {}, {}}, 14);
}

}  // namespace imagegen
