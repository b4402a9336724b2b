#include "shell/windows/game_start.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "audio/speech.h"
#include "base/utc_time.h"
#include "engine/game_math.h"
#include "engine/game_type.h"
#include "engine/levels.h"
#include "engine/puzzle_code.h"
#include "engine/saved_games.h"
#include "play/level_setup.h"
#include "render/fonts.h"
#include "render/graphics.h"
#include "render/transitions.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "session/timing.h"
#include "shell/puzzle_games.h"
#include "shell/screen_returns.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/windows/window_building.h"
#include "window_kit/window_frame.h"
#include "window_kit/window_slots.h"
#include "window_kit/window_stack.h"

namespace {

// Every letter and digit: a mistyped 0, 1, I, L or O reaches the decoder, which says what to type instead.
constexpr const char* kCodeCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kCodeField = 6;
constexpr int kFormWidth = 470;
constexpr int kCodeMessageY = 412;

std::string FieldText(int field) {
    std::string text = TextFields[0][static_cast<std::size_t>(field)].Text;
    if (!text.empty() && text.back() == '|') text.pop_back();
    return text;
}

int32_t FieldNumber(int field) {
    const std::string text = FieldText(field);
    return text.empty() ? 0 : static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// Why a typed code was refused, in the form, in place of the last reason; a long one on two lines, broken
// after its colon.
void ShowCodeMessage(const std::string& message) {
    ClearWindowInterior(WindowBitmaps[0].hDC(), kFormWidth, kCodeMessageY, 44);
    const std::size_t colon = message.find(": ");
    if (colon == std::string::npos || MeasureText(message, 0) <= kFormWidth - 60) {
        Centred(message, kCodeMessageY);
    } else {
        Centred(message.substr(0, colon + 1), kCodeMessageY);
        Centred(message.substr(colon + 2), kCodeMessageY + 22);
    }
    // The code stays in its field, focused, to be put right.
    TextFields[0][kCodeField].Focused = kTrue;
    std::string code = FieldText(kCodeField);
    SetTextFieldText(0, kCodeField, code, false);
    RedrawWindow(0, -1, -1);
    Announce(message);
}

// The custom crossword confirmed. A typed code starts that very crossword, a bad one is refused with the
// reason and nothing starts. Otherwise the six fields, limited, become the crossword's sizes and the new
// defaults, with a fresh seed; the field labelled rows gives the rows and the one labelled columns the
// columns.
void StartCustomCrossword() {
    PuzzleParameters parameters;
    if (const std::string code = FieldText(kCodeField); !code.empty()) {
        if (const std::string refusal = DecodePuzzleCode(code, parameters); !refusal.empty()) {
            ShowCodeMessage(refusal);
            return;
        }
    } else {
        SingleGameDefaults d{FieldNumber(0), FieldNumber(1), FieldNumber(2),
                             FieldNumber(3), FieldNumber(4), FieldNumber(5)};
        LimitSingleGame(d);
        Settings.SingleDefaults = d;
        parameters = FreshPuzzle(d.Rows, d.Columns, d.Minimum, d.Maximum, d.Bonus, d.Help);
    }
    CloseWindow(0);
    StartSingleGame(parameters);
}

// The saved crossword's code, and for a daily its date, on the continue question.
void PuzzleLines(const std::function<void(const std::string&, int)>& line, int y) {
    const PuzzleIdentity& identity = Game().Identity;
    if (Puzzle.GameType == kDailyGame) {
        const std::string date = identity.Day > 0 ? base::FormatUtcDate(identity.Day) : "date unknown";
        line("Daily Crossword  " + date + (identity.Practice ? "  (practice)" : ""), y);
    }
    if (!identity.Code.empty()) line(PuzzleCodeLine(identity.Code), y + 25);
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
    if (Puzzle.GameType == kDailyGame) {
        StartTodaysDaily();
        return;
    }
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
    const bool daily = Puzzle.GameType == kDailyGame;
    const int width = 480;
    BuildWindow(0, width, single || daily ? 405 : 356, TitlePicture::StartNewGame,
                kCommandContinue | kCommandNewGame);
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
        PuzzleLines(line, 245);
    } else if (daily) {
        PuzzleLines(line, 195);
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
    BuildWindow(0, kFormWidth, 550, TitlePicture::SingleGame, kCommandCancel | kCommandStart);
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
    // Instead of the sizes, the code of a crossword someone shared.
    Text("or a puzzle code", 65, 378);
    AddTextField(0, 1, 272, 374, kCodeCharacters, static_cast<int>(kPuzzleCodeLength));
    std::string none;
    SetTextFieldText(0, kCodeField, none, false);
    ShowKeyed(0, WindowKey::SingleGame,
              "Single game: choose rows, columns, word lengths, bonus words and help letters, or type a "
              "puzzle code.");
}

void SingleGameCommand(int32_t command) {
    if (command == kCommandCancel) {
        CloseWindow(0);
        BackToMenu(false);
    } else {
        StartCustomCrossword();
    }
}
