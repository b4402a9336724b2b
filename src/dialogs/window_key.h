#pragma once
// The keyed windows of the game: the open one is the one the dialog commands belong to (CurrentDialog).

enum class WindowKey {
    None,
    LevelCompleted,
    SingleGameCompleted,
    SingleGame,    // the custom-crossword form
    ContinueGame,  // "start new game?": a new game or the saved one
    StartNewGame,  // the first level's introduction
    LeaveGame,     // "save game?"
    SaveFailed,    // the game could not be saved on leaving
    Final,         // after level 100
    HallOfFameName,
    HofSuccess,
    HofError,
    Options,
    HofClear,  // over the options window
    HowToPlay,
    GamePaused,
    Credits,
    InternetError,
    Statistics,  // the player's history
    Notice,      // a message the game would otherwise give in a system box
    DailyCompleted,
    DailyUpload,   // the name for the day's Internet table
    DailyTable,    // the day's Internet table
    DailyRefused,  // the day's table did not answer or refused a result
};
