// The four how-to-play pages, illustrated with the game's own tiles.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "palette.h"
#include "sheets.h"

namespace imagegen {

namespace {

// Page size in pixels; Arrow builds its masks at this full size and paints them at (0, 0).
constexpr int kW = 509, kH = 310;

// One page being drawn: the image, three faces loaded once and helpers that place tiles, text and
// arrows by pixel position. Each PageN builds one, draws on it and finishes with Save.
struct Page {
    // Held by reference, so the Env must outlive the Page; it supplies the fonts here and the
    // output path in Save.
    const Env& env;
    Image img{kW, kH};
    Face body, bold, serif;
    explicit Page(const Env& e)
        : env(e),
          body(e.Font("DejaVuSansCondensed.ttf")),
          bold(e.Font("DejaVuSansCondensed-Bold.ttf")),
          serif(e.Font("DejaVuSerif-Bold.ttf")) {
        // The page sits at (48, 86) of the help window and continues its parchment.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) img.Set(x, y, WindowInterior(x + 48, y + 86));
        // Body and bold share size 13, so a strong paragraph fits the fixed 17-pixel line step
        // used by Text.
        body.SetSize(13);
        bold.SetSize(13);
        serif.SetSize(17);
    }
    void Heading(const std::string& text, int y) {
        DrawCentred(img, serif, text, kW / 2.0, y, {Rgb{30, 84, 100}, {}, 0, {}, 0, 0, 0});
        const Bevel gold{pal::kOutline, pal::kGoldLight, pal::kGoldDark, pal::kGold, pal::kGoldDark};
        // w is the ink width of the heading. The left bar starts 70 px left of the text, so its
        // 56-px mask ends 14 px short of it; the right bar starts 14 px past it. For w = 200 the
        // text spans 154..354, the left bar 84..140 and the right bar 368..424.
        const int w = MeasureInk(serif, text);
        for (int side : {-1, 1}) {
            const int x = side < 0 ? kW / 2 - w / 2 - 70 : kW / 2 + w / 2 + 14;
            DrawBevelShape(img, x, static_cast<int>(y) - 2, Line(56, 5, {2, 2.5}, {54, 2.5}, 3), gold);
        }
    }
    // Wrapped paragraph; returns the y below it.
    int Text(const std::string& text, int x, int y, int width, bool strong = false) {
        Face& f = strong ? bold : body;
        // Splitting on whitespace collapses runs of spaces, so the double space after "1." prints
        // as one.
        std::istringstream words(text);
        std::string word, line;
        // Draws the pending line at the current y and steps down 17 px; an empty line is skipped,
        // so an overlong first word leaves no blank row.
        auto flush = [&] {
            if (line.empty()) return;
            DrawAt(img, f, line, x, y, {pal::kInk, {}, 0, {}, 0, 0, 0}, true);
            y += 17;
            line.clear();
        };
        while (words >> word) {
            const std::string next = line.empty() ? word : line + " " + word;
            // If the next word would push the line past width, the line so far is drawn first. A
            // single word wider than width still goes on a line of its own, unbroken.
            if (RenderLine(f, U32(next), true).advance > width) flush();
            line = line.empty() ? word : line + " " + word;
        }
        // Draws the last partial line; with no words at all, y comes back unchanged.
        flush();
        return y;
    }
    // A small grid: '#' blocked, '.' empty, '*' glowing bonus cell, lower case letter, upper case
    // highlighted.
    void Grid(int x, int y, const std::vector<std::string>& rows) {
        // Each character is a 23-px cell, so rows[r][c] lands at (x + 23c, y + 23r).
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const char ch = rows[r][c];
                // Lower case is tested first: 'u' gives 1 + 20 = 21. Any other non-special
                // character takes the upper case branch: 'O' gives 38 + 14 = 52.
                const int cell = ch == '#'   ? 30
                                 : ch == '.' ? 31
                                 : ch == '*' ? 37
                                 : ch >= 'a' ? 1 + (ch - 'a')
                                             : 38 + (ch - 'A');
                // A space leaves its cell undrawn so the parchment shows through; rows need not be
                // the same length.
                if (ch != ' ')
                    DrawTile(img, x + 23 * static_cast<int>(c), y + 23 * static_cast<int>(r), cell);
            }
    }
    // Small tiles sit 17 px apart; a lit word uses indices from 30 instead of 1, so a lit 'o' is
    // 44. It expects lower case letters.
    void ListWord(int x, int y, const std::string& w, bool lit) {
        for (size_t i = 0; i < w.size(); ++i)
            DrawSmallTile(img, x + 17 * static_cast<int>(i), y, (lit ? 30 : 1) + (w[i] - 'a'));
    }
    void Pointer(int x, int y) {
        // Outline of the pointer in a 16 x 22 mask. The copy dilated by 1 is painted dark first,
        // then the fill goes over it. Both are offset by -1, so the tip vertex (1, 1) lands on (x,
        // y).
        const std::vector<Pt> arrow = {{1, 1}, {1, 17}, {5, 13}, {8, 20}, {11, 19}, {8, 12}, {13, 12}};
        Paint(img, Dilate(Polygon(16, 22, arrow), 1), x - 1, y - 1, pal::kOutline);
        Paint(img, Polygon(16, 22, arrow), x - 1, y - 1, pal::kParchmentLight);
    }
    void Arrow(double x0, double y0, double x1, double y1) {
        const Mask shaft = Line(kW, kH, {x0, y0}, {x1, y1}, 3);
        Paint(img, shaft, 0, 0, pal::kTeal);
        // Unit direction of the shaft; the endpoints must differ because len divides. For
        // Arrow(122, 95, 172, 95) the tip is at (176, 95) and the base corners are at (165, 101)
        // and (165, 89).
        const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy), ux = dx / len, uy = dy / len;
        Paint(img,
              Polygon(kW, kH,
                      {{x1 + ux * 4, y1 + uy * 4},
                       {x1 - ux * 7 - uy * 6, y1 - uy * 7 + ux * 6},
                       {x1 - ux * 7 + uy * 6, y1 - uy * 7 - ux * 6}}),
              0, 0, pal::kTeal);
    }
    void Score(const std::string& points, int x, int y) {
        DrawAt(img, bold, points, x, y, {pal::kTealDark, {}, 0, {}, 0, 0, 0}, true);
    }
    // Rows of a teal first column and a wrapped second one starting at column, and a note in bold below.
    template <std::size_t N>
    void Table(const char* const (&rows)[N][2], int y, int column, const std::string& note) {
        // The first column is drawn unwrapped at x 30; the second wraps from column up to x 490.
        for (const auto& r : rows) {
            Score(r[0], 30, y);
            // Text returns the y below the wrapped cell, so a wrapping row pushes the later rows
            // down; rows are 3 px apart.
            y = Text(r[1], column, y, 490 - column) + 3;
        }
        // The note sits 5 px below the last row, wrapped to 460 px in bold.
        Text(note, 30, y + 5, 460, true);
    }
    // Qualified because this member hides the free Save. That one throws when the BMP cannot be
    // written, so a failed page stops the run.
    void Save(int n) { imagegen::Save(env.Path("misc/howplay" + std::to_string(n) + ".bmp"), img); }
};

