/*
 * Drives the keyboard focus across the current screen. Ring lists the stops in Tab order:
 * play-screen words, then game-mode buttons, then screen buttons. KeyboardFocusKeyDown moves
 * through them with Tab and the arrows, picks up a word or clicks a button with Return or Space,
 * and maps desktop keys such as F1 and Pause onto their buttons. MoveTo redraws and speaks each
 * stop. The state lives in the shared Shell().Focus and is reset when the screen changes; pointer
 * movement hides the focus, and a space key it used swallows the following character.
 */
#include "shell/keyboard_focus.h"

#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "audio/announcement_texts.h"
#include "audio/speech.h"
#include "platform/key_codes.h"
#include "play/keyboard_word_moves.h"
#include "play/spoken_play.h"
#include "play/word_focus.h"
#include "render/screen_button_ids.h"
#include "session/game_session.h"
#include "session/screen_state.h"
#include "shell/activation.h"
#include "shell/screen_buttons.h"
#include "shell/settings.h"

namespace {

// A reference bound once to the shared state, so every function here edits Shell().Focus itself.
KeyboardFocusState& Focus = Shell().Focus;

// The screen the focus was last on: another screen starts at its first stop.
int ScreenNow() { return InMenu ? 1 : InGame ? 2 : InHallOfFame ? 3 : 0; }

bool IsWordPart(FocusPart part) { return part == FocusPart::ListWord || part == FocusPart::BoardWord; }
WordPlace PlaceOf(FocusPart part) { return part == FocusPart::ListWord ? WordPlace::List : WordPlace::Board; }
FocusPart PartOf(WordPlace place) {
    return place == WordPlace::List ? FocusPart::ListWord : FocusPart::BoardWord;
}

int NextWord(FocusPart part, int index, int step) { return NextWordStop(PlaceOf(part), index, step); }

// The screen buttons as they stand, top to bottom and left column first: the menu's Statistics stands
// above its Hall of Fame.
std::vector<int> ScreenButtonOrder() {
    // The menu lists its button indices in screen order; other screens use index order 0, 1, 2 and
    // on.
    if (InMenu)
        return {kMenuHowToPlay, kMenuOptions, kMenuStatistics, kMenuHallOfFame, kMenuCredits, kMenuExit};
    std::vector<int> order(ScreenButtons.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The stops in Tab order: the list, the placed words, the game-mode buttons, the screen buttons.
std::vector<FocusStop> Ring() {
    std::vector<FocusStop> ring;
    // The play screen's words first: its list, then its board.
    const auto kept = [](FocusPart part) { return Focus.At.part == part ? Focus.At.index : 0; };
    for (const WordStop& stop : WordStops(kept(FocusPart::ListWord), kept(FocusPart::BoardWord)))
        ring.push_back({PartOf(stop.place), stop.word});
    // The games (only the menu has them) come before the other buttons, in the order they stand.
    for (int i = 0; i < static_cast<int>(ModeButtons.size()); ++i)
        if (ButtonReacts(ModeButtonTable(), i)) ring.push_back({FocusPart::ModeButton, i});
    for (int i : ScreenButtonOrder())
        if (ButtonReacts(ScreenButtonTable(), i)) ring.push_back({FocusPart::ScreenButton, i});
    return ring;
}

int PlaceInRing(const std::vector<FocusStop>& ring) {
    for (std::size_t k = 0; k < ring.size(); ++k) {
        // Word stops match on the part alone, whatever word they hold. Buttons must match the
        // index too.
        if (ring[k].part == Focus.At.part && (IsWordPart(ring[k].part) || ring[k].index == Focus.At.index))
            return static_cast<int>(k);
    }
    return -1;
}

void Draw(const FocusStop& stop, bool focused) {
    switch (stop.part) {
        case FocusPart::ListWord:
        case FocusPart::BoardWord:
            ShowWordFocus({PlaceOf(stop.part), stop.index}, focused);
            break;
        case FocusPart::ScreenButton:
            ShowButtonFocus(ScreenButtonTable(), stop.index, focused);
            break;
        case FocusPart::ModeButton:
            ShowButtonFocus(ModeButtonTable(), stop.index, focused);
            break;
        case FocusPart::None:
            break;
    }
}

// A focused screen button's label, as its picture says.
std::string ButtonLabel(const FocusStop& stop) {
    static constexpr const char* kModes[kModeButtonCount] = {"Classic Game", "Timed Game", "Single Game",
                                                             "Daily Crossword"};
    static constexpr const char* kMenu[kMenuButtonCount] = {"How to Play", "Options", "Hall of Fame",
                                                            "Credits",     "Exit",    "Statistics"};
    static constexpr const char* kPlay[kPlayButtonCount] = {"Leave Game", "How to Play", "Options", "Pause"};
    static constexpr const char* kHof[kHofButtonCount] = {"Local List", "Internet List", "Back to Menu",
                                                          "Statistics"};
    const auto pick = [&](const auto& labels) -> std::string {
        // An index outside the table gives an empty label.
        return stop.index >= 0 && stop.index < static_cast<int>(std::size(labels)) ? labels[stop.index] : "";
    };
    if (stop.part == FocusPart::ModeButton) return pick(kModes);
    return InMenu ? pick(kMenu) : InGame ? pick(kPlay) : pick(kHof);
}

void Say(const FocusStop& stop) {
    if (IsWordPart(stop.part)) {
        SayWordFocus(stop.index);
    } else if (stop.part != FocusPart::None) {
        Announce(ButtonText(ButtonLabel(stop)));
    }
}

void MoveTo(const FocusStop& stop) {
    // The old stop is unlit only if it was shown; then the new stop is lit and spoken.
    if (Focus.Shown) Draw(Focus.At, false);
    Focus.At = stop;
    Focus.Shown = true;
    Draw(Focus.At, true);
    Say(Focus.At);
}

bool ClickButton(FocusPart part, int index) {
    const ButtonTable table = part == FocusPart::ModeButton ? ModeButtonTable() : ScreenButtonTable();
    if (!ButtonReacts(table, index)) return false;
    // A desktop key may click another button than the focused one, which must not stay lit.
    if (Focus.Shown) Draw(Focus.At, false);
    // Hidden after the click, so the next focus key only shows the focus again.
    Focus.Shown = false;
    ClickButtonByKey(table, index);
    return true;
}

// Keys while a word is carried; false for keys the play screen leaves alone.
bool CarriedKey(int keyCode) {
    if (!CarriedWordKeyDown(keyCode, Focus.Shown)) return false;
    Focus.Shown = true;
    // While the word is still carried, the focus rests on no stop.
    if (IsSet(Puzzle.Dragging)) {
        Focus.At = {FocusPart::None, 0};
    } else {
        // Down or back: the focus returns to the list; the last word down leaves no list to return to, and
        // the focus waits for the next level's.
        Focus.Shown = false;
        const std::vector<FocusStop> ring = Ring();
        if (!ring.empty() && ring.front().part == FocusPart::ListWord) {
            MoveTo(ring.front());
        } else {
            Focus.At = {FocusPart::ListWord, 0};
        }
    }
    return true;
}

// The desktop keys: each clicks the button that does the same, where it reacts.
bool DesktopKey(int keyCode, bool& clicked) {
    // While a word is carried in a game, desktop keys fall through to the carrying keys.
    if (IsSet(Puzzle.Dragging) && InGame) return false;
    if (keyCode == platform::kKeyF1 && (InMenu || InGame)) {
        clicked = ClickButton(FocusPart::ScreenButton, InMenu ? kMenuHowToPlay : kPlayHowToPlay);
        return true;
    }
    if ((keyCode == platform::kKeyP || keyCode == platform::kKeyPause) && InGame) {
        clicked = ClickButton(FocusPart::ScreenButton, kPlayPause);
        return true;
    }
    if (keyCode == platform::kKeyEscape && InHallOfFame) {
        clicked = ClickButton(FocusPart::ScreenButton, kHofBackToMenu);
        return true;
    }
    if (keyCode == platform::kKeyF11 && (InMenu || InGame)) {
        // F11 switches only where the Options button reacts. It is consumed either way and never
        // counts as a click.
        if (ButtonReacts(ScreenButtonTable(), InMenu ? kMenuOptions : kPlayOptions))
            SwitchFullScreen(!Settings.FullScreen);
        return true;
    }
    return false;
}

}  // namespace

bool KeyboardFocusKeyDown(int& keyCode, int shift) {
    // A different screen starts from fresh state, so its first key lands on that screen's first
    // stop.
    if (Focus.Screen != ScreenNow()) {
        Focus = KeyboardFocusState{};
        Focus.Screen = ScreenNow();
    }
    Focus.SpaceUsed = false;
    bool clicked = false;
    if (DesktopKey(keyCode, clicked)) {
        keyCode = 0;
        return clicked;
    }
    // While carrying, only CarriedKey sees the key, and nothing counts as a click.
    if (InGame && IsSet(Puzzle.Dragging)) {
        if (CarriedKey(keyCode)) {
            Focus.SpaceUsed = keyCode == platform::kKeySpace;
            keyCode = 0;
        }
        return false;
    }
    // The focus keys are Tab, Return, Space and the arrows kKeyLeft through kKeyDown. Any other
    // key passes on untouched.
    const bool focusKey = keyCode == platform::kKeyTab || keyCode == platform::kKeyReturn ||
                          keyCode == platform::kKeySpace ||
                          (keyCode >= platform::kKeyLeft && keyCode <= platform::kKeyDown);
    if (!focusKey) return false;
    const std::vector<FocusStop> ring = Ring();
    if (ring.empty()) return false;
    Focus.SpaceUsed = keyCode == platform::kKeySpace;
    const int key = keyCode;
    keyCode = 0;
    const int at = PlaceInRing(ring);
    // This also covers a shown focus whose stop has left the ring, such as a button that stopped
    // reacting: the focus goes to the first stop.
    if (!Focus.Shown || at < 0) {
        // The first key only shows where the focus is.
        Focus.Shown = false;
        MoveTo(at < 0 ? ring.front() : ring[static_cast<std::size_t>(at)]);
        return false;
    }
    const int count = static_cast<int>(ring.size());
    const bool onWord = IsWordPart(Focus.At.part);
    // On a word, Up and Down move between words instead of around the ring.
    const bool back = (key == platform::kKeyTab && (shift & platform::kShiftKey) != 0) ||
                      key == platform::kKeyLeft || (!onWord && key == platform::kKeyUp);
    const bool forward = (key == platform::kKeyTab && (shift & platform::kShiftKey) == 0) ||
                         key == platform::kKeyRight || (!onWord && key == platform::kKeyDown);
    if (back || forward) {
        // With 5 stops and the focus at 0, back gives (0 + 4) % 5 = 4, the last stop; forward from
        // 4 gives 0.
        MoveTo(ring[static_cast<std::size_t>((at + (back ? count - 1 : 1)) % count)]);
        return false;
    }
    if (onWord && (key == platform::kKeyUp || key == platform::kKeyDown)) {
        MoveTo({Focus.At.part, NextWord(Focus.At.part, Focus.At.index, key == platform::kKeyUp ? -1 : 1)});
        return false;
    }
    if (onWord) {
        // On a word only Return acts, picking the word up with Shift passed along. Space does
        // nothing but mark itself used.
        if (key != platform::kKeyReturn) return false;
        const FocusStop word = Focus.At;
        Focus.At = {FocusPart::None, 0};
        KeyPickUpWord(word.index, (shift & platform::kShiftKey) != 0);
        return false;
    }
    // Return or Space on a button. The result is true only when the button reacts, which lets the
    // form run its action.
    return ClickButton(Focus.At.part, Focus.At.index);
}

void KeyboardFocusPointerMoved() {
    // The pointer took over: the next focus key only shows the focus again, and no space is owed.
    Focus.Shown = false;
    Focus.SpaceUsed = false;
}

bool KeyboardFocusTakesCharacter(int keyAscii) {
    // True once, for the character of a space the focus used; the flag is cleared either way.
    const bool used = Focus.SpaceUsed && keyAscii == platform::kKeySpace;
    Focus.SpaceUsed = false;
    return used;
}

void KeyboardFocusBehindWindow() {
    if (Focus.Shown) Draw(Focus.At, false);
    Focus.Shown = false;
    // When no list word is left (stepping from 0 gives 0), the focus is parked at the list's start
    // for the next level.
    if (InGame && NextWord(FocusPart::ListWord, 0, 1) == 0) Focus.At = {FocusPart::ListWord, 0};
}

FocusStop KeyboardFocusCurrent() { return Focus.At; }

bool KeyboardFocusShown() { return Focus.Shown; }
