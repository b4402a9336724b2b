/*
 * Shows a word's meaning in a bubble after the pointer rests on a shown word, or at once on M.
 * Each pointer move arms a rest timer; when it fires, Rested shows the first word that is both
 * hovered and shown. Show looks up the word's meaning, draws the bubble over the word's picture,
 * keeps the word in MeaningHover and speaks the text. Presses, keys and resets hide the bubble and
 * stop the timer.
 */
#include "play/meaning_bubble.h"

#include "audio/announcement_texts.h"
#include "audio/speech.h"
#include "platform/key_codes.h"
#include "platform/timer.h"
#include "play/play_state.h"
#include "play/word_moves.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "window_kit/meaning_bubble_picture.h"
#include "window_kit/window_slots.h"

namespace {

WordEntry& Word(int index) { return Puzzle.Words[static_cast<std::size_t>(index)]; }

bool MayShow() { return InGame && !IsSet(Puzzle.Dragging) && !AnyWindowOpen(); }

void Show(int index) {
    // The meanings file is opened on the first bubble and kept until MeaningBubbleReset clears
    // MeaningHover.
    if (!MeaningHover.Meanings) MeaningHover.Meanings = std::make_unique<MeaningsReader>(MeaningsFilePath());
    const WordView& view = View(index);
    const MeaningText text = MeaningBubbleText(MeaningHover.Meanings->Lookup(Word(index).Text));
    ShowMeaningBubble(text, view.X, view.Y, view.Width, view.Height);
    MeaningHover.Word = index;
    Announce(MeaningSpoken(text));
}

platform::Timer& RestTimer();

void Rested() {
    // The timer is switched off first, so each rest shows at most one bubble; only the next
    // pointer move arms it again.
    RestTimer().SetEnabled(false);
    if (!MayShow() || MeaningBubble.Shown) return;
    for (int i = 1; i <= Puzzle.WordCount; ++i) {
        if (IsSet(View(i).Hovered) && IsSet(View(i).Shown)) {
            Show(i);
            return;
        }
    }
}

// Made after the window's timer list exists, so that it leaves the list before the list goes at exit.
platform::Timer& RestTimer() {
    static platform::Timer rest(Rested, kMeaningRestMs);
    return rest;
}

}  // namespace

void MeaningBubblePointerMoved(int button, float x, float y) {
    const int word = MeaningHover.Word;
    // MeaningHover.Word of 0 (no bubble yet) or past WordCount counts as off any word, so the
    // bubble goes.
    const bool onWord = word >= 1 && word <= Puzzle.WordCount && PointerInWord(View(word), x, y);
    if (button != 0 || !onWord) HideMeaningBubble();
    platform::Timer& rest = RestTimer();
    rest.SetEnabled(false);
    // Arming needs no button, Show Meanings on, and no carried word or open window.
    rest.SetEnabled(button == 0 && PlayScreen().ShowMeanings && MayShow());
}

void MeaningBubblePress() {
    HideMeaningBubble();
    RestTimer().SetEnabled(false);
}

void MeaningBubbleReset() {
    RestTimer().SetEnabled(false);
    MeaningBubble.Shown = false;
    MeaningHover = MeaningHoverState{};
}

void MeaningBubbleKeyDown(int& keyCode, int focusedWord) {
    MeaningBubblePress();
    if (keyCode != platform::kKeyM || !MayShow()) return;
    if (focusedWord < 1 || focusedWord > Puzzle.WordCount || !IsSet(View(focusedWord).Shown)) return;
    Show(focusedWord);
    keyCode = 0;
}
