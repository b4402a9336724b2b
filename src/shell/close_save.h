#pragma once
// Closing the window (its close button, a logout, Ctrl+C) keeps the game being played, as leaving it
// would, without the question, so that Continue brings back the moment of closing.

// Saves the game in play, if any; false only when a save was needed and failed.
bool SaveGameOnClose();
