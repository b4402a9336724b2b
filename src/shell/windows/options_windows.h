#pragma once
// The options window and, over it, the question before the local hall of fame is cleared.
#include <cstdint>

// Follows the volume labels when no sound device could be opened.
inline constexpr const char* kSoundOffLabel = " (sound is off)";

void OpenOptionsWindow();
void OptionsCommand(int32_t command);
// Slot 1, over the options window.
void OpenHofClearWindow();
void HofClearCommand(int32_t command);
