/*
 * Builds the English sentences spoken about the game, such as focus, carrying, placing, grid
 * lines, controls and levels. Each function joins its arguments into one comma-separated phrase,
 * and no state is kept between calls.
 */
#include "audio/announcement_texts.h"

#include "engine/meaning_text.h"

namespace {

std::string Cell(char c) {
    // A space and a zero byte both read as blank and '#' reads as blocked. Any other cell is
    // spoken as its own character.
    if (c == ' ' || c == '\0') return "blank";
    if (c == '#') return "blocked";
    return std::string(1, c);
}

}  // namespace

std::string WordFocusText(const std::string& word, int index, int count) {
    // The letter count is the string's length in bytes.
    return word + ", " + std::to_string(word.size()) + " letters, " + std::to_string(index) + " of " +
           std::to_string(count);
}

std::string PickUpText(const std::string& word, bool down) {
    return "carrying " + word + (down ? ", down" : ", across");
}

std::string CarryText(int row, int column, bool fits) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column) +
           (fits ? ", fits" : ", does not fit");
}

std::string TurnText(bool down, int row, int column, bool fits) {
    return (down ? "down, " : "across, ") + CarryText(row, column, fits);
}

// For example, PlacedText("CAT", true, 12, 340) gives "bonus word CAT placed, 12 points, score
// 340".
std::string PlacedText(const std::string& word, bool bonus, int points, int score) {
    return (bonus ? "bonus word " : "") + word + " placed, " + std::to_string(points) + " points, score " +
           std::to_string(score);
}

std::string ReturnedText(const std::string& word) { return word + " back in the list"; }

std::string NoFitText() { return "does not fit here"; }

// For column 3 with cells A, space and '#', the text is "column 3: A, blank, blocked". An empty
// line leaves just "column 3:".
std::string LineText(bool column, int number, const std::vector<char>& cells) {
    std::string text = (column ? "column " : "row ") + std::to_string(number) + ":";
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i == 0 ? " " : ", ") + Cell(cells[i]);
    return text;
}

std::string ButtonText(const std::string& label) { return label + ", button"; }

std::string CheckBoxText(const std::string& label, bool ticked) {
    return label + ", check box, " + (ticked ? "ticked" : "not ticked");
}

std::string SliderText(const std::string& label, int value) {
    return label + ", slider, " + std::to_string(value);
}

std::string LevelSolvedText(int level, int score) {
    return "level " + std::to_string(level) + " solved, score " + std::to_string(score);
}

namespace {

// Adds an s unless n is exactly 1, so 0 and 2 both get one: Count(2, "bonus word") gives "2 bonus
// words".
std::string Count(int n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); }

}  // namespace

// Bonus words and help letters are named only when there is at least one, while the word count is
// always said, even when it is 0.
std::string LevelStartText(int level, int words, int helpLetters, int bonusWords) {
    std::string text = "level " + std::to_string(level) + ", " + Count(words, "word");
    if (bonusWords > 0) text += ", " + Count(bonusWords, "bonus word");
    if (helpLetters > 0) text += ", " + Count(helpLetters, "help letter");
    return text;
}

// The part of speech and the source are left out when empty. Each meaning line follows the colon
// after a single space.
std::string MeaningSpoken(const MeaningText& meaning) {
    std::string text = meaning.Word;
    if (!meaning.PartOfSpeech.empty()) text += ", " + meaning.PartOfSpeech;
    text += ":";
    for (const std::string& line : meaning.Lines) text += " " + line;
    if (!meaning.Source.empty()) text += " (" + meaning.Source + ")";
    return text;
}

std::string SpeakToggledText(bool on, const std::string& unavailable) {
    if (!on) return "speech off";
    return unavailable.empty() ? "speech on" : "speech on, but " + unavailable;
}
