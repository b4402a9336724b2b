#pragma once
// When the play screen shows a word's meaning (window_kit/meaning_bubble_picture.h draws it): after the
// pointer has rested about 0.8 s on a placed word or a word of the list with no button held, unless the
// setting Show Meanings is off, or at once on the key M for the keyboard-focused word. The bubble goes when
// the pointer leaves its word, on a press, a wheel turn or a key, and whenever the picture under it changes.
inline constexpr int kMeaningRestMs = 800;

// The rest is counted by a window timer of its own, made on the first pointer move; what the bubble
// explains is kept in the play screen's state (play/play_state.h).

// Before the window's own handling of a pointer move: a bubble whose word the pointer left goes, and the
// rest is counted anew.
void MeaningBubblePointerMoved(int button, float x, float y);
// Before a press or a wheel turn: the bubble goes and a rest being counted is forgotten.
void MeaningBubblePress();
// Before a key's own handling: the bubble goes; M on the keyboard-focused word (0: none) shows that word's
// meaning and is used up (keyCode becomes 0).
void MeaningBubbleKeyDown(int& keyCode, int focusedWord);
// A new game or a test: no bubble, no rest counted; the bubble's picture is forgotten, not put back.
void MeaningBubbleReset();