void Page1(const Env& env) {
    Page p(env);
    p.Heading("Put every word into the grid", 12);
    // The list, with the word under the pointer highlighted.
    p.ListWord(20, 40, "garden", false);
    p.ListWord(20, 62, "stone", false);
    p.ListWord(20, 84, "oar", true);
    p.ListWord(20, 106, "sea", false);
    // The pointer tip sits on the lit "oar" row.
    p.Pointer(58, 92);
    p.Arrow(122, 95, 172, 95);
    // The word carried over the grid, and where it lands.
    p.Grid(186, 36, {"#.#.#", ".....", "#.#.#", "#...#"});
    // The carried word is drawn as highlighted tiles between the two grids, with the pointer on
    // it.
    p.Grid(213, 96, {"OAR"});
    p.Pointer(229, 106);
    p.Arrow(310, 82, 350, 82);
    // The result: OAR fills the three-cell slot between the blocked cells of the bottom row.
    p.Grid(370, 36, {"#.#.#", ".....", "#.#.#", "#OAR#"});
    // Each paragraph starts where the previous one ended: 4 px further down, and 8 px for the bold
    // closing note.
    int y = 140;
    y = p.Text(
        "1.  Click a word in the list: it leaves the list and follows the pointer. No button needs to "
        "be held.",
        20, y, 470);
    y = p.Text(
        "2.  Move it over the grid and click again to drop it. It goes into the nearest slot "
        "it fits: the right length, between blocked cells or the edge, and every letter already there "
        "the same.",
        20, y + 4, 470);
    y = p.Text(
        "3.  A word may go into any slot it fits, not only its own. The level is solved when the list "
        "is empty.",
        20, y + 4, 470);
    p.Text("Use as few word moves as you can: every move of a word already in the grid costs points.", 20,
           y + 8, 470, true);
    p.Save(1);
}

