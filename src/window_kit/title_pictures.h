#pragma once
// The title pictures of the windows: the cell of the header sheet each one is, the text the picture
// tool draws into it and the width of its ink, which the tool draws exactly and the window uses to place
// the ornaments beside it. Standard library only: the picture tool includes it too.
#include <array>
#include <cstddef>

enum class TitlePicture {
    None = 0,  // a window without a title
    Welcome,
    LeaveGame,
    StartNewGame,
    GamePaused,
    HallOfFameTitle,
    Congratulations,
    Credits,
    Options,
    HowToPlay,
    LevelCompleted,
    SingleGame,
    CrosswordSolved,
    Oops,
    InternetHallOfFameTitle,
    Statistics,
};

struct TitleArt {
    const char* text;
    int inkWidth;
};

// In the order of the sheet's cells, from cell 1.
inline constexpr std::array<TitleArt, 15> kTitleArt{{
    {"Welcome to Korvane", 270},
    {"Leave Game?", 178},
    {"Start a New Game", 246},
    {"Game Paused", 198},
    {"Hall of Fame", 169},
    {"Congratulations!", 212},
    {"Credits", 98},
    {"Options", 102},
    {"How to Play", 166},
    {"Level Completed", 220},
    {"Single Game", 168},
    {"Crossword Solved!", 228},
    {"Oops!", 74},
    {"Internet Hall of Fame", 324},
    {"Statistics", 142},
}};

// The header sheet's cell of a title (1 for the first); 0 for None.
constexpr int TitleCell(TitlePicture title) { return static_cast<int>(title); }
constexpr const TitleArt& ArtOf(TitlePicture title) {
    return kTitleArt[static_cast<std::size_t>(TitleCell(title) - 1)];
}
