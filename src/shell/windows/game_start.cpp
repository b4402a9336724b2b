#include "shell/windows/game_start.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/game_math.h"
#include "engine/game_type.h"
#include "engine/levels.h"
#include "engine/random.h"
#include "engine/saved_games.h"
#include "play/level_setup.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "render/transitions.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/screen_returns.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/windows/window_building.h"
#include "window_kit/window_slots.h"

namespace {

int32_t FieldNumber(int field) {
    std::string text = TextFields[0][static_cast<std::size_t>(field)].Text;
    if (!text.empty() && text.back() == '|') text.pop_back();
    return text.empty() ? 0 : static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// The custom crossword confirmed: the six fields, limited, become the level's parameters and the new
// defaults. The field labelled rows gives the rows and the one labelled columns the columns.
void StartCustomCrossword() {
    SingleGameDefaults d{FieldNumber(0), FieldNumber(1), FieldNumber(2),
                         FieldNumber(3), FieldNumber(4), FieldNumber(5)};
    LimitSingleGame(d);
    Settings.SingleDefaults = d;
    CloseWindow(0);
    LevelRecord level;
    level.GridColumns = d.Columns;
    level.GridRows = d.Rows;
    level.MinWordLength = d.Minimum;
    level.MaxWordLength = d.Maximum;
    level.BonusWords = d.Bonus;
    level.HelpLetters = d.Help;
    level.MaxAcrossWords = -1;
    level.MaxDownWords = -1;
    level.FirstAcrossRow = static_cast<int32_t>(Rnd() * 2);
    level.FirstDownColumn = static_cast<int32_t>(Rnd() * 2);
    UseLevelParameters(Puzzle, level);
    Puzzle.Score = 0;
    Start_New_Level();
}

}  // namespace

void Start_Game() {
    BuildGameScreen();
    if (!IsSet(SavedGameValid)) {
        RevealScreen(BackBuffer.hDC(), 3);
        InGame = true;
        if (PlaysLevels(Puzzle.GameType)) {
            if (Settings.StartMessageCount < 4) ++Settings.StartMessageCount;
            // The introduction comes with the first two new classic or timed games, counted across runs.
            if (Settings.StartMessageCount < 3) {
                OpenWindow(WindowKey::StartNewGame);
                return;
            }
        }
        Start_New_Game();
        return;
    }
    DrawCountersIntoBackBuffer();  // the saved level, time and score
    RevealScreen(BackBuffer.hDC(), 3);
    InGame = true;
    SleepMs(200);
    OpenWindow(WindowKey::ContinueGame);
}

void Start_New_Game() {
    if (Puzzle.GameType == kSingleGame) {
        SleepMs(300);
        OpenWindow(WindowKey::SingleGame);
        return;
    }
    Puzzle.Level = 1;
    Puzzle.Score = 0;
    Start_New_Level();
}

void OpenStartNewGameWindow(const WindowRequest&) {
    BuildWindow(0, 520, 330, TitlePicture::StartNewGame, kCommandStart);
    Lines(70, {{"You are about to begin the first level of 100", 90},
               {"levels in the game. Every level consists of one", 110},
               {"unique crossword, which you should try to", 130},
               {"solve with as few word moves as possible.", 150},
               {"The first 10 levels will guide you through the", 180},
               {"game rules and the different game elements.", 200}});
    ShowKeyed(0, WindowKey::StartNewGame, "Start a new game.");
}

void StartNewGameCommand(int32_t command) {
    // Only Start (or Enter) starts the game; Escape leaves the window open rather than an empty board.
    if (command != kCommandStart) return;
    CloseWindow(0);
    Start_New_Game();
}

// "start new game?": the saved game's data are those of the model just read.
void OpenContinueGameWindow(const WindowRequest&) {
    const bool single = Puzzle.GameType == kSingleGame;
    const int width = 480;
    BuildWindow(0, width, single ? 380 : 356, TitlePicture::StartNewGame, kCommandContinue | kCommandNewGame);
    Text("Would you like to start a new game or", 80, 100);
    Text("continue your last game?", 80, 120);
    Centred("Game data for saved game:", 165);
    auto line = [&](const std::string& text, int y) {
        Text(text, RoundHalfEven((width - MeasureText(text, 0)) / 2.0) - 5, y);
    };
    if (single) {
        line("Single Game", 195);
        // Rows first, as the custom-crossword form asks them.
        line("Size  " + std::to_string(Puzzle.GridRows) + " x " + std::to_string(Puzzle.GridColumns), 220);
        line("Score  " + std::to_string(Puzzle.Score), 245);
    } else {
        line("Level  " + std::to_string(Puzzle.Level), 195);
        line("Score  " + std::to_string(Puzzle.Score), 220);
    }
    // Enter loses nothing
    ShowKeyed(0, WindowKey::ContinueGame, "Continue the saved game, or start a new game?", kButtonContinue);
}

void ContinueGameCommand(int32_t command) {
    CloseWindow(0);
    if (command == kCommandCancel) {  // Escape: back to the menu, the saved game kept
        BackToMenu(false);
    } else if (command == kCommandNewGame) {
        Start_New_Game();
    } else {
        Continue_on_Level();
    }
}

void OpenSingleGameWindow(const WindowRequest&) {
    BuildWindow(0, 470, 466, TitlePicture::SingleGame, kCommandCancel | kCommandStart);
    Centred("Customize your own crossword.", 90);
    Lines(65, {{"Rows in crossword  (3 - 15)", 134},
               {"Columns in crossword  (3 - 15)", 174},
               {"Minimum word length  (2 - 12)", 214},
               {"Maximum word length  (2 - 12)", 254},
               {"Number of bonus words  (0 - 6)", 294},
               {"Number of help letters  (0 - 4)", 334}});
    const SingleGameDefaults& d = Settings.SingleDefaults;
    const std::array<int32_t, 6> values{d.Rows, d.Columns, d.Minimum, d.Maximum, d.Bonus, d.Help};
    const std::array<int, 6> lengths{2, 2, 2, 2, 1, 1};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int field = AddTextField(0, 0, 351, 130 + 40 * static_cast<int>(i), "0123456789", lengths[i]);
        TextFields[0][static_cast<std::size_t>(field)].Focused = ToFlag(i == 0);
        std::string text = std::to_string(values[i]);
        SetTextFieldText(0, field, text, false);
    }
    ShowKeyed(0, WindowKey::SingleGame,
              "Single game: choose rows, columns, word lengths, bonus words and help letters.");
}

void SingleGameCommand(int32_t command) {
    if (command == kCommandCancel) {
        CloseWindow(0);
        BackToMenu(false);
    } else {
        StartCustomCrossword();
    }
}
