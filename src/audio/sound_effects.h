#pragma once
// The 14 sound effects by index; effect i is the wave file of resource 102 + i. Shared with tools/soundgen,
// so it includes nothing.

constexpr int kSoundButton = 0;         // a screen button, window button or list arrow is pressed
constexpr int kSoundCheckBox = 1;       // a window check box is toggled
constexpr int kSoundFlyBack = 2;        // a word flies back to the list
constexpr int kSoundBonusRefused = 3;   // a bonus-word try is refused
constexpr int kSoundBonusFound = 4;     // a bonus word is found; the sound slider's preview
constexpr int kSoundBonusMarked = 5;    // bonus words were marked at level start
constexpr int kSoundPickUp = 6;         // a word is picked up
constexpr int kSoundGeneratorStep = 7;  // the crossword generator placed a word
constexpr int kSoundCannotDrop = 8;     // a carried word cannot be dropped there
constexpr int kSoundTurn = 9;           // a word is turned
constexpr int kSoundPutDownFirst = 10;  // a word is put down: one of the next kSoundPutDownCount at random
constexpr int kSoundPutDownCount = 4;

constexpr int kSoundEffectCount = 14;
constexpr int kSoundFirstResource = 102;