void Page2(const Env& env) {
    Page p(env);
    p.Heading("Turn, drop and score", 12);
    p.Grid(30, 50, {"WORD"});
    p.Arrow(130, 61, 170, 61);
    // The same word, turned down; one letter per row gives a column.
    p.Grid(186, 30, {"W", "O", "R", "D"});
    p.Text("Click the right mouse button or press Space to turn a carried word between across and down.", 230,
           44, 260);
    p.Text("Drop a word outside the grid to send it back to the list.", 230, 96, 260);
    const char* const rows[][2] = {
        {"+10", "a word from the list goes into the grid"},
        {"+100", "the right word dropped on a glowing bonus slot (instead of +10)"},
        {"+100", "a word already in the grid put down again on its glowing bonus slot"},
        {"-10", "a word in the grid moved to another slot"},
        {"-20", "a word in the grid dropped outside it, back to the list"},
    };
    // The second column starts at x 80, which leaves room for "+100".
    p.Table(rows, 136, 80,
            "The best a level can give is 10 points per word plus 90 per bonus word. Your score never goes "
            "below 0.");
    p.Save(2);
}

void Page3(const Env& env) {
    Page p(env);
    p.Heading("Bonus words and help letters", 12);
    // The six frames of a glowing slot, as it pulses.
    for (int f = 0; f < 6; ++f) DrawTile(p.img, 30 + 25 * f, 44, 32 + f);
    p.Grid(30, 80, {"#*#", "***", "#*#"});
    p.Text(
        "Some slots glow: they belong to bonus words. Drop the right word on a glowing slot while it "
        "glows and it scores 100 points. The glow does not last: one bonus word after another runs out, so "
        "place them first.",
        200, 44, 290);
    // The help letter 'u' alone, then, after the arrow, "sun" laid across it in the same grid.
    p.Grid(30, 180, {"#.#", ".u.", "#.#"});
    p.Grid(122, 180, {"#.#", "sun", "#.#"});
    p.Arrow(102, 214, 116, 214);
    p.Text(
        "Help letters are shown in the grid from the start. A word laid across a help letter must agree "
        "with it, so they tell you where words belong.",
        200, 180, 290);
    p.Text("In the first levels, hints typed under the board explain the rules (Options: Show Hints).", 40,
           268, 450);
    p.Save(3);
}

void Page4(const Env& env) {
    Page p(env);
    p.Heading("The timed game and the Hall of Fame", 12);
    // A dark-faced bevel drawn sunken, as the clock's bay.
    const Bevel bay{pal::kOutline, Shade(pal::kGold, 0.9), pal::kGoldDark, Rgb{10, 18, 28}, Rgb{20, 34, 50}};
    DrawSunkenShape(p.img, 30, 40, RoundRect(150, 40, 6), bay);
    // A separate face for the clock, larger than the page faces.
    Face digits(env.Font("DejaVuSans-Bold.ttf"));
    digits.SetSize(24);
    DrawCentred(p.img, digits, "02:30", 105, 60, GoldStyle());
    // 750 is 150 seconds (2:30) times 5 points, matching the paragraph beside it.
    p.Score("+750", 70, 90);
    p.Text(
        "In the timed game a clock beside the board counts down each level's time. Every second left when "
        "the level is solved is worth 5 points: 2 minutes 30 seconds left gives 750. At 00:00 the clock "
        "stops and the level goes on, without a time bonus.",
        200, 40, 290);
    p.Text("Hall of Fame", 30, 160, 200, true);
    p.Text(
        "The 15 best results of the classic game and of the timed game are kept. When you leave a game "
        "with a good score you are asked for your name, and you may also send the result to the Internet "
        "Hall of Fame. Both lists can be seen from the menu.",
        30, 180, 450);
    p.Text("Leave a game at any time: it is saved and can be continued later.", 30, 262, 450, true);
    p.Save(4);
}

void Page5(const Env& env) {
    Page p(env);
    p.Heading("Playing with the keyboard", 12);
    const char* const rows[][2] = {
        {"Tab", "the word list, the words in the grid and the buttons in turn (Shift+Tab: back)"},
        {"Up, Down", "the previous or the next word"},
        {"Enter", "picks the word up across (Shift+Enter: down), or clicks the button"},
        {"Arrows", "move a carried word one cell over the grid"},
        {"Space", "turns a carried word"},
        {"Enter", "puts the carried word down where it is"},
        {"Escape", "sends the carried word back; leaves the hall of fame"},
        {"F1, M, P, F11", "how to play, the focused word's meaning, pause, full screen"},
        {"F2, F3, F4", "speech on or off, say it again, read the row or column"},
    };
    // The second column starts at x 130, wide enough for key names such as "F1, M, P, F11".
    p.Table(rows, 40, 130,
            "In a window, Tab and the arrows go from button to box to slider; Space clicks a button or ticks "
            "a box; Left, Right, Page Up and Page Down move a slider; Enter clicks the lit button (Cancel or "
            "Continue as a question opens), else OK or Start; Escape cancels.");
    p.Save(5);
}

}  // namespace

// The pages do not depend on each other; a throw from one page's Save skips the pages after it.
void BuildHelpPages(const Env& env) {
    Page1(env);
    Page2(env);
    Page3(env);
    Page4(env);
    Page5(env);
}

}  // namespace imagegen
