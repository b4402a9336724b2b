// What the game says, event by event.
#include "audio/announcement_texts.h"

#include <gtest/gtest.h>

#include "engine/meaning_text.h"

// Table-driven: each case pairs the text a builder returns with the exact sentence expected, so
// wording, commas and counts are all pinned down.
TEST(AnnouncementTexts, EachEventSaysWhatHappened) {
    struct Case {
        std::string said, expected;
    };
    // Worked examples: "doubt" gives 5 letters from its length; in LineText a space reads "blank"
    // and '#' reads "blocked"; LevelStartText leaves out a count of zero and uses the singular for
    // 1.
    const Case cases[] = {
        {WordFocusText("doubt", 3, 9), "doubt, 5 letters, 3 of 9"},
        {PickUpText("doubt", false), "carrying doubt, across"},
        {PickUpText("ox", true), "carrying ox, down"},
        {CarryText(3, 5, true), "row 3, column 5, fits"},
        {CarryText(1, 12, false), "row 1, column 12, does not fit"},
        {TurnText(true, 2, 4, false), "down, row 2, column 4, does not fit"},
        {PlacedText("doubt", false, 10, 250), "doubt placed, 10 points, score 250"},
        {PlacedText("sun", true, 110, 360), "bonus word sun placed, 110 points, score 360"},
        {ReturnedText("doubt"), "doubt back in the list"},
        {NoFitText(), "does not fit here"},
        {LineText(false, 3, {'d', 'o', ' ', ' ', 't'}), "row 3: d, o, blank, blank, t"},
        {LineText(true, 1, {'#', 'a'}), "column 1: blocked, a"},
        {ButtonText("OK"), "OK, button"},
        {CheckBoxText("Show Clock", true), "Show Clock, check box, ticked"},
        {CheckBoxText("Speak", false), "Speak, check box, not ticked"},
        {SliderText("Music Volume", 61), "Music Volume, slider, 61"},
        {LevelSolvedText(4, 1200), "level 4 solved, score 1200"},
        {LevelStartText(1, 2, 1, 0), "level 1, 2 words, 1 help letter"},
        {LevelStartText(12, 9, 0, 2), "level 12, 9 words, 2 bonus words"},
        {SpeakToggledText(true, ""), "speech on"},
        {SpeakToggledText(true, "no voice was found"), "speech on, but no voice was found"},
        {SpeakToggledText(false, ""), "speech off"},
    };
    // EXPECT_EQ rather than ASSERT_EQ, so every mismatching case is reported, not only the first.
    for (const Case& c : cases) EXPECT_EQ(c.said, c.expected);

    // The spoken meaning joins the lines with a space after "word, part of speech:" and puts the
    // source in brackets.
    MeaningText meaning;
    meaning.Word = "doubt";
    meaning.PartOfSpeech = "noun";
    meaning.Lines = {"the state of being", "unsure"};
    meaning.Source = "WordNet 3.0";
    EXPECT_EQ(MeaningSpoken(meaning), "doubt, noun: the state of being unsure (WordNet 3.0)");
    // Reset to defaults so nothing carries over: with no part of speech the colon follows the word
    // directly, and with no source nothing is bracketed.
    meaning = MeaningText{};
    meaning.Word = "zyzzyvas";
    meaning.Lines = {"no meaning known"};
    EXPECT_EQ(MeaningSpoken(meaning), "zyzzyvas: no meaning known");
}
