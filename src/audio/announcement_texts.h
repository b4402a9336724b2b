#pragma once
// What the game says, as text: one function per kind of announcement, so that every screen says the
// same thing the same way.
#include <string>
#include <vector>

// A word under the keyboard focus in the list or the grid: "doubt, 5 letters, 3 of 9".
std::string WordFocusText(const std::string& word, int index, int count);
// A word picked up: "carrying doubt, across".
std::string PickUpText(const std::string& word, bool down);
// A carried word moved or turned over the grid: "row 3, column 5, fits" (rows and columns from 1).
std::string CarryText(int row, int column, bool fits);
// A turn says its new direction first: "down, row 3, column 5, does not fit".
std::string TurnText(bool down, int row, int column, bool fits);
// A drop into the grid: "doubt placed, 10 points, score 250"; a bonus word says so first.
std::string PlacedText(const std::string& word, bool bonus, int points, int score);
std::string ReturnedText(const std::string& word);  // "doubt back in the list"
std::string NoFitText();                            // a drop where the word does not fit
// Cells of a row or column, blank where empty, "blocked" where no letter may go: "row 3: d, o, blank".
std::string LineText(bool column, int number, const std::vector<char>& cells);
// Widgets of a window.
std::string ButtonText(const std::string& label);
std::string CheckBoxText(const std::string& label, bool ticked);
std::string SliderText(const std::string& label, int value);
std::string LevelSolvedText(int level, int score);
// A level on the board: "level 3, 9 words, 2 bonus words, 1 help letter" (bonus and help only when any).
std::string LevelStartText(int level, int words, int helpLetters, int bonusWords);
// A meaning as the bubble shows it, in one sentence: "doubt, noun: ... (WordNet 3.0)".
struct MeaningText;
std::string MeaningSpoken(const MeaningText& meaning);
// The Speak option turned on or off by its key; unavailable says why no voice speaks.
std::string SpeakToggledText(bool on, const std::string& unavailable);
